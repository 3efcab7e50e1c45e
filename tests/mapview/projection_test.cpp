// The map control's projection: the view at each scale, map units to picture pixels and back,
// the finest scale that holds a box, and the bounding box of the shown regions.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/common.h"
#include "engine/map_engine.h"
#include "tests/fixtures/point_numbers.h"
#include "tests/fixtures/temp_dir.h"
#include "tools/dataset/data_set_builder.h"

namespace {

// These tests fix a screen resolution, place a map engine's view around a centre and check the
// numbers that come out: view edges, conversion between map units and pixels, the chosen scale and
// the overview box. The resolution is a global the view depends on, so a guard object sets it for
// one scope and its destructor puts the old value back. It must be alive before a view is
// computed. The later tests build on the first: fitting a box picks a scale by the view it gives,
// and the last one runs that fit on loaded data.
struct PixelsPerInch {
  // The initializer list runs before the body, so the old value is saved before it is overwritten.
  explicit PixelsPerInch(int ppi) : saved_(ScreenPixelsPerInch) { ScreenPixelsPerInch = ppi; }
  ~PixelsPerInch() { ScreenPixelsPerInch = saved_; }

 private:
  int saved_;
};

struct View {
  uint32_t Left, Top, Right, Bottom;
  bool operator==(const View&) const = default;
};
// Lets a failed comparison print the four edges as numbers.
std::ostream& operator<<(std::ostream& out, const View& v) {
  return out << v.Left << "," << v.Top << " .. " << v.Right << "," << v.Bottom;
}

TEST(Projection, ViewAtEachScaleAroundTheCentreOrPinnedToTheEdge) {
  struct Case {
    const char* Name;
    int Ppi, Scale;
    uint32_t CentreX, CentreY;
    View Expected;  // W: 31746 at scale 1, 1587 at 5, 793 at 6, 79 at 9 with 96 ppi; 634 at 6 with 120
  };
  // The half width is cut to whole units: 793 / 2 = 396, so centre 5000 gives 4604 .. 5396, only
  // 792 wide. When the half reaches the centre, as at 396, the view starts at 0 and keeps the full
  // 793.
  const Case cases[] = {
      {"scale 6 centred: odd W loses a unit", 96, 6, 5000, 4000, {4604, 3736, 5396, 4264}},
      {"scale 6 at the left and top edge", 96, 6, 396, 264, {0, 0, 793, 528}},
      {"scale 6 one unit off the edge", 96, 6, 397, 265, {1, 1, 793, 529}},
      {"scale 9", 96, 9, 5000, 4000, {4961, 3974, 5039, 4026}},
      {"scale 5", 96, 5, 5000, 4000, {4207, 3471, 5793, 4529}},
      {"scale 1 pinned", 96, 1, 6250, 4250, {0, 0, 31746, 21164}},
      {"120 ppi shows fewer units", 120, 6, 5000, 4000, {4683, 3789, 5317, 4211}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    PixelsPerInch ppi(c.Ppi);
    MapEngine map;
    map.ScaleIndex = c.Scale;
    map.CentreX = c.CentreX;
    map.CentreY = c.CentreY;
    map.ComputeView(MapEngine::PictureWidth);
    EXPECT_EQ((View{map.ViewLeft, map.ViewTop, map.ViewRight, map.ViewBottom}), c.Expected);
    // The factor comes from the width really shown, 792 rather than 793 for a centred scale 6, so
    // the right edge lands exactly on pixel 1200.
    EXPECT_DOUBLE_EQ(map.Factor, 1200.0 / (c.Expected.Right - c.Expected.Left));
  }
}

TEST(Projection, ScreenCoordinatesClampToThePictureAndGoBack) {
  PixelsPerInch ppi(96);
  MapEngine map;
  map.ScaleIndex = 6;
  map.CentreX = 5000;
  map.CentreY = 4000;
  map.ComputeView(MapEngine::PictureWidth);  // 4604 .. 5396 by 3736 .. 4264, 1200/792 px a unit
  EXPECT_EQ(map.ScreenX(4604), 0);
  EXPECT_EQ(map.ScreenX(100), 0);
  EXPECT_EQ(map.ScreenX(5396), 1200);
  // Positions beyond the view clamp to 1200, one past the last pixel column, just as those before
  // it clamp to 0.
  EXPECT_EQ(map.ScreenX(65535), 1200);
  EXPECT_EQ(map.ScreenX(5000), 600);
  EXPECT_EQ(map.ScreenX(4605), 1);  // 1.515 truncated
  EXPECT_EQ(map.ScreenY(3736), 0);
  EXPECT_EQ(map.ScreenY(4264), 800);
  EXPECT_EQ(map.ScreenY(4000), 400);
  EXPECT_EQ(map.MapX(600), 5000u);
  // One pixel is 0.66 units here, and the fraction is dropped. Unit 4605 therefore goes to pixel 1
  // and comes back as 4604.
  EXPECT_EQ(map.MapX(1), 4604u);
  EXPECT_EQ(map.MapY(400), 4000u);
}

TEST(Projection, FitScaleTakesTheFinestScaleThatHoldsTheBoxWithItsMargin) {
  struct Case {
    const char* Name;
    uint32_t CentreX, CentreY;
    MapRect Box;
    int Expected;
  };
  // At scale 6 the view is 4604 .. 5396 by 3736 .. 4264, so a margin of 12 leaves 4616 .. 5384 by
  // 3748 .. 4252. Scale 1 is the fallback even where the margin cannot be met: a view never starts
  // below 0, so a box starting at 1 fails it at every scale.
  const Case cases[] = {
      {"a single point in the middle", 5000, 4000, {5000, 4000, 5000, 4000}, 9},
      {"a box needing scale 6", 5000, 4000, {4700, 3800, 5300, 4200}, 6},
      {"just inside scale 6 with its margin of 12", 5000, 4000, {4616, 3748, 5384, 4252}, 6},
      {"one unit over: scale 5", 5000, 4000, {4615, 3748, 5384, 4252}, 5},
      {"wider than scale 2 shows", 6000, 4000, {0, 0, 16000, 8000}, 1},
      {"closer than the margin to the left edge", 5, 4000, {1, 3990, 10, 4010}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    PixelsPerInch ppi(96);
    MapEngine map;
    map.CentreX = c.CentreX;
    map.CentreY = c.CentreY;
    map.FitScale(c.Box);
    EXPECT_EQ(map.ScaleIndex, c.Expected);
    // The view is left computed for the scale chosen.
    const View fitted{map.ViewLeft, map.ViewTop, map.ViewRight, map.ViewBottom};
    // Overwrites the view fields, which is why the fitted view was copied first.
    map.ComputeView(MapEngine::PictureWidth);
    EXPECT_EQ(fitted, (View{map.ViewLeft, map.ViewTop, map.ViewRight, map.ViewBottom}));
  }
}

TEST(Projection, OverviewBoxOfTheShownRegionsAndCentring) {
  MapEngine map;
  for (TOrszag& region : map.Regions) region.Shown = false;
  map.ComputeOverview(false);
  // With no region shown the box stays inverted, minimum above maximum, which marks it as empty.
  EXPECT_EQ(map.OverviewMinX, 65535);
  EXPECT_EQ(map.OverviewMinY, 65535);
  EXPECT_EQ(map.OverviewMaxX, 0);
  EXPECT_EQ(map.OverviewMaxY, 0);

  map.Region(2).Shown = map.Region(5).Shown = true;
  map.Region(2).MinX = 300, map.Region(2).MinY = 900, map.Region(2).MaxX = 2000, map.Region(2).MaxY = 1000;
  map.Region(5).MinX = 800, map.Region(5).MinY = 200, map.Region(5).MaxX = 1500, map.Region(5).MaxY = 3000;
  map.ComputeOverview(false);
  // Each region supplies two of the edges: region 2 the left and right, region 5 the top and
  // bottom.
  EXPECT_EQ(map.OverviewMinX, 300);
  EXPECT_EQ(map.OverviewMinY, 200);
  EXPECT_EQ(map.OverviewMaxX, 2000);
  EXPECT_EQ(map.OverviewMaxY, 3000);

  PixelsPerInch ppi(96);
  // The point is written straight into the table, so centring is tested without loading any data.
  // At scale 9 the view is 79 units wide, hence the 39 to the left of the centre below.
  map.Points[7] = MapPoint{1234, 2345, 3, "Kozep"};
  map.CentrePoint = 7;
  map.ScaleIndex = 9;
  map.ApplyCentre();
  EXPECT_EQ(map.CentreX, 1234u);
  EXPECT_EQ(map.CentreY, 2345u);
  EXPECT_EQ(map.CentreName, "Kozep");
  EXPECT_EQ(map.ViewLeft, 1234u - 39);
}

// Regions 2 and 6 are set up with the box 250, 250 .. 3000, 3454; their data need not keep to it.
TEST(Projection, OverviewCoversTheSetUpBoxesAndTheLoadedPoints) {
  struct Case {
    const char* Name;
    std::vector<std::pair<MapUnit, MapUnit>> Region2Points, Region6Towns;
    std::array<uint16_t, 4> Overview;  // MinX, MinY, MaxX, MaxY
    int Scale;                         // of the fit around the settlement nearest the middle
  };
  // Every case has a town in region 6, because the fit centres on a settlement and region 2 holds
  // plain points at most.
  const std::vector<Case> cases = {
      {"all inside the boxes: the boxes alone", {{1000, 1000}}, {{2000, 2000}}, {250, 250, 3000, 3454}, 3},
      {"a town east of its region's box", {}, {{1000, 1000}, {9600, 1000}}, {250, 250, 9600, 3454}, 2},
      {"a plain point north-west of the box", {{100, 120}}, {{1000, 1000}}, {100, 120, 3000, 3454}, 3},
      {"a plain point south of the box", {{1000, 3600}}, {{1000, 1000}}, {250, 250, 3000, 3600}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    PixelsPerInch ppi(96);
    // Declared before the scope that uses its path, so it is destroyed after that scope has ended.
    TempDir dir;
    ProgramDirScope scope(dir.Path());
    DataSetBuilder data;
    for (const auto& [x, y] : c.Region2Points) data.Region(2).Point(x, y);
    SettlementDetails town;
    town.Class = 3;
    for (const auto& [x, y] : c.Region6Towns) data.Region(6).Settlement(x, y, {{'S', "Mesto"}}, town);
    data.Write(dir.Path());
    MapEngine map;
    map.InitRegions();
    for (TOrszag& region : map.Regions) region.Shown = false;
    map.Region(2).Shown = map.Region(6).Shown = true;
    ASSERT_TRUE(map.LoadShownRegions());

    // Passing true also fits the scale and view to the box; the calls with false above check the
    // box alone.
    map.ComputeOverview(true);
    EXPECT_EQ((std::array{map.OverviewMinX, map.OverviewMinY, map.OverviewMaxX, map.OverviewMaxY}), c.Overview);
    EXPECT_EQ(map.ScaleIndex, c.Scale);
    // Nothing of a shown region is cut off.
    for (GlobalPoint p{1}; p <= map.PointCount; ++p) {
      EXPECT_LE(map.ViewLeft, map.Points[p].X) << p;
      EXPECT_GE(map.ViewRight, map.Points[p].X) << p;
      EXPECT_LE(map.ViewTop, map.Points[p].Y) << p;
      EXPECT_GE(map.ViewBottom, map.Points[p].Y) << p;
    }
  }
}

}  // namespace

// The overview's frame: the factor that fits the shown data into the window, and the view
// rectangle placed from the map's view, inside the window for every view.
#include "mapview/overview_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/map_engine.h"

namespace {

const QSize Client{OverviewClientWidth, OverviewClientHeight};

// An engine whose overview box gives 0.02 overview pixels per map unit on both axes.
void SetFiftyUnitsPerPixel(MapEngine& map) {
  map.OverviewMinX = map.OverviewMinY = 0;
  map.OverviewMaxX = 9999;
  map.OverviewMaxY = 7499;
}

TEST(OverviewFrame, TheShownDataFitsTheWindowEastAndSouthIncluded) {
  struct Case {
    std::string Name;
    std::vector<int> Shown;          // regions 1..6
    MapUnit PointsMaxX, PointsMaxY;  // of the shown regions' loaded points; 0: none loaded
    MapUnit FarX, FarY;              // the farthest position that must show
  };
  const std::vector<Case> cases = {
      {"the two eastern regions as set up", {4, 5}, 0, 0, 11250, 7500},
      {"all six regions", {1, 2, 3, 4, 5, 6}, 0, 0, 11250, 7500},
      {"points east and south of the boxes", {5}, 14000, 9000, 14000, 9000},
      {"one small region", {6}, 0, 0, 3000, 3454},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    MapEngine map;
    map.WorldWidth = 12500;
    map.WorldHeight = 8500;
    for (int r = 1; r <= RegionCount; ++r) {
      const RegionSetup& setup = RegionSetups[static_cast<size_t>(r - 1)];
      map.Region(r).Init(false, setup.MinX, setup.MinY, setup.MaxX, setup.MaxY, {}, 1, 0, 'H');
    }
    for (int r : c.Shown) {
      TOrszag& region = map.Region(r);
      region.Shown = true;
      if (c.PointsMaxX > 0) {
        region.PointsMinX = region.PointsMinY = 300;
        region.PointsMaxX = c.PointsMaxX;
        region.PointsMaxY = c.PointsMaxY;
      }
    }
    map.ComputeOverview(false);
    const double factor = OverviewFactor(map, Client);
    EXPECT_LT(NearestPixel(factor * c.FarX), OverviewClientWidth);
    EXPECT_LT(NearestPixel(factor * c.FarY), OverviewClientHeight);
    // And the window is used: one axis nearly full.
    EXPECT_TRUE(factor * c.FarX > 0.9 * OverviewClientWidth || factor * c.FarY > 0.9 * OverviewClientHeight);
  }
}

TEST(OverviewFrame, WithNothingShownTheWorldFitsAndAnUnsetEngineStillHasAFactor) {
  MapEngine map;
  map.WorldWidth = 12500;
  map.WorldHeight = 8500;
  map.ComputeOverview(false);  // no region shown: the box stays empty
  EXPECT_DOUBLE_EQ(OverviewFactor(map, Client), 200.0 / 12500);
  map.WorldWidth = map.WorldHeight = 0;
  EXPECT_DOUBLE_EQ(OverviewFactor(map, Client), 200.0 / 12500);
  EXPECT_DOUBLE_EQ(OverviewFactor(map, QSize(0, 0)), 200.0 / 12500);
}

TEST(OverviewFrame, TheViewRectangleFollowsTheViewAndStaysInsideTheWindow) {
  struct Case {
    std::string Name;
    int Scale;
    uint32_t Left, Top, Right, Bottom;  // the map's view, map units
    QRect Expected;
  };
  const std::vector<Case> cases = {
      {"a view inside the window", 5, 4000, 2000, 5500, 3000, {80, 40, 30, 20}},
      {"past the right and bottom edge: cut at the edge", 2, 9000, 7000, 12000, 9000, {180, 140, 20, 10}},
      {"1:10,000,000 from the corner: the whole window", 1, 0, 0, 31746, 21164, {0, 0, 200, 150}},
      {"1:100,000 lower than 5 pixels stays as it is", 7, 5000, 3000, 5318, 3150, {100, 60, 6, 3}},
      {"1:50,000 lower than 5 pixels: 6 x 4", 8, 5000, 3000, 5158, 3104, {100, 60, 6, 4}},
      {"1:25,000: 4 x 3", 9, 5000, 3000, 5078, 3052, {100, 60, 4, 3}},
      {"1:25,000 at the far east: inside", 9, 9951, 4974, 10029, 5026, {196, 99, 4, 3}},
      {"1:50,000 at the far south-east corner: inside", 8, 9921, 7448, 10079, 7552, {194, 146, 6, 4}},
      {"a view starting east of the window: a sliver at its edge", 5, 10500, 2000, 12000, 3000, {199, 40, 1, 20}},
  };
  MapEngine map;
  SetFiftyUnitsPerPixel(map);
  const double factor = OverviewFactor(map, Client);
  ASSERT_DOUBLE_EQ(factor, 0.02);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    map.ScaleIndex = c.Scale;
    map.ViewLeft = c.Left;
    map.ViewTop = c.Top;
    map.ViewRight = c.Right;
    map.ViewBottom = c.Bottom;
    const QRect r = OverviewViewRect(map, factor, Client);
    EXPECT_EQ(r, c.Expected);
    EXPECT_TRUE(QRect(QPoint(0, 0), Client).contains(r));
  }
}

}  // namespace

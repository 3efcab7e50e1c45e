// The overview's region pictures, drawn from the loaded data, and the overview composed from
// the shown regions' pictures.
#include "mapview/region_pictures.h"

#include <gtest/gtest.h>

#include "platform/win/image_canvas.h"
#include "tests/mapview/map_world.h"
#include "tests/platform_win/frame_text.h"

namespace {

constexpr double Factor = 0.02;  // 50 map units to the overview pixel

// Region 2 (the world's region, offsets from its view corner (1000, 2000)) and region 3, both
// loaded, region 3 hidden. Overview pixels at 0.02:
//   region 2: a road (20,40) -> (30,50) -> (40,40) along a shape point, a lone settlement at
//             (60,20) and a point at (20,100);
//   region 3: a road (50,20) -> (100,20) over region 2's settlement, a point at (100,100);
//   a border crossing joins (20,100) and (100,100).
struct PictureWorld : MapWorld {
  PictureWorld() {
    R().Road(At(0, 0), At(1000, 0), 20, National, "", {{1500, 2500}});
    Place(2000, -1000, Village, "Falu");
    const LocalPoint west = At(0, 3000);
    RegionBuilder& r3 = Data.Region(3);
    r3.Road(r3.Point(2500, 1000), r3.Point(5000, 1000), 50, National);
    const LocalPoint east = r3.Point(5000, 5000);
    Data.Crossing(2, west, 3, east);
    Load();
    Map.Region(3).Shown = true;
    EXPECT_TRUE(Map.LoadAddedRegions());
    Map.Region(3).Shown = false;
  }

  ImageCanvas Composed() {
    ImageCanvas picture(240, 160), scratch(240, 160);
    ComposeOverview(Map, Factor, picture, scratch);
    return picture;
  }
};

TEST(RegionPictures, OnlyTheShownRegionsRoadsAndPointsShowOnBlack) {
  PictureWorld w;
  const uint32_t c2 = RegionPictureColor(2), c3 = RegionPictureColor(3);
  ASSERT_NE(c2, c3);
  {
    SCOPED_TRACE("region 2 shown, region 3 loaded but hidden");
    const ImageCanvas p = w.Composed();
    EXPECT_EQ(p.GetPixel(25, 45), c2);     // on the road's way along its shape point
    EXPECT_EQ(p.GetPixel(30, 40), Black);  // where a straight road would have run
    EXPECT_EQ(p.GetPixel(40, 40), c2);     // the road's far end, which a line leaves out
    EXPECT_EQ(p.GetPixel(60, 20), c2);     // the lone settlement
    EXPECT_EQ(p.GetPixel(90, 20), Black);  // region 3's road
    EXPECT_EQ(p.GetPixel(239, 159), Black);
  }
  {
    SCOPED_TRACE("both shown: the later region wins where they overlap");
    w.Map.Region(3).Shown = true;
    const ImageCanvas p = w.Composed();
    EXPECT_EQ(p.GetPixel(25, 45), c2);
    EXPECT_EQ(p.GetPixel(60, 20), c3);
    EXPECT_EQ(p.GetPixel(90, 20), c3);
    EXPECT_EQ(p.GetPixel(20, 100), c2);
    EXPECT_EQ(p.GetPixel(100, 100), c3);
    EXPECT_EQ(p.GetPixel(60, 100), Black);  // a crossing belongs to neither region
  }
  {
    SCOPED_TRACE("no region shown: all black");
    w.Map.Region(2).Shown = w.Map.Region(3).Shown = false;
    const ImageCanvas p = w.Composed();
    for (int y = 0; y < p.Height(); ++y)
      for (int x = 0; x < p.Width(); ++x) ASSERT_EQ(p.GetPixel(x, y), Black) << x << "," << y;
  }
}

}  // namespace

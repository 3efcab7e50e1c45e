// The point coordinates of a region for the map: read in blocks, cut at the 7100 points the
// table holds.
#include "dos/core/road_points.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/dos/dos_fixture.h"
#include "tests/fixtures/point_numbers.h"

namespace {

TEST(LoadRoadPoints, EveryPointUpToTheTable) {
  struct Case {
    const char* Name;
    size_t Points;
    LocalPoint Count;
    bool CutShort;
  };
  for (const Case& c : {Case{"no points", 0, 0, false}, Case{"two and a half blocks", 2500, 2500, false},
                        Case{"exactly the table", 7100, 7100, false}, Case{"one point more", 7101, 7100, true}}) {
    DosFixture f;
    f.WriteRoads(5, c.Points, {});  // point p lies at (p, p)
    const PointCoordinates points = LoadRoadPoints(f.State, 5);
    EXPECT_EQ(points.Count, c.Count) << c.Name;
    EXPECT_EQ(points.CutShort, c.CutShort) << c.Name;
    for (const LocalPoint p : {LocalPoint{1}, LocalPoint{1000}, LocalPoint{1001}, c.Count}) {
      if (p < 1 || p > c.Count) continue;
      ASSERT_TRUE(points.At(p)) << c.Name << ", point " << p;
      EXPECT_EQ(points.At(p)->X, p) << c.Name;
      EXPECT_EQ(points.At(p)->Y, p) << c.Name;
    }
    EXPECT_FALSE(points.At(0)) << c.Name;
    EXPECT_FALSE(points.At(LocalPoint(c.Count.Value() + 1))) << c.Name;
  }
}

TEST(LoadRoadPoints, AMissingPointFileIsARunTimeError) {
  DosFixture f;
  EXPECT_THROW(LoadRoadPoints(f.State, 6), DosRunError);
}

}  // namespace

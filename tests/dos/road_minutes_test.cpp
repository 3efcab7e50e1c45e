// The travel time of a road in whole minutes, from its length in tenths of a km and the
// average speed of its class.
#include <gtest/gtest.h>

#include "dos/core/data_tables.h"
#include "dos/core/road_graph.h"

namespace {

struct MinutesCase {
  const char* Name;
  uint8_t Length;  // tenths of a km
  uint8_t Class;
  uint8_t Minutes;
};

TEST(RoadMinutes, WeightTableAndRounding) {
  const SpeedTableArray speeds = InitSpeedTable();
  const MinutesCase cases[] = {
      {"10 km of a European road at 60 km/h", 100, 3, 10},
      {"25.5 km without a class name at 8 km/h: the longest", 255, 5, 191},
      {"0.1 km of motorway at 80 km/h: 0 becomes 1", 1, 4, 1},
      {"length 0 (not measured)", 0, 2, 1},
      {"10 km at 8 km/h is exactly 75, not 74", 100, 5, 75},
      {"10.4 km at 48 km/h is exactly 13, not 12", 104, 2, 13},
      {"10.3 km at 48 km/h: 12.875 cut to 12", 103, 2, 12},
      {"dirt road 3 km at 20 km/h", 30, 0, 9},
      {"county road 7 km at 35 km/h is exactly 12", 70, 1, 12},
      {"road inside a settlement 5 km at 20 km/h", 50, 10, 15},
      {"class 6 has no speed", 200, 6, 1},
      {"class 9 has no speed", 200, 9, 1},
      {"class 11 is beyond the table", 200, 11, 1},
      {"class 255", 255, 255, 1},
  };
  for (const MinutesCase& c : cases) EXPECT_EQ(RoadMinutes(c.Length, c.Class, speeds), c.Minutes) << c.Name;
}

TEST(RoadMinutes, SpeedTable) {
  const SpeedTableArray expected{20, 35, 48, 60, 80, 8, 0, 0, 0, 0, 20};
  EXPECT_EQ(InitSpeedTable(), expected);
}

}  // namespace

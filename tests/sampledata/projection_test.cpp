// Latitude and longitude to the WorldFrame: where the area's edges fall and that distances come
// out true.
#include "tools/sampledata/projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Haversine formula on a sphere of radius 6371 km. Arguments are in degrees, and r turns them into
// radians. It shares nothing with ProjectToMap, so it can serve as the yardstick for it.
double GreatCircleKm(double lat1, double lon1, double lat2, double lon2) {
  const double r = std::numbers::pi / 180;
  const double h = std::pow(std::sin((lat2 - lat1) * r / 2), 2) +
                   std::cos(lat1 * r) * std::cos(lat2 * r) * std::pow(std::sin((lon2 - lon1) * r / 2), 2);
  return 2 * 6371.0 * std::asin(std::sqrt(h));
}

TEST(Projection, TheAreasEdgesFallAtTheFramesMargins) {
  // The western and northern extremes must land 250 units in from the frame's edge, within half a
  // unit. East and south are only bounded, by the frame's 11250 by 7500.
  EXPECT_NEAR(ProjectToMap(46.87, 16.11).X, 250, 0.5) << "western end of Hungary";
  EXPECT_NEAR(ProjectToMap(49.614, 19.47).Y, 250, 0.5) << "northern end of Slovakia";
  const MapPosition sulina = ProjectToMap(45.16, 29.69), zimnicea = ProjectToMap(43.62, 25.37);
  EXPECT_LT(sulina.X, 11250) << "the eastern end of Romania";
  EXPECT_LT(zimnicea.Y, 7500) << "the southern end of Romania";
  EXPECT_LT(ProjectToMap(48.0, 17.0).Y, ProjectToMap(45.0, 17.0).Y) << "Y grows south";
  EXPECT_LT(ProjectToMap(46.0, 17.0).X, ProjectToMap(46.0, 27.0).X) << "X grows east";
}

TEST(Projection, DistancesAreTrueWithinOnePercent) {
  struct Case {
    const char* name;
    double lat1, lon1, lat2, lon2;
  } cases[] = {
      {"Budapest - Bucharest", 47.4979, 19.0402, 44.4268, 26.1025},
      {"Bratislava - Constanta", 48.1486, 17.1077, 44.1598, 28.6348},
      {"Szombathely - Kosice", 47.2307, 16.6218, 48.7164, 21.2611},
      {"Cluj - Iasi", 46.7712, 23.6236, 47.1585, 27.6014},
  };
  for (const Case& c : cases) {
    // Ten map units make a kilometre, so a distance of 6400 units reads as 640 km.
    const double km = Distance(ProjectToMap(c.lat1, c.lon1), ProjectToMap(c.lat2, c.lon2)) / 10;
    const double truth = GreatCircleKm(c.lat1, c.lon1, c.lat2, c.lon2);
    // Comparing the ratio makes the tolerance relative: 640 km may be off by about 6.4 km, 200 km
    // by only 2.
    EXPECT_NEAR(km / truth, 1.0, 0.01) << c.name << ": " << km << " km for " << truth;
  }
}

}  // namespace

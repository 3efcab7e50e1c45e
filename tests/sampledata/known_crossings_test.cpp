// Border crossings of the written set at real bridges, ferries and passes: the Danube is crossed
// only where the crossing table has a bridge or ferry, every entry of the table is a crossing,
// and the main bridges and passes carry at least a national road.
#include "tools/sampledata/known_crossings.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/sampledata/written_set.h"
#include "tools/sampledata/projection.h"

namespace {

struct PlacedCrossing {
  int RegionA, RegionB;
  MapPosition At;
  uint8_t Class;
};

std::vector<PlacedCrossing> WrittenCrossings() {
  const SampleDataSet& set = WrittenSet();
  std::vector<PlacedCrossing> out;
  for (const CrossingRecord& c : set.Crossings) {
    const PointRecord& p = set.Regions[c.RegionA - 1u].Points.at(c.PointA - 1u);
    out.push_back({c.RegionA, c.RegionB, {double(p.X), double(p.Y)}, c.Class});
  }
  return out;
}

TEST(KnownCrossings, TheDanubeIsCrossedOnlyAtItsBridgesAndFerries) {
  size_t onDanube = 0;
  for (const PlacedCrossing& c : WrittenCrossings()) {
    if (!OnDanubeBorder(c.RegionA, c.RegionB, c.At)) continue;
    ++onDanube;
    EXPECT_NE(KnownCrossingNear(c.At), nullptr)
        << "regions " << c.RegionA << "-" << c.RegionB << " at " << c.At.X << "," << c.At.Y;
  }
  EXPECT_GE(onDanube, 8u);
}

TEST(KnownCrossings, EveryBridgeFerryAndPassIsACrossingOfItsClass) {
  const auto crossings = WrittenCrossings();
  for (const KnownCrossing& k : KnownCrossings()) {
    const MapPosition at = ProjectToMap(k.Latitude, k.Longitude);
    uint8_t best = 0;
    bool found = false;
    for (const PlacedCrossing& c : crossings)
      if (Distance(c.At, at) <= KnownCrossingRadius) found = true, best = std::max(best, c.Class);
    EXPECT_TRUE(found) << k.What;
    EXPECT_GE(best, k.Class) << k.What;
  }
}

// The two main bridges and two passes are in the table as main-road crossings.
TEST(KnownCrossings, MainBridgesAndPassesAreNationalRoads) {
  for (std::string_view what : {"Elisabeth bridge", "Mária Valéria bridge", "Bran pass", "Oituz pass"}) {
    const KnownCrossing* found = nullptr;
    for (const KnownCrossing& k : KnownCrossings())
      if (k.What == what) found = &k;
    ASSERT_NE(found, nullptr) << what;
    EXPECT_GE(found->Class, NationalRoad) << what;
  }
}

// Places on the Danube where the generated network once crossed it but no bridge or ferry
// exists: no crossing within 3 km.
TEST(KnownCrossings, NoCrossingWhereTheDanubeHasNoBridge) {
  struct Place {
    const char* name;
    double latitude, longitude;
  } places[] = {{"Ercsi-Szigetújfalu", 47.24, 18.905},
                {"Rácalmás-Dömsöd", 47.03, 18.95},
                {"Mohács-Dávod", 45.99, 18.75},
                {"Titcov-Peceneaga", 45.01, 28.05},
                {"Unirea-Oltina", 44.19, 27.63}};
  const auto crossings = WrittenCrossings();
  for (const Place& p : places) {
    const MapPosition at = ProjectToMap(p.latitude, p.longitude);
    for (const PlacedCrossing& c : crossings)
      EXPECT_GT(Distance(c.At, at), 30) << p.name << ": crossing " << c.RegionA << "-" << c.RegionB;
  }
}

}  // namespace

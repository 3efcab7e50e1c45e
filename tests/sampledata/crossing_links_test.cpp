// ZOMADOS's "koztes.dat": a road's whole minutes by its speed table, and a link for every two
// crossings of a region that carries the travel time through that region.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/fixtures/point_numbers.h"
#include "tests/sampledata/written_set.h"
#include "tools/sampledata/crossing_times.h"

namespace {

TEST(CrossingLinks, RoadMinutesFollowTheDosSpeeds) {
  struct Case {
    const char* name;
    uint8_t length, roadClass;
    int minutes;
  } cases[] = {
      {"10 km of European road at 60 km/h", 100, 3, 10},
      {"25.5 km of unnamed road at 8 km/h", 255, 5, 191},
      {"0.1 km of motorway, 0 taken as 1", 1, 4, 1},
      {"unmeasured road", 0, 2, 1},
      {"class 7 has no speed", 100, 7, 1},
      {"10.4 km of national road at 48 km/h, exactly 13", 104, 2, 13},
      {"10 km of unnamed road at 8 km/h, exactly 75", 100, 5, 75},
      {"town road at 20 km/h", 30, 10, 9},
  };
  for (const Case& c : cases) {
    RoadRecord road;
    road.Length = c.length;
    road.Class = c.roadClass;
    EXPECT_EQ(DosRoadMinutes(road), c.minutes) << c.name;
  }
}

TEST(CrossingLinks, EveryTwoCrossingsOfARegionAreLinked) {
  const WrittenDataSet& set = WrittenSet();
  std::map<int, std::set<int>> crossingsOf;  // region -> crossing numbers with an end in it
  for (size_t c = 0; c < set.Crossings.size(); ++c) {
    crossingsOf[set.Crossings[c].RegionA].insert(static_cast<int>(c + 1));
    crossingsOf[set.Crossings[c].RegionB].insert(static_cast<int>(c + 1));
  }
  std::set<std::tuple<int, int, int>> links;
  for (const CrossingLink& l : set.CrossingLinks) {
    ASSERT_TRUE(crossingsOf[l.Region].count(l.CrossingA) && crossingsOf[l.Region].count(l.CrossingB))
        << "a link through a region that one of its crossings does not touch";
    EXPECT_LT(l.CrossingA, l.CrossingB);
    EXPECT_TRUE(links.insert({l.Region, l.CrossingA, l.CrossingB}).second) << "a pair listed twice";
    // The crossing points lie at least as far apart as a motorway covers in that time.
    const auto& points = set.Regions[l.Region - 1u].Points;
    auto pointOf = [&](int crossing) {
      const CrossingRecord& c = set.Crossings[static_cast<size_t>(crossing - 1)];
      return points[(c.RegionA == l.Region ? c.PointA : c.PointB).Value() - 1u];
    };
    const PointRecord a = pointOf(l.CrossingA), b = pointOf(l.CrossingB);
    const double km = std::hypot(double(a.X) - b.X, double(a.Y) - b.Y) / 10;
    EXPECT_GE(l.Minutes + 1, km / 80 * 60) << "crossings " << int(l.CrossingA) << " and " << int(l.CrossingB);
  }
  for (const auto& [region, crossings] : crossingsOf)
    for (int a : crossings)
      for (int b : crossings)
        if (a < b) {
          EXPECT_TRUE(links.count({region, a, b})) << "region " << region << ": " << a << "-" << b;
        }
}

}  // namespace

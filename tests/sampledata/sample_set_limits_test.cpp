// The limits that ZOMA's and ZOMADOS's readers rely on, over the whole written set, and the
// connectivity a route needs: every settlement reachable from every other one through roads and
// crossings, and each region joined by the first 11000 roads of its file (all that ZOMADOS
// routes on).
#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "engine/datafiles/record_limits.h"
#include "tests/fixtures/point_numbers.h"
#include "tests/sampledata/written_set.h"
#include "tools/sampledata/crossing_times.h"

namespace {

// Disjoint-set forest over the numbers 0 to n - 1: joined numbers share a root, so two points are
// connected exactly when Find returns the same value for both.
class Components {
 public:
  explicit Components(size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), 0); }
  size_t Find(size_t x) {
    while (parent_[x] != x) x = parent_[x] = parent_[parent_[x]];
    return x;
  }
  void Join(size_t a, size_t b) { parent_[Find(a)] = Find(b); }

 private:
  std::vector<size_t> parent_;
};

TEST(SampleSetLimits, CountsStayWithinWhatTheReadersHold) {
  const WrittenDataSet& set = WrittenSet();
  size_t points = 0;
  for (int region = 1; region <= RegionCount; ++region) {
    SCOPED_TRACE("region " + std::to_string(region));
    const WrittenRegion& r = set.Regions[static_cast<size_t>(region - 1)];
    points += r.Points.size();
    EXPECT_LE(r.Points.size(), 7100u) << "ZOMADOS's tables of one region";
    EXPECT_LT(r.Settlements.size(), 30000u);
    // 255 names have the indexes 0 to 254, so none of them collides with the mark 255.
    EXPECT_LE(r.RoadNames.size(), 255u) << "255 is the road without a number";
    EXPECT_LE(r.Shapes.size(), 65536u);
    for (const auto& index : r.NameIndexes) EXPECT_LT(index.size(), 32768u);
    std::map<LocalPoint, int> roadsAt;
    for (const RoadRecord& road : r.Roads) {
      EXPECT_LE(road.ShapeCount, 50) << "ZOMADOS draws at most 50 shape points";
      // Both ends count, so a point's total is the number of road ends that meet there.
      ++roadsAt[road.From], ++roadsAt[road.To];
    }
    for (const auto& [point, count] : roadsAt) EXPECT_LE(count, 30) << "point " << point;
    for (const auto& index : r.NameIndexes)
      for (const NameRecord& n : index) EXPECT_LE(n.Bytes[0], 25) << "name length";
    for (const CountyRecord& c : r.Counties) {
      EXPECT_LE(c.Code.size(), 5u);
      EXPECT_LE(c.Name.size(), 40u);
    }
  }
  // The limit per region does not cover this one: five regions of 7100 points would already make
  // 35500.
  EXPECT_LT(points, PointTableSize) << "global point numbers stay below 31100";
  EXPECT_LE(set.Crossings.size(), 80u) << "ZOMADOS holds 80 crossings";
  EXPECT_LE(set.MasterLetterStarts.size(), 100u);
}

TEST(SampleSetLimits, EverySettlementReachesEveryOther) {
  const WrittenDataSet& set = WrittenSet();
  // Number of points in the regions before each one. Point p of a region becomes base + p, so
  // after a first region of 5 points, point 1 of the second is number 6.
  std::array<size_t, RegionCount> base{};
  size_t total = 0;
  for (int region = 1; region <= RegionCount; ++region) {
    base[static_cast<size_t>(region - 1)] = total;
    total += set.Regions[static_cast<size_t>(region - 1)].Points.size();
  }
  // Point numbers start at 1, so the highest is total itself and slot 0 stays unused.
  Components parts(total + 1);
  for (int region = 1; region <= RegionCount; ++region)
    for (const RoadRecord& road : set.Regions[static_cast<size_t>(region - 1)].Roads)
      parts.Join(base[static_cast<size_t>(region - 1)] + road.From.Value(),
                 base[static_cast<size_t>(region - 1)] + road.To.Value());
  // Roads join points within one region only; without this step every region would remain a
  // separate part.
  for (const CrossingRecord& c : set.Crossings)
    parts.Join(base[c.RegionA - 1u] + c.PointA.Value(), base[c.RegionB - 1u] + c.PointB.Value());
  // PointIndex counts from 0 while road ends count from 1, hence the + 1. Any settlement would do
  // as the reference.
  const size_t first = parts.Find(base[0] + set.Regions[0].Settlements[0].PointIndex + 1);
  for (int region = 1; region <= RegionCount; ++region)
    for (const SettlementRecord& s : set.Regions[static_cast<size_t>(region - 1)].Settlements)
      ASSERT_EQ(parts.Find(base[static_cast<size_t>(region - 1)] + s.PointIndex + 1), first)
          << "a settlement of region " << region << " is cut off";
}

// Stricter than the test above: no crossing helps, and every point counts, not just those of
// settlements.
TEST(SampleSetLimits, TheFirstRoutedRoadsJoinEachRegion) {
  for (int region = 1; region <= RegionCount; ++region) {
    const WrittenRegion& r = WrittenSet().Regions[static_cast<size_t>(region - 1)];
    Components parts(r.Points.size() + 1);
    // The order of the roads in the file matters here: a point whose only road comes after the
    // first DosRoutedRoads counts as cut off.
    for (size_t i = 0; i < r.Roads.size() && i < DosRoutedRoads; ++i)
      parts.Join(r.Roads[i].From.Value(), r.Roads[i].To.Value());
    for (size_t p = 2; p <= r.Points.size(); ++p)
      ASSERT_EQ(parts.Find(p), parts.Find(1)) << "point " << p << " of region " << region;
  }
}

}  // namespace

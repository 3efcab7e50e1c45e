// The search against a textbook Dijkstra over an adjacency matrix on seeded random graphs
// (duplicate roads, roads to themselves and ends out of range included; small weights so that
// ties are common). The seed is printed; ZOMA_SEED=<n> repeats a run.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "dos/core/road_search.h"
#include "tests/fixtures/point_numbers.h"
#include "tests/fixtures/property_seed.h"

namespace {

constexpr uint32_t NoRoad = 0;

// Matrix of the smallest minutes per pair (0: no road), built straight from the road list.
struct Reference {
  size_t N;
  std::vector<uint32_t> W;  // (N + 1) x (N + 1)
  uint32_t& At(size_t a, size_t b) { return W[a * (N + 1) + b]; }

  explicit Reference(size_t n) : N(n), W((n + 1) * (n + 1), NoRoad) {}
  void Add(size_t a, size_t b, uint32_t minutes) {
    if (a == 0 || b == 0 || a > N || b > N || a == b) return;
    if (At(a, b) == NoRoad || minutes < At(a, b)) At(a, b) = At(b, a) = minutes;
  }
  // Dijkstra with a linear scan for the nearest unsettled point; totals of 65535 or more are
  // not held.
  std::vector<uint16_t> Times(size_t source) {
    std::vector<uint32_t> d(N + 1, Unreachable);
    std::vector<bool> done(N + 1, false);
    if (source >= 1 && source <= N) d[source] = 0;
    for (;;) {
      size_t best = 0;
      for (size_t p = 1; p <= N; ++p)
        if (!done[p] && d[p] < Unreachable && (best == 0 || d[p] < d[best])) best = p;
      if (best == 0) break;
      done[best] = true;
      for (size_t q = 1; q <= N; ++q)
        if (At(best, q) != NoRoad && d[best] + At(best, q) < d[q]) d[q] = d[best] + At(best, q);
    }
    return std::vector<uint16_t>(d.begin(), d.end());
  }
};

TEST(RoadSearchProperty, TimesAndPathsMatchAReferenceOnRandomGraphs) {
  std::mt19937 random(PropertySeed());
  for (int round = 0; round < 300; ++round) {
    const size_t n = round < 295 ? 2 + random() % 60 : 800 + random() % 400;
    const size_t roads = n * (1 + random() % 3);
    const uint32_t maxMinutes = round % 3 == 0 ? 3 : 255;
    RoadGraphBuilder builder(n);
    Reference reference(n);
    for (size_t i = 0; i < roads; ++i) {
      const auto a = static_cast<LocalPoint>(random() % (n + 2));  // 0 and n + 1 now and then
      const auto b = static_cast<LocalPoint>(random() % (n + 2));
      const auto minutes = static_cast<uint8_t>(1 + random() % maxMinutes);
      builder.Add(a, b, minutes);
      reference.Add(a.Value(), b.Value(), minutes);
    }
    const RoadGraph graph = builder.Finish();
    ASSERT_TRUE(IsValidRoadGraph(graph));
    const auto source = static_cast<LocalPoint>(1 + random() % n);
    const auto target = static_cast<LocalPoint>(1 + random() % n);
    const std::vector<uint16_t> expected = reference.Times(source.Value());
    RoadSearchResults results;
    const size_t count = FindRoadPath(graph, source, target, results);
    ASSERT_EQ(results.RoadTimes, expected) << "round " << round << ", n " << n << ", source " << source;

    const std::vector<LocalPoint>& path = results.PathPoints;
    ASSERT_EQ(path.size(), count);
    ASSERT_EQ(path.front(), target);
    if (expected[target.Value()] == Unreachable || source == target) {
      EXPECT_EQ(count, 1u) << "round " << round;
      continue;
    }
    ASSERT_EQ(path.back(), source) << "round " << round;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      const LocalPoint p = path[i];
      // The step taken is the highest-numbered neighbour that closes p's gap.
      LocalPoint highest{0};
      for (size_t q = n; q >= 1 && highest == 0; --q)
        if (reference.At(p.Value(), q) != NoRoad && expected[q] != Unreachable &&
            expected[q] + reference.At(p.Value(), q) == expected[p.Value()])
          highest = static_cast<LocalPoint>(q);
      ASSERT_EQ(path[i + 1], highest) << "round " << round << ", step " << i;
    }
  }
}

}  // namespace

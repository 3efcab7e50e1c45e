// The shortest-time search: times, the walk-back and its tie rule, and the limits of its
// tables.
#include "dos/core/road_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/fixtures/point_numbers.h"

namespace {

// Small graphs are built from hand-written road lists and searched, and the minutes from the
// source and the path are compared with values worked out by hand. A search first gives each point
// its time from the source, then walks back from the target over neighbours whose time plus the
// road equals the point's own, so paths come out target first. Both results land in one
// RoadSearchResults, which may be reused from search to search.
struct Road {
  LocalPoint A, B;
  uint8_t Minutes;
};

RoadGraph GraphOf(size_t n, const std::vector<Road>& roads) {
  RoadGraphBuilder builder(n);
  for (const Road& r : roads) builder.Add(r.A, r.B, r.Minutes);
  return builder.Finish();
}

struct PathCase {
  const char* Name;
  size_t PointCount;
  std::vector<Road> Roads;
  LocalPoint Source, Target;
  std::vector<LocalPoint> Path;  // target first
};

// In a tie the walk-back takes the higher neighbour. With roads 1-3 of 20 and 1-2-3 of 10 + 10,
// point 3 can go back to 1 (0 + 20) or to 2 (10 + 10) and takes 2; searched from 3, point 1 can go
// back to 3 or to 2 and takes 3.
TEST(FindRoadPath, PathsAndTheTieRule) {
  const PathCase cases[] = {
      // 1 - 2 - 4 and 1 - 3 - 4, both 10 minutes: from 4 the walk-back takes 3.
      {"diamond, equal ways: the higher neighbour", 4, {{1, 2, 5}, {1, 3, 5}, {2, 4, 5}, {3, 4, 5}}, 1, 4, {4, 3, 1}},
      {"diamond, the higher way a minute slower", 4, {{1, 2, 5}, {1, 3, 5}, {2, 4, 5}, {3, 4, 6}}, 1, 4, {4, 2, 1}},
      // Source 5: 5-1-3 and 5-2-3 tie at point 3, then 5-... ; numbers descend the other way.
      {"diamond seen from the top: the higher neighbour again",
       5,
       {{5, 1, 2}, {5, 2, 2}, {1, 3, 2}, {2, 3, 2}},
       5,
       3,
       {3, 2, 5}},
      // Two ties on one path: 1 -> {2,3} -> 4 -> {5,6} -> 7.
      {"a tie at every other step",
       7,
       {{1, 2, 1}, {1, 3, 1}, {2, 4, 1}, {3, 4, 1}, {4, 5, 1}, {4, 6, 1}, {5, 7, 1}, {6, 7, 1}},
       1,
       7,
       {7, 6, 4, 3, 1}},
      {"a slow direct road loses to a fast detour", 3, {{1, 3, 30}, {1, 2, 10}, {2, 3, 10}}, 1, 3, {3, 2, 1}},
      {"a tie of the direct road and a detour: the detour's higher point",
       3,
       {{1, 3, 20}, {1, 2, 10}, {2, 3, 10}},
       1,
       3,
       {3, 2, 1}},
      {"a tie of the direct road and a detour through a lower point: direct",
       3,
       {{1, 3, 20}, {1, 2, 10}, {2, 3, 10}},
       3,
       1,
       {1, 3}},
      {"the path runs against the stored direction of the roads", 3, {{1, 2, 4}, {2, 3, 4}}, 3, 1, {1, 2, 3}},
      {"source and target the same point: count 1", 3, {{1, 2, 4}}, 2, 2, {2}},
      {"no road chain joins them: count 1", 4, {{1, 2, 4}, {3, 4, 4}}, 1, 4, {4}},
      {"target outside 1..n: count 1", 3, {{1, 2, 4}}, 1, 9, {9}},
      {"source outside 1..n: count 1", 3, {{1, 2, 4}}, 0, 2, {2}},
      {"a road of a point to itself at the source changes nothing", 2, {{1, 1, 3}, {1, 2, 4}}, 1, 2, {2, 1}},
  };
  for (const PathCase& c : cases) {
    const RoadGraph graph = GraphOf(c.PointCount, c.Roads);
    RoadSearchResults results;
    // A count of 1 does not tell a failure from a source that is also the target: both leave the
    // target alone in the path.
    EXPECT_EQ(FindRoadPath(graph, c.Source, c.Target, results), c.Path.size()) << c.Name;
    EXPECT_EQ(results.PathPoints, c.Path) << c.Name;
  }
}

// Point 3 is nearer through 2 (7 + 1 = 8) than by its own road of 9, and point 4 at 8 + 255 = 263
// shows that totals outgrow the byte of a single road. Slot 0 belongs to no point and stays
// Unreachable.
TEST(ComputeRoadTimes, TimesFromTheSource) {
  const RoadGraph graph = GraphOf(6, {{1, 2, 7}, {2, 3, 1}, {1, 3, 9}, {3, 4, 255}, {5, 6, 1}, {1, 1, 2}});
  RoadSearchResults results;
  ComputeRoadTimes(graph, 1, results);
  EXPECT_EQ(results.RoadTimes, (std::vector<uint16_t>{Unreachable, 0, 7, 8, 263, Unreachable, Unreachable}));
  EXPECT_EQ(results.TimeOf(0), Unreachable);
  // The table ends at slot 6, so TimeOf has to answer for 7 without reading it.
  EXPECT_EQ(results.TimeOf(7), Unreachable);
}

TEST(ComputeRoadTimes, TotalsOf65535MinutesOrMoreAreUnreachableNotWrapped) {
  // A chain 1 - 2 - ... - 300 of 255-minute roads: point 257 is 256 roads away (65280 minutes),
  // point 258 would be 65535 and point 259 65790, which 16 bits would wrap to 254.
  std::vector<Road> roads;
  for (LocalPoint p{1}; p < 300; ++p) roads.push_back({p, LocalPoint(p.Value() + 1), 255});
  const RoadGraph graph = GraphOf(300, roads);
  RoadSearchResults results;
  ComputeRoadTimes(graph, 1, results);
  EXPECT_EQ(results.RoadTimes[257], 65280);
  EXPECT_EQ(results.RoadTimes[258], Unreachable);
  EXPECT_EQ(results.RoadTimes[259], Unreachable);
  EXPECT_EQ(results.RoadTimes[300], Unreachable);
  // A point whose total is too large counts as not joined, while the last one that fits still gets
  // its full path of 257 points.
  EXPECT_EQ(FindRoadPath(graph, 1, 259, results), 1u);
  EXPECT_EQ(FindRoadPath(graph, 1, 257, results), 257u);
}

TEST(FindRoadPath, PathsOfMoreThan500PointsAreRefused) {
  std::vector<Road> roads;
  for (LocalPoint p{1}; p < 501; ++p) roads.push_back({p, LocalPoint(p.Value() + 1), 1});
  const RoadGraph graph = GraphOf(501, roads);
  RoadSearchResults results;
  // 499 roads make 500 points, the longest path accepted.
  EXPECT_EQ(FindRoadPath(graph, 1, 500, results), MaxPathPoints);
  EXPECT_EQ(results.PathPoints.front(), 500);
  EXPECT_EQ(results.PathPoints.back(), 1);
  try {
    FindRoadPath(graph, 1, 501, results);
    FAIL() << "a path of 501 points accepted";
  } catch (const RoadLimitError& e) {
    EXPECT_EQ(e.Limit, RoadLimit::PathPoints);
  }
  // The refused path is emptied, so neither a part of it nor the 500-point path of the search
  // before can be taken for a result.
  EXPECT_TRUE(results.PathPoints.empty());
  EXPECT_EQ(results.RoadTimes[501], 500);  // the times stay for the caller
}

}  // namespace

// The route between places in different regions: the crossing graph from "koztes.dat", the
// fastest chain of crossings, the legs region by region in the route tables, and the routes that
// cannot be found or held.
#include "dos/core/crossing_graph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/core/startup_files.h"
#include "engine/datafiles/crossing_link_record.h"
#include "tests/dos/dos_fixture.h"
#include "tests/fixtures/point_numbers.h"

namespace {

// Three regions in a row, points p at (p, p), roads of whole minutes:
//   region 2   1 -10- 2 -10- 3 -10- 4
//   region 3   1 - 5- 2 - 5- 3 - 5- 4
//   region 4   1 - 7- 2 - 7- 3
// Crossings: 1 joins 2:4 and 3:1, 2 joins 2:2 and 3:3, 3 joins 3:4 and 4:1. "koztes.dat" holds
// their times through the regions between them.
struct ThreeRegions : DosFixture {
  ThreeRegions() {
    WriteRoads(2, 4, {RoadOfMinutes(1, 2, 10), RoadOfMinutes(2, 3, 10), RoadOfMinutes(3, 4, 10)});
    WriteRoads(3, 4, {RoadOfMinutes(1, 2, 5), RoadOfMinutes(2, 3, 5), RoadOfMinutes(3, 4, 5)});
    WriteRoads(4, 3, {RoadOfMinutes(1, 2, 7), RoadOfMinutes(2, 3, 7)});
    WriteRoads(5, 1, {});
    State.CrossingTable[1] = {2, 3, 4, 1, 2};
    State.CrossingTable[2] = {2, 3, 2, 3, 2};
    State.CrossingTable[3] = {3, 4, 4, 1, 2};
    State.CrossingCount = 3;
    Links = {{2, 1, 2, 20}, {3, 1, 2, 10}, {3, 1, 3, 15}, {3, 3, 2, 5}};  // (3, 2) entered as (2, 3)
    WriteLinks();
  }
  void WriteLinks() const { WriteRecordFile(Dir.Path(), CrossingLinkFile, Links); }

  CrossRouteOutcome Route(uint8_t startRegion, LocalPoint start, uint8_t destinationRegion, LocalPoint destination) {
    State.StartRegion = startRegion;
    State.DestinationRegion = destinationRegion;
    return RouteAcrossRegions(State, start, destination);
  }
  std::vector<LocalPoint> RoutePoints() const {
    const RouteTables& r = State.Route;
    return {r.RoutePoints.begin() + 1, r.RoutePoints.begin() + 1 + r.RoutePointCount};
  }
  std::vector<int> Legs() const {  // region and point count of each leg
    std::vector<int> legs;
    for (size_t j = 1; j <= State.Route.LegCount; ++j) {
      legs.push_back(State.Route.LegRegions[j]);
      legs.push_back(State.Route.LegPointCounts[j]);
    }
    return legs;
  }

  std::vector<CrossingLink> Links;
};

TEST(RouteAcrossRegions, TakesTheFastestChainOfCrossingsLegByLeg) {
  struct Case {
    const char* Name;
    uint8_t StartRegion;
    LocalPoint Start;
    uint8_t DestinationRegion;
    LocalPoint Destination;
    std::vector<LocalPoint> Points;
    std::vector<int> Legs;  // region, points, ...
  };
  const std::vector<Case> cases = {
      {"one crossing: 2:1 -> crossing 2 (10 min) -> 3:2 (5 min), not crossing 1 (35 min)",
       2,
       1,
       3,
       2,
       {1, 2, 3, 2},
       {2, 2, 3, 2}},
      {"two crossings through region 3: crossing 2, the link 2-3 given as (3, 2), crossing 3",
       2,
       1,
       4,
       3,
       {1, 2, 3, 4, 1, 2, 3},
       {2, 2, 3, 2, 4, 3}},
      {"a start on a crossing's point: the first leg is that single point", 2, 2, 3, 2, {2, 3, 2}, {2, 1, 3, 2}},
      {"the other way round", 4, 3, 2, 1, {3, 2, 1, 4, 3, 2, 1}, {4, 3, 3, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ThreeRegions f;
    ASSERT_EQ(f.Route(c.StartRegion, c.Start, c.DestinationRegion, c.Destination), CrossRouteOutcome::Found);
    EXPECT_EQ(f.RoutePoints(), c.Points);
    EXPECT_EQ(f.Legs(), c.Legs);
    EXPECT_EQ(f.State.CurrentRegion, c.StartRegion);
  }
}

TEST(RouteAcrossRegions, ATotalOf65535MinutesOrMoreIsNotHeldRatherThanWrapped) {
  ThreeRegions f;
  // Crossing 2 then 3 would take 10 + 65530 + 14 minutes, 65554: in 16 bits that wraps to 18
  // and would look the fastest. The way through crossing 1 takes 30 + 15 + 14.
  f.Links = {{3, 1, 3, 15}, {3, 2, 3, 65530}};
  f.WriteLinks();
  ASSERT_EQ(f.Route(2, 1, 4, 3), CrossRouteOutcome::Found);
  EXPECT_EQ(f.RoutePoints(), (std::vector<LocalPoint>{1_l, 2_l, 3_l, 4_l, 1_l, 2_l, 3_l, 4_l, 1_l, 2_l, 3_l}));
  EXPECT_EQ(f.Legs(), (std::vector<int>{2, 4, 3, 4, 4, 3}));
}

TEST(RouteAcrossRegions, RoutesThatCannotBeFoundOrHeldLeaveTheLastRoute) {
  struct Case {
    const char* Name;
    uint8_t DestinationRegion;
    LocalPoint Destination;
    std::vector<CrossingLink> Links;
    CrossRouteOutcome Outcome;
  };
  const std::vector<Case> cases = {
      {"no crossing touches the destination region", 5, 1, {}, CrossRouteOutcome::NotFound},
      {"an empty koztes.dat: no crossing joins regions 2 and 4 directly", 4, 3, {}, CrossRouteOutcome::NotFound},
      {"a link through region 3 that no road of region 3 follows", 4, 3, {{3, 2, 3, 5}}, CrossRouteOutcome::Refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ThreeRegions f;
    ASSERT_EQ(f.Route(2, 1, 3, 2), CrossRouteOutcome::Found);
    const std::vector<LocalPoint> before = f.RoutePoints();
    f.Links = c.Links;
    f.WriteLinks();
    if (c.Outcome == CrossRouteOutcome::Refused)
      WriteRecordFile(f.Dir.Path(), f.Files(3).RoadFile, std::vector<RoadRecord>{RoadOfMinutes(1, 2, 5)});
    EXPECT_EQ(f.Route(2, 1, c.DestinationRegion, c.Destination), c.Outcome);
    EXPECT_EQ(f.RoutePoints(), before);
    EXPECT_EQ(f.State.Route.LegCount, 2);
  }
}

TEST(RouteAcrossRegions, NoCrossingReachedNeedsNoLinksFile) {
  ThreeRegions f;
  std::filesystem::remove(f.Dir / CrossingLinkFile);
  EXPECT_EQ(f.Route(2, 1, 5, 1), CrossRouteOutcome::NotFound);
  EXPECT_THROW(f.Route(2, 1, 4, 3), DosRunError) << "a chain is looked for: the missing file stops the program";
}

TEST(RouteAcrossRegions, AFastestChainOfMoreThanFiveCrossingsGivesWayToTheFastestOfFive) {
  // Region 2's start 1 reaches crossing 1 (at 2:2) in a minute, region 3's destination 8
  // crossing 6 (at 3:7); the links join crossing k to k + 1 in a minute each: 7 minutes over 6
  // crossings, more than a route holds. Crossing 7 (2:9 to 3:9) takes 100 minutes, alone.
  for (const bool withSeventh : {false, true}) {
    SCOPED_TRACE(withSeventh ? "crossing 7 too" : "only the long chain");
    DosFixture f;
    f.WriteRoads(2, 9, {RoadOfMinutes(1, 2, 1), RoadOfMinutes(1, 9, 50)});
    f.WriteRoads(3, 9, {RoadOfMinutes(7, 8, 1), RoadOfMinutes(9, 8, 50)});
    std::vector<CrossingLink> links;
    for (uint8_t k = 1; k <= 6; ++k) {
      f.State.CrossingTable[k] = {2, 3, static_cast<LocalPoint>(k + 1), static_cast<LocalPoint>(k + 1), 2};
      if (k < 6) links.push_back({3, k, static_cast<uint8_t>(k + 1), 1});
    }
    f.State.CrossingTable[7] = {withSeventh ? uint8_t{2} : uint8_t{0}, 3, 9, 9, 2};
    f.State.CrossingCount = 7;
    WriteRecordFile(f.Dir.Path(), CrossingLinkFile, links);
    f.State.StartRegion = 2;
    f.State.DestinationRegion = 3;
    if (!withSeventh) {
      EXPECT_EQ(RouteAcrossRegions(f.State, 1, 8), CrossRouteOutcome::TooManyCrossings);
      EXPECT_EQ(f.State.Route.LegCount, 0);
      continue;
    }
    ASSERT_EQ(RouteAcrossRegions(f.State, 1, 8), CrossRouteOutcome::Found);
    EXPECT_EQ(f.State.Route.LegCount, 2);
    const RouteTables& r = f.State.Route;
    EXPECT_EQ(std::vector<LocalPoint>(r.RoutePoints.begin() + 1, r.RoutePoints.begin() + 1 + r.RoutePointCount),
              (std::vector<LocalPoint>{1_l, 9_l, 9_l, 8_l}));
  }
}

TEST(FindBoundedCrossingPath, TheFastestPathWithinTheBoundOfNodes) {
  // Nodes 1..5 in a row of 1-minute links, and 1 - 5 directly in 10 minutes.
  CrossingGraph graph = CrossingGraphCreate(3);
  for (size_t k = 1; k < 5; ++k) CrossingGraphAdd(graph, k, k + 1, 1);
  CrossingGraphAdd(graph, 1, 5, 10);
  struct Case {
    size_t MaxNodes;
    std::vector<uint8_t> Path;  // target first
  };
  const Case cases[] = {{5, {5, 4, 3, 2, 1}}, {4, {5, 1}}, {2, {5, 1}}, {1, {5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.MaxNodes);
    CrossingSearchResults results;
    EXPECT_EQ(FindBoundedCrossingPath(graph, 1, 5, c.MaxNodes, results), c.Path.size());
    EXPECT_EQ(results.CrossingPath, c.Path);
  }
}

TEST(RouteAcrossRegions, CrossingsNamingNoRegionAreReadAsLeadingNowhere) {
  // As read from "atkelok.dat": crossing 2 leads from 2:2 into region 7, crossing 4 from there
  // into 3:2, joined through region 7 in a minute; crossing 5 leads into region 0. Held as they
  // are, the fastest chain would be 2, 4 (11 minutes) and its leg in region 7 would read a
  // region that does not exist. The route takes crossing 1 instead.
  struct Case {
    const char* Name;
    CrossingRecord Second, Fourth;
  };
  const Case cases[] = {
      {"region 7", {2, 7, 2, 3, 2}, {7, 3, 5, 2, 2}},
      {"region 0", {2, 0, 2, 3, 2}, {0, 3, 5, 2, 2}},
      {"region 255 and point 0", {2, 255, 2, 3, 2}, {3, 3, 0, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ThreeRegions f;
    const std::vector<CrossingRecord> crossings = {
        f.State.CrossingTable[1], c.Second, f.State.CrossingTable[3], c.Fourth, {2, 0, 1, 1, 2}};
    WriteRecordFile(f.Dir.Path(), CrossingFile, crossings);
    f.WriteText(LanguageRegionSettingsFile, "2111111");
    f.WriteText(MasterLetterStartFile, "");
    f.Links = {{3, 1, 2, 10}, {7, 2, 4, 1}, {0, 5, 4, 1}};
    f.WriteLinks();
    LoadStartupFiles(f.State);
    ASSERT_EQ(f.State.CrossingCount, 5);
    EXPECT_EQ(f.State.CrossingTable[2].RegionA, 0);
    EXPECT_EQ(f.State.CrossingTable[1], crossings[0]);
    ASSERT_EQ(f.Route(2, 1, 3, 2), CrossRouteOutcome::Found);
    EXPECT_EQ(f.RoutePoints(), (std::vector<LocalPoint>{1_l, 2_l, 3_l, 4_l, 1_l, 2_l}));
  }
}

TEST(CrossingLinks, BadRecordsAreLeftOutAndAPairKeepsItsSmallerTime) {
  ThreeRegions f;
  // With 3 crossings, nodes 4 and 5 are the start and the destination: a record naming them
  // would join a crossing to the start for nothing.
  f.Links = {{2, 1, 2, 20},  {3, 2, 1, 10}, {3, 0, 2, 1}, {3, 4, 1, 0}, {3, 5, 2, 0},
             {3, 200, 1, 0}, {3, 3, 3, 4},  {7, 1, 3, 1}, {0, 1, 3, 1}, {255, 3, 2, 1}};  // through no region
  f.WriteLinks();
  CrossingGraph graph = BuildCrossingGraph(f.State);
  EXPECT_EQ(graph.NodeCount, 5);
  EXPECT_EQ(graph.Minutes[1][3], Unreachable);
  EXPECT_EQ(graph.Minutes[2][3], Unreachable);
  EXPECT_EQ(graph.Minutes[1][2], 10);
  EXPECT_EQ(graph.Minutes[2][1], 10);
  for (size_t node = 1; node <= 5; ++node) {
    SCOPED_TRACE("node " + std::to_string(node));
    EXPECT_EQ(graph.Minutes[node][4], Unreachable);
    EXPECT_EQ(graph.Minutes[node][5], Unreachable);
    EXPECT_EQ(graph.Minutes[node][node], Unreachable);
  }
  EXPECT_FALSE(CrossingGraphAdd(graph, 0, 1, 1));
  EXPECT_FALSE(CrossingGraphAdd(graph, 1, 6, 1));
}

TEST(FindCrossingPath, LinksOfZeroMinutesNeverWalkInACircle) {
  // Crossings 1..5, start 6, destination 7, every time 0 but the last link's. Walking back from
  // 7 with only the node just left excluded would go 5, 4, 3, 5, 4, 3, ... for ever.
  CrossingGraph graph = CrossingGraphCreate(5);
  for (const auto& [a, b, minutes] :
       std::vector<std::array<int, 3>>{{7, 5, 9}, {5, 4, 0}, {4, 3, 0}, {3, 5, 0}, {3, 1, 0}, {1, 6, 0}, {1, 2, 0}})
    ASSERT_TRUE(CrossingGraphAdd(graph, a, b, static_cast<uint16_t>(minutes)));
  CrossingSearchResults results;
  ASSERT_EQ(FindCrossingPath(graph, 6, 7, results), 6u);
  EXPECT_EQ(results.CrossingPath, (std::vector<uint8_t>{7, 5, 4, 3, 1, 6}));
  EXPECT_EQ(results.CrossingTimes[7], 9);
  EXPECT_EQ(FindCrossingPath(graph, 6, 6, results), 1u);
}

TEST(FindCrossingPath, OfTwoEquallyFastChainsTakesTheHigherNumberedCrossing) {
  CrossingGraph graph = CrossingGraphCreate(3);  // start 4, destination 5
  for (int k : {1, 3}) {
    CrossingGraphAdd(graph, k, 4, 5);
    CrossingGraphAdd(graph, k, 5, 5);
  }
  CrossingGraphAdd(graph, 2, 4, 1);  // crossing 2 reaches no destination
  CrossingSearchResults results;
  ASSERT_EQ(FindCrossingPath(graph, 4, 5, results), 3u);
  EXPECT_EQ(results.CrossingPath, (std::vector<uint8_t>{5, 3, 4}));
}

}  // namespace

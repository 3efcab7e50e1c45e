// Building a region's road graph: merged duplicates, roads left out, the part of the road
// file that is routed, the region size limit and the file failures.
#include "dos/core/road_graph.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "dos/core/region_route.h"
#include "tests/dos/dos_fixture.h"
#include "tests/fixtures/point_numbers.h"

namespace {

// The roads at p as (neighbour, minutes), in stored order.
std::vector<std::pair<LocalPoint, int>> RoadsAt(const RoadGraph& graph, LocalPoint p) {
  // Slot k of NeighboursOf and of MinutesOf belongs to the same road, so the two are read side by
  // side. A point without roads gives an empty list.
  std::vector<std::pair<LocalPoint, int>> roads;
  for (size_t k = 0; k < graph.NeighboursOf(p).size(); ++k)
    roads.emplace_back(graph.NeighboursOf(p)[k], graph.MinutesOf(p)[k]);
  return roads;
}

using Roads = std::vector<std::pair<LocalPoint, int>>;

// Five Adds give two roads. The pair 2-5 comes with 9, 4 and 7, so the 4 must replace a larger
// time and then hold against one; 1-3 comes with 3 first and keeps it against 8. A road is stored
// at both of its ends but counted once.
TEST(RoadGraphBuilder, DuplicatesKeepTheSmallerTimeWhicheverComesFirst) {
  RoadGraphBuilder builder(6);
  builder.Add(2, 5, 9);
  builder.Add(5, 2, 4);  // the same pair the other way round
  builder.Add(2, 5, 7);
  builder.Add(1, 3, 3);
  builder.Add(3, 1, 8);
  const RoadGraph graph = builder.Finish();
  ASSERT_TRUE(IsValidRoadGraph(graph));
  EXPECT_EQ(graph.RoadCount(), 2u);
  EXPECT_EQ(RoadsAt(graph, 2), (Roads{{5, 4}}));
  EXPECT_EQ(RoadsAt(graph, 5), (Roads{{2, 4}}));
  EXPECT_EQ(RoadsAt(graph, 3), (Roads{{1, 3}}));
}

// Point numbers run from 1 to n, here 5, so 6 is the first one beyond. Add returns whether the
// ends were accepted, and a refused road leaves a valid graph without roads.
TEST(RoadGraphBuilder, EndsOutsideThePointsAreLeftOut) {
  struct Case {
    const char* Name;
    LocalPoint A, B;
    bool Entered;
  };
  const Case cases[] = {{"From 0", 0, 3, false},
                        {"To 0", 3, 0, false},
                        {"both 0", 0, 0, false},
                        {"To one above n", 3, 6, false},
                        {"From far above n", 65535, 1, false},
                        {"1 and n", 1, 5, true},
                        {"n and 1", 5, 1, true}};
  for (const Case& c : cases) {
    RoadGraphBuilder builder(5);
    EXPECT_EQ(builder.Add(c.A, c.B, 7), c.Entered) << c.Name;
    const RoadGraph graph = builder.Finish();
    EXPECT_TRUE(IsValidRoadGraph(graph)) << c.Name;
    EXPECT_EQ(graph.RoadCount(), c.Entered ? 1u : 0u) << c.Name;
  }
}

// The minutes equal the neighbour's number, so a sort that moved one list without the other would
// show. The order matters to the search's tie rule: a scan that stops at the first fitting road
// gets the highest-numbered neighbour.
TEST(RoadGraphBuilder, RoadsAreStoredHighestNeighbourFirst) {
  RoadGraphBuilder builder(8);
  for (LocalPoint q : {2_l, 7_l, 1_l, 8_l, 3_l}) builder.Add(4, q, static_cast<uint8_t>(q.Value()));
  builder.Add(6, 6, 1);  // to itself: accepted, never entered
  const RoadGraph graph = builder.Finish();
  ASSERT_TRUE(IsValidRoadGraph(graph));
  EXPECT_EQ(RoadsAt(graph, 4), (Roads{{8, 8}, {7, 7}, {3, 3}, {2, 2}, {1, 1}}));
  EXPECT_TRUE(RoadsAt(graph, 6).empty());
}

// The limit itself is accepted; one point more throws from the constructor, before any road is
// added. The Limit field tells this apart from a path that is too long, which throws the same
// type.
TEST(RoadGraphBuilder, RegionsOverTheTableAreRefused) {
  EXPECT_NO_THROW(RoadGraphBuilder{MaxRegionPoints});
  try {
    RoadGraphBuilder builder(MaxRegionPoints + 1);
    FAIL() << "7101 points accepted";
  } catch (const RoadLimitError& e) {
    EXPECT_EQ(e.Limit, RoadLimit::RegionPoints);
  }
}

TEST(BuildRoadGraph, TakesTheRoadFileWithItsSpeeds) {
  DosFixture f;
  f.WriteRoads(2, 4,
               {{1, 2, 100, 3, NoRoadName, 0, 0},   // 10 km at 60: 10 min
                {3, 2, 255, 5, NoRoadName, 0, 0},   // 25.5 km at 8: 191 min
                {2, 1, 50, 3, NoRoadName, 0, 0},    // the same pair, 5 min: kept
                {4, 5, 10, 3, NoRoadName, 0, 0},    // beyond the 4 points
                {4, 4, 10, 3, NoRoadName, 0, 0}});  // to itself
  const RoadGraph graph = BuildRoadGraph(f.State, 2);
  ASSERT_TRUE(IsValidRoadGraph(graph));
  EXPECT_EQ(graph.PointCount, 4);
  // Highest neighbour first, so 3 comes before 1. The road to 3 takes 25.5 * 60 / 8 = 191.25
  // minutes, cut to 191.
  EXPECT_EQ(RoadsAt(graph, 2), (Roads{{3, 191}, {1, 5}}));
  EXPECT_TRUE(RoadsAt(graph, 4).empty());
}

// All records but two are the same 1-2 road and merge into one. Index 10999 is the 11000th record
// and brings in point 3; point 4 hangs on the record after it and stays without a road.
TEST(BuildRoadGraph, RoutesOnlyTheFirst11000RoadRecords) {
  DosFixture f;
  std::vector<RoadRecord> roads(11001, RoadOfMinutes(1, 2, 5));
  roads[10999] = RoadOfMinutes(1, 3, 5);  // the last record read
  roads[11000] = RoadOfMinutes(1, 4, 5);  // the first one left
  f.WriteRoads(1, 4, roads);
  const RoadGraph graph = BuildRoadGraph(f.State, 1);
  EXPECT_EQ(RoadsAt(graph, 1), (Roads{{3, 5}, {2, 5}}));
  EXPECT_TRUE(RoadsAt(graph, 4).empty());
}

// RouteInOneRegion turns the builder's exception into Refused and leaves the route tables alone;
// the 7 is a mark that proves it.
TEST(BuildRoadGraph, RegionOver7100PointsIsRefusedAndTheRouteNotFound) {
  DosFixture f;
  f.WriteRoads(3, MaxRegionPoints + 1, {RoadOfMinutes(1, 2, 5)});
  EXPECT_THROW(BuildRoadGraph(f.State, 3), RoadLimitError);
  f.State.Route.RoutePointCount = 7;  // an earlier route
  EXPECT_EQ(RouteInOneRegion(f.State, 3, 1, 2), RegionRouteOutcome::Refused);
  EXPECT_EQ(f.State.Route.RoutePointCount, 7);

  f.WriteRoads(3, MaxRegionPoints, {RoadOfMinutes(1, MaxRegionPoints, 5)});
  EXPECT_EQ(RouteInOneRegion(f.State, 3, 1, MaxRegionPoints), RegionRouteOutcome::Found);
}

// With the road file gone the error names it; with both gone it names the point file, so that one
// is looked for first.
TEST(BuildRoadGraph, MissingFilesAreRunTimeErrorsNamingThem) {
  DosFixture f;
  f.WriteRoads(1, 3, {RoadOfMinutes(1, 2, 5)});
  std::filesystem::remove(f.Dir / "e_utak.dat");
  try {
    BuildRoadGraph(f.State, 1);
    FAIL() << "no error";
  } catch (const DosRunError& e) {
    EXPECT_EQ(e.Code, DosRunErrorCode::FileNotFound);
    EXPECT_EQ(e.File, "e_utak.dat");
    EXPECT_EQ(DosRunErrorExitCode(e), 2);
  }
  std::filesystem::remove(f.Dir / "e_pontok.dat");
  try {
    BuildRoadGraph(f.State, 1);
    FAIL() << "no error";
  } catch (const DosRunError& e) {
    EXPECT_EQ(e.File, "e_pontok.dat");
  }
}

// Just the number of point records counts here: the road to point 3 needs three of them, whatever
// they hold.
TEST(BuildRoadGraph, FindsFilesInAnyLetterCase) {
  DosFixture f;
  WriteRecordFile(f.Dir.Path(), "H1PONTOK.DAT", std::vector<PointRecord>(3));
  WriteRecordFile(f.Dir.Path(), "H1_Utak.Dat", std::vector<RoadRecord>{RoadOfMinutes(1, 3, 4)});
  EXPECT_EQ(RoadsAt(BuildRoadGraph(f.State, 2), 3), (Roads{{1, 4}}));
}

}  // namespace

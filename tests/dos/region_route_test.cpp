// The route inside one region: from a chosen settlement to its point, and the path into the
// route tables as one leg from the start to the destination.
#include "dos/core/region_route.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/datafiles/settlement_record.h"
#include "tests/dos/dos_fixture.h"
#include "tests/fixtures/point_numbers.h"
#include "tools/dataset/data_set_builder.h"

namespace {

// Region 2: A - P - B joined, C apart; the plain point P lies between A and B.
struct RegionFixture : DosFixture {
  LocalPoint A = 0, P = 0, B = 0, C = 0;
  RegionFixture() {
    DataSetBuilder set;
    RegionBuilder& r = set.Region(2);
    A = r.Settlement(10, 10, {{'H', "Abda"}});
    P = r.Point(15, 10);
    B = r.Settlement(20, 10, {{'H', "Bak"}});
    C = r.Settlement(90, 90, {{'H', "Cece"}});
    r.Road(B, P, 50, 2);  // 6 min
    r.Road(P, A, 60, 3);  // 6 min
    set.Write(Dir.Path());
  }
};

TEST(SettlementPoint, APointIndexBeyondThePointFileIsNotOnTheMap) {
  RegionFixture f;
  EXPECT_EQ(SettlementPoint(f.State, 2, 1), f.B);
  // Settlement 0's PointIndex set to the number of points (4), then to one below it.
  std::vector<SettlementRecord> settlements = ReadRecordFile<SettlementRecord>(f.Dir.Path(), "h1_telep.dat");
  settlements[0].PointIndex = 4;
  WriteRecordFile(f.Dir.Path(), "h1_telep.dat", settlements);
  EXPECT_EQ(SettlementPoint(f.State, 2, 0), std::nullopt);
  settlements[0].PointIndex = 3;
  WriteRecordFile(f.Dir.Path(), "h1_telep.dat", settlements);
  EXPECT_EQ(SettlementPoint(f.State, 2, 0), LocalPoint{4});
  EXPECT_THROW(SettlementPoint(f.State, 2, 3), DosRunError);  // beyond the settlement file
}

TEST(RouteInOneRegion, FillsOneLegFromStartToDestination) {
  RegionFixture f;
  ASSERT_EQ(RouteInOneRegion(f.State, 2, f.B, f.A), RegionRouteOutcome::Found);
  const RouteTables& route = f.State.Route;
  EXPECT_EQ(route.RoutePointCount, 3);
  EXPECT_EQ(std::vector<LocalPoint>(route.RoutePoints.begin() + 1, route.RoutePoints.begin() + 4),
            (std::vector<LocalPoint>{f.B, f.P, f.A}));
  EXPECT_EQ(route.LegCount, 1);
  EXPECT_EQ(route.LegRegions[1], 2);
  EXPECT_EQ(route.LegPointCounts[1], 3);
  EXPECT_EQ(f.State.CurrentRegion, 2);
  EXPECT_EQ(f.State.Search.TimeOf(f.A), 12);
}

TEST(RouteInOneRegion, NoRoadChainOrTheSamePointLeavesTheLastRoute) {
  RegionFixture f;
  ASSERT_EQ(RouteInOneRegion(f.State, 2, f.A, f.B), RegionRouteOutcome::Found);
  EXPECT_EQ(RouteInOneRegion(f.State, 2, f.A, f.C), RegionRouteOutcome::NotFound);
  EXPECT_EQ(RouteInOneRegion(f.State, 2, f.A, f.A), RegionRouteOutcome::NotFound);
  EXPECT_EQ(f.State.Route.RoutePointCount, 3);
  EXPECT_EQ(f.State.Route.RoutePoints[1], f.A);
}

TEST(RouteTables, LegsBeyondTheTablesAreRefused) {
  RouteTables route;
  const std::vector<LocalPoint> leg(200, 7);
  for (int k = 1; k <= 5; ++k) ASSERT_TRUE(AppendLeg(route, static_cast<uint8_t>(k), leg));
  EXPECT_FALSE(AppendLeg(route, 6, std::vector<LocalPoint>(1, 7)));  // 1001 points
  EXPECT_FALSE(AppendLeg(route, 6, {}));
  EXPECT_EQ(route.RoutePointCount, 1000);
  EXPECT_EQ(route.LegCount, 5);
  ClearRoute(route);
  for (int k = 1; k <= 6; ++k) ASSERT_TRUE(AppendLeg(route, 1, std::vector<LocalPoint>(2, 1)));
  EXPECT_FALSE(AppendLeg(route, 1, std::vector<LocalPoint>(2, 1)));  // a seventh leg
  EXPECT_EQ(route.LegCount, 6);
  EXPECT_EQ(route.RoutePointCount, 12);
}

}  // namespace

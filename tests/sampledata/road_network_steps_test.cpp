// Steps of the network generator on small networks: long roads split into sections of at most
// 25.5 km with their shape, and the choice of border crossings within ZOMADOS's 80.
#include <gtest/gtest.h>

#include "tools/sampledata/network_paths.h"
#include "tools/sampledata/region_crossings.h"
#include "tools/sampledata/road_shapes.h"

namespace {

TEST(RoadShapes, LongRoadsAreSplitIntoMeasuredSections) {
  struct Case {
    const char* name;
    double length;  // MapUnits
    uint8_t roadClass;
    size_t sections;
  } cases[] = {
      {"a short dirt road stays whole", 120, DirtRoad, 1},
      {"24 km of county road stay whole", 230, CountyRoad, 1},
      {"60 km of motorway in three sections", 600, Motorway, 3},
      {"100 km of national road in four or five", 1000, NationalRoad, 5},
  };
  for (const Case& c : cases) {
    RoadNetwork network;
    network.AddNode({{1000, 1000}, 1, NodeKind::Settlement, 0});
    network.AddNode({{1000 + c.length * 0.6, 1000 + c.length * 0.8}, 1, NodeKind::Settlement, 1});
    network.AddEdge(0, 1, c.roadClass, "E60");
    ShapeRoads(network);
    EXPECT_LE(network.Edges.size(), c.sections) << c.name;
    EXPECT_GE(network.Edges.size(), c.sections == 5 ? 4u : c.sections) << c.name;
    int total = 0;
    for (const NetEdge& e : network.Edges) {
      EXPECT_GE(e.Length, 1) << c.name;
      EXPECT_LE(e.Length, 255) << c.name;
      EXPECT_LE(e.Shape.size(), 50u) << c.name;
      EXPECT_EQ(e.Number, "E60") << c.name;
      total += e.Length;
    }
    // The drawn course is longer than the straight line, the length 5 % more again.
    EXPECT_GE(total, c.length * 1.05 - 1) << c.name;
    EXPECT_LE(total, c.length * 1.05 * 1.3) << c.name;
    for (size_t n = 2; n < network.Nodes.size(); ++n) EXPECT_EQ(network.Nodes[n].Kind, NodeKind::Plain) << c.name;
  }
}

// 120 parallel roads across the border of two regions of one country, three of them European
// roads: the European roads and the best of the rest become crossings, at most 80, the others
// go, and each region stays joined within itself.
TEST(RegionCrossings, AtMostEightyCrossingsAndEachRegionJoined) {
  RoadNetwork network;
  for (int i = 0; i < 120; ++i) {
    const double x = 1000 + 30.0 * i;  // 3 km apart along the border at y = 1000
    const int a = network.AddNode({{x, 950}, 1, NodeKind::Settlement, 2 * i});
    const int b = network.AddNode({{x, 1050}, 4, NodeKind::Settlement, 2 * i + 1});
    network.AddEdge(a, b, i % 40 == 0 ? EuropeanRoad : CountyRoad);
  }
  const RegionAt regionAt = [](MapPosition p) { return p.Y < 1000 ? 1 : 4; };
  MakeCrossings(network, regionAt);
  ASSERT_LE(network.Crossings.size(), MaxCrossings);
  size_t european = 0;
  for (const NetCrossing& c : network.Crossings) {
    const NetNode& a = network.Nodes[static_cast<size_t>(c.NodeA)];
    const NetNode& b = network.Nodes[static_cast<size_t>(c.NodeB)];
    EXPECT_NE(a.Region, b.Region);
    EXPECT_NEAR(a.Position.Y, 1000, 1) << "cut at the border";
    EXPECT_EQ(a.Position.X, b.Position.X);
    european += c.Class == EuropeanRoad;
  }
  EXPECT_EQ(european, 3u);
  EXPECT_GE(network.Crossings.size(), 10u) << "county roads 25 km apart along a 360 km border";
  for (const NetEdge& e : network.Edges)
    EXPECT_EQ(network.Nodes[static_cast<size_t>(e.A)].Region, network.Nodes[static_cast<size_t>(e.B)].Region);
  NodeComponents parts(network.Nodes.size());
  for (const NetEdge& e : network.Edges) parts.Join(e.A, e.B);
  for (size_t n = 0; n < network.Nodes.size(); ++n)
    EXPECT_EQ(parts.Find(static_cast<int>(n)), parts.Find(network.Nodes[n].Region == 1 ? 0 : 1)) << "node " << n;
}

// Between two countries only the known crossings are crossings: generated roads across the
// border go, whatever their class.
TEST(RegionCrossings, ABorderBetweenCountriesIsCrossedOnlyAtKnownCrossings) {
  RoadNetwork network;
  for (int i = 0; i < 10; ++i) {
    const int a = network.AddNode({{1000 + 30.0 * i, 950}, 1, NodeKind::Settlement, 2 * i});
    const int b = network.AddNode({{1000 + 30.0 * i, 1050}, 3, NodeKind::Settlement, 2 * i + 1});
    network.AddEdge(a, b, i == 0 ? Motorway : NationalRoad);
  }
  MakeCrossings(network, [](MapPosition p) { return p.Y < 1000 ? 1 : 3; });
  EXPECT_TRUE(network.Crossings.empty());
  for (const NetEdge& e : network.Edges)
    EXPECT_EQ(network.Nodes[static_cast<size_t>(e.A)].Region, network.Nodes[static_cast<size_t>(e.B)].Region);
}

}  // namespace

/*
 * Checks TMatrix, a road graph whose roads hang in two chains per point, one for roads stored from
 * it and one for roads stored to it. Each test adds roads with AddRoad, then looks at them through
 * the collectors, which append slots to the shared Neighbours list, or through AreAdjacent and
 * FindRoadShape. Because that list, Visited and Forward are members that calls read or change, the
 * tests reset or preset them where the result depends on it. Later tests cover refused roads,
 * rolling back to an earlier size, and the bitset of points.
 */
#include "engine/t_matrix.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/datafiles/data_error.h"
#include "engine/lang_texts.h"

namespace {

// The defaults give a road that enters the graph, since class 2 is accepted, and that is straight:
// with a shape count of 0 no shape points are needed. The name goes to AddRoad separately, so the
// record carries NoRoadName.
RoadRecord Road(GlobalPoint from, GlobalPoint to, uint8_t length = 5, uint8_t roadClass = 2, uint8_t shapeCount = 0,
                uint16_t firstShape = 0) {
  return {from, to, length, roadClass, NoRoadName, shapeCount, firstShape};
}

// The other ends of the roads at p, in the order the collector lists them.
std::vector<GlobalPoint> NeighboursOf(TMatrix& m, GlobalPoint p) {
  // The collectors append, so without this reset the slots of an earlier call would be returned
  // too. The slots stay filled afterwards, and several tests read their names and lengths from
  // there.
  m.Neighbours.Reset();
  m.CollectNeighbours(p);
  std::vector<GlobalPoint> points;
  // Slots are numbered from 1, so the loop runs up to and including Count.
  for (size_t i = 1; i <= m.Neighbours.Count(); ++i) points.push_back(m.Neighbours.Slot(i).Point);
  return points;
}

class TMatrixTest : public ::testing::Test {
 protected:
  // The language texts live outside the matrix and outlast a test, so each test starts from the
  // same language even after one that switched it.
  void SetUp() override { ApplyLanguageTexts(1); }
  TMatrix m;
};

TEST_F(TMatrixTest, NewGraphHoldsNoRoadsAndNoRoute) {
  EXPECT_EQ(m.EdgeCount(), 0u);
  EXPECT_TRUE(NeighboursOf(m, 1).empty());
  EXPECT_FALSE(m.AreAdjacent(1, 2));
  EXPECT_EQ(m.StartPoint, 0);
  EXPECT_EQ(m.EndPoint, 0);
  EXPECT_EQ(m.WaypointCount, 0);
  EXPECT_EQ(m.Mode, Shortest);
  EXPECT_FALSE(m.RouteValid);
  EXPECT_EQ(m.SearchRoot, NoNode);
}

// Lengths count tenths of a kilometre, so a stored 0 turns into 10. Each case gets its own pair of
// points, which leaves exactly one slot at p.
TEST_F(TMatrixTest, LengthZeroBecomesOneKilometreOthersStay) {
  const std::vector<std::pair<uint8_t, uint8_t>> cases = {{0, 10}, {1, 1}, {10, 10}, {255, 255}};
  GlobalPoint p = 1;
  for (const auto& [stored, expected] : cases) {
    m.AddRoad(Road(p, p + 1, stored), "");
    // Called only to fill the slots; the returned points are not needed.
    NeighboursOf(m, p);
    ASSERT_EQ(m.Neighbours.Count(), 1u);
    EXPECT_EQ(m.Neighbours.Slot(1).Length, expected) << "stored " << int(stored);
    EXPECT_EQ(m.Edge(m.FirstOutgoing(p)).Length, expected);
    p += 2;
  }
}

TEST_F(TMatrixTest, OnlyClassesZeroToFourAndTenEnter) {
  for (int c = 0; c <= 255; ++c) {
    const auto from = static_cast<GlobalPoint>(2 * c + 1);
    const auto to = static_cast<GlobalPoint>(2 * c + 2);
    m.AddRoad(Road(from, to, 5, static_cast<uint8_t>(c)), "");
    const bool enters = c <= 4 || c == 10;
    EXPECT_EQ(m.AreAdjacent(from, to), enters) << "class " << c;
    EXPECT_EQ(m.AreAdjacent(to, from), enters) << "class " << c;
    EXPECT_EQ(m.HasOutgoing(from), enters) << "class " << c;
    EXPECT_EQ(m.HasIncoming(to), enters) << "class " << c;
  }
  // Classes 0 to 4 and 10 make six. A road counts once, although it can be reached from both ends.
  EXPECT_EQ(m.EdgeCount(), 6u);
}

TEST_F(TMatrixTest, ParallelRoadsGiveTwoSlotsAtEitherEnd) {
  m.AddRoad(Road(1, 2, 5), "M1");
  m.AddRoad(Road(2, 1, 7), "M2");
  EXPECT_EQ(NeighboursOf(m, 1), (std::vector<GlobalPoint>{2, 2}));
  EXPECT_EQ(m.Neighbours.Slot(1).Name, "M1");  // outgoing first
  EXPECT_EQ(m.Neighbours.Slot(2).Name, "M2");
  // M2 is stored from 2 to 1, so here it is the outgoing one and comes first although it was added
  // later.
  EXPECT_EQ(NeighboursOf(m, 2), (std::vector<GlobalPoint>{1, 1}));
  EXPECT_EQ(m.Neighbours.Slot(1).Name, "M2");
  EXPECT_EQ(m.Neighbours.Slot(2).Name, "M1");
}

TEST_F(TMatrixTest, CollectorsListOutgoingThenIncomingInInsertionOrder) {
  m.AddRoad(Road(1, 2), "");
  m.AddRoad(Road(3, 1), "");
  m.AddRoad(Road(1, 4), "");
  m.AddRoad(Road(1, 1), "");  // a loop sits in both chains
  m.AddRoad(Road(5, 1), "");
  // Outgoing roads give 2, 4, 1 and incoming ones 3, 1, 5; the loop contributes a 1 to each half.
  EXPECT_EQ(NeighboursOf(m, 1), (std::vector<GlobalPoint>{2, 4, 1, 3, 1, 5}));

  // Point 1 itself stays unmarked, so its loop must still show up twice, once for each chain.
  m.Visited.Set(4);
  m.Visited.Set(5);
  m.Neighbours.Reset();
  m.CollectUnvisitedNeighbours(1);
  std::vector<std::pair<GlobalPoint, bool>> got;
  for (size_t i = 1; i <= m.Neighbours.Count(); ++i)
    got.emplace_back(m.Neighbours.Slot(i).Point, m.Neighbours.Slot(i).Reversed);
  EXPECT_EQ(got, (std::vector<std::pair<GlobalPoint, bool>>{{2, false}, {1, false}, {3, true}, {1, true}}));
}

TEST_F(TMatrixTest, CollectorsAppendAfterCount) {
  m.AddRoad(Road(1, 2), "");
  m.Neighbours.Reset();
  m.CollectNeighbours(1);
  m.CollectNeighbours(7);  // no roads: nothing appended, Count stays
  EXPECT_EQ(m.Neighbours.Count(), 1u);
  m.CollectUnvisitedNeighbours(7);
  EXPECT_EQ(m.Neighbours.Count(), 1u);
  m.CollectNeighbours(2);
  ASSERT_EQ(m.Neighbours.Count(), 2u);
  EXPECT_EQ(m.Neighbours.Slot(1).Point, 2);
  EXPECT_EQ(m.Neighbours.Slot(2).Point, 1);
}

TEST_F(TMatrixTest, FindRoadShapeEitherWayWithForward) {
  // Shape indexes count from 0: the road below takes two points from index 1, so {0, 0} must not
  // appear.
  const std::vector<ShapePointRecord> file = {{0, 0}, {10, 11}, {12, 13}};
  m.AddRoad(Road(1, 2, 5, 2, 2, 1), "", file);
  m.AddRoad(Road(3, 4), "");

  // Preset to the opposite of the expected value, so that a call that left it untouched would be
  // noticed.
  m.Forward = false;
  const ShapeList ab = m.FindRoadShape(1, 2);
  EXPECT_TRUE(m.Forward);
  ASSERT_EQ(ab.size(), 2u);
  EXPECT_EQ(ab[0], (ShapePointRecord{10, 11}));
  EXPECT_EQ(ab[1], (ShapePointRecord{12, 13}));
  const ShapeList ba = m.FindRoadShape(2, 1);
  EXPECT_FALSE(m.Forward);
  // Both directions return the same stored points in the same order; only Forward tells the caller
  // to walk them backwards.
  EXPECT_EQ(ba.data(), ab.data());
  EXPECT_EQ(ba.size(), 2u);

  // A straight road gives an empty list but still sets Forward; no road leaves it alone.
  EXPECT_TRUE(m.FindRoadShape(4, 3).empty());
  EXPECT_FALSE(m.Forward);
  // Both starting values are tried, because a call that wrote a fixed value would pass with one of
  // them.
  for (bool before : {false, true}) {
    m.Forward = before;
    EXPECT_TRUE(m.FindRoadShape(1, 3).empty());
    EXPECT_EQ(m.Forward, before);
  }
}

TEST_F(TMatrixTest, FindRoadShapePrefersTheRoadStoredFromTheFirstPoint) {
  const std::vector<ShapePointRecord> file = {{1, 1}, {2, 2}};
  m.AddRoad(Road(2, 1, 5, 2, 1, 0), "", file);
  // Added second, yet it must win for 1 to 2, so the stored direction counts and not the order of
  // adding.
  m.AddRoad(Road(1, 2, 5, 2, 1, 1), "", file);
  ASSERT_EQ(m.FindRoadShape(1, 2).size(), 1u);
  EXPECT_EQ(m.FindRoadShape(1, 2)[0], (ShapePointRecord{2, 2}));
  EXPECT_TRUE(m.Forward);
  EXPECT_EQ(m.FindRoadShape(2, 1)[0], (ShapePointRecord{1, 1}));
  EXPECT_TRUE(m.Forward);
}

TEST_F(TMatrixTest, RoadWithMoreThanAHundredShapePointsKeepsThemAll) {
  std::vector<ShapePointRecord> file;
  // 255 is the most a uint8_t shape count can hold. The last point has i = 254 and so 1000 - 254 =
  // 746.
  for (uint16_t i = 0; i < 255; ++i) file.push_back({i, static_cast<MapUnit>(1000 - i)});
  m.AddRoad(Road(1, 2, 5, 2, 255, 0), "", file);
  const ShapeList shape = m.FindRoadShape(1, 2);
  ASSERT_EQ(shape.size(), 255u);
  EXPECT_EQ(shape[254], (ShapePointRecord{254, 746}));
}

TEST_F(TMatrixTest, BadRoadIsRefusedAndAddsNothing) {
  // With two points in the file, two from index 1 would need index 2, and index 2 is itself
  // already past the end.
  const std::vector<ShapePointRecord> file = {{1, 1}, {2, 2}};
  const std::vector<std::pair<const char*, RoadRecord>> cases = {
      {"shape points run past the file", Road(1, 2, 5, 2, 2, 1)},
      {"first shape point past the file", Road(1, 2, 5, 2, 1, 2)},
      {"To beyond the point table", Road(1, 31100, 5, 2)},
      {"From beyond the point table", Road(65535, 1, 5, 2)},
  };
  for (const auto& [name, road] : cases) {
    EXPECT_THROW(m.AddRoad(road, "", file), DataError) << name;
    // The cases share one matrix, so a road left half added by one of them would also disturb the
    // checks of the next.
    EXPECT_EQ(m.EdgeCount(), 0u) << name;
    EXPECT_FALSE(m.AreAdjacent(1, 2)) << name;
    EXPECT_FALSE(m.HasIncoming(1)) << name;
  }
  m.AddRoad(Road(31099, 1), "");  // the highest point number
  EXPECT_TRUE(m.AreAdjacent(1, 31099));
}

// One road and the name expected in its slot; Edge is the label printed when the case fails.
struct NameCase {
  const char* Edge;
  int UiLanguage;
  uint8_t RoadClass;
  std::string Given, Expected;  // code page 1250
};

TEST_F(TMatrixTest, UnnamedRoadsTakeTheirClassNameWhenCollected) {
  const std::vector<NameCase> cases = {
      {"Slovak county road keeps its empty name", 3, 1, "", ""},
      {"Hungarian in-settlement default cut to 5", 1, 10, "", "Telep"},
      {"Hungarian dirt road", 1, 0, "", "F\xF6ld"},
      {"Hungarian county road", 1, 1, "", "Megy."},
      {"German in-settlement", 2, 10, "", "Ort"},
      {"Romanian county road", 0, 1, "", "Jud."},
      {"national road has no default", 1, 2, "", ""},
      {"motorway has no default", 1, 4, "", ""},
      {"a road number wins", 1, 1, "DJ107", "DJ107"},
      {"a road number keeps 5 characters", 1, 2, "ABCDEFG", "ABCDE"},
  };
  GlobalPoint p = 1;
  for (const NameCase& c : cases) {
    ApplyLanguageTexts(1);  // the default is taken when collecting, not when adding
    m.AddRoad(Road(p, p + 1, 5, c.RoadClass), c.Given);
    ApplyLanguageTexts(c.UiLanguage);
    NeighboursOf(m, p);
    ASSERT_EQ(m.Neighbours.Count(), 1u) << c.Edge;
    EXPECT_EQ(m.Neighbours.Slot(1).Name, c.Expected) << c.Edge;
    // The stored road keeps the given text, cut to five characters, and never the class name: an
    // empty name stays empty here even when the slot shows "Telep".
    EXPECT_EQ(m.Edge(m.FirstOutgoing(p)).NameText(), c.Given.substr(0, 5)) << c.Edge;
    p += 2;
  }
}

TEST_F(TMatrixTest, AreAdjacentIsSymmetric) {
  m.AddRoad(Road(1, 2), "");
  m.AddRoad(Road(3, 3), "");
  m.AddRoad(Road(4, 5, 5, 7), "");  // class 7 never enters
  // {2, 2} shows that having a road does not make a point adjacent to itself; only a loop does, as
  // at 3.
  const std::vector<std::tuple<GlobalPoint, GlobalPoint, bool>> cases = {{1, 2, true},  {1, 3, false}, {3, 3, true},
                                                                         {4, 5, false}, {2, 2, false}, {0, 1, false}};
  for (const auto& [a, b, joined] : cases) {
    EXPECT_EQ(m.AreAdjacent(a, b), joined) << a << "-" << b;
    EXPECT_EQ(m.AreAdjacent(b, a), joined) << b << "-" << a;
  }
}

TEST_F(TMatrixTest, PointWithMoreThanThirtyRoadsKeepsAll) {
  // Even q are stored from 1 and odd q to 1, twenty of each, so indexes 0 to 19 hold 2 to 40 and
  // indexes 20 to 39 hold 3 to 41.
  for (GlobalPoint q = 2; q <= 41; ++q) m.AddRoad(q % 2 ? Road(q, 1) : Road(1, q), "");
  const auto neighbours = NeighboursOf(m, 1);
  ASSERT_EQ(neighbours.size(), 40u);
  EXPECT_EQ(neighbours.front(), 2);  // outgoing (even) ones first
  EXPECT_EQ(neighbours[19], 40);
  EXPECT_EQ(neighbours[20], 3);
  EXPECT_EQ(neighbours.back(), 41);
  EXPECT_TRUE(m.AreAdjacent(41, 1));
  EXPECT_TRUE(m.AreAdjacent(1, 41));
  m.Neighbours.Reset();
  m.CollectUnvisitedNeighbours(1);
  EXPECT_EQ(m.Neighbours.Count(), 40u);
}

TEST_F(TMatrixTest, RollBackRestoresChainsSoLaterRoadsChainCorrectly) {
  const std::vector<ShapePointRecord> file = {{1, 1}, {2, 2}, {3, 3}};
  m.AddRoad(Road(1, 2, 5, 2, 1, 0), "", file);
  m.AddRoad(Road(3, 1), "");
  // Marks the state with two roads; rolling back to it must drop the four roads added next and
  // unhook them from the chains of points 1 and 2.
  const TMatrix::Size before = m.CurrentSize();

  // Roads that extend existing chains, start new ones and loop.
  m.AddRoad(Road(1, 4, 5, 2, 2, 1), "", file);
  m.AddRoad(Road(5, 1), "");
  m.AddRoad(Road(2, 2), "");
  m.AddRoad(Road(6, 7), "");
  m.RollBackTo(before);

  EXPECT_EQ(m.EdgeCount(), 2u);
  EXPECT_EQ(NeighboursOf(m, 1), (std::vector<GlobalPoint>{2, 3}));
  EXPECT_EQ(NeighboursOf(m, 2), (std::vector<GlobalPoint>{1}));
  EXPECT_FALSE(m.HasOutgoing(5));
  EXPECT_FALSE(m.HasIncoming(4));
  EXPECT_FALSE(m.AreAdjacent(6, 7));
  EXPECT_EQ(m.FindRoadShape(1, 2)[0], (ShapePointRecord{1, 1}));

  // New roads must attach behind the surviving ones. A chain end still pointing at a dropped road
  // would lose them or bring the old ones back.
  m.AddRoad(Road(1, 8, 5, 2, 1, 2), "", file);
  m.AddRoad(Road(9, 1), "");
  m.AddRoad(Road(2, 1), "");
  // Outgoing 2 and 8, then incoming 3, 9 and 2: the kept road leads each half.
  EXPECT_EQ(NeighboursOf(m, 1), (std::vector<GlobalPoint>{2, 8, 3, 9, 2}));
  EXPECT_EQ(NeighboursOf(m, 2), (std::vector<GlobalPoint>{1, 1}));
  ASSERT_EQ(m.FindRoadShape(8, 1).size(), 1u);
  EXPECT_EQ(m.FindRoadShape(8, 1)[0], (ShapePointRecord{3, 3}));
  EXPECT_FALSE(m.Forward);

  m.RollBackTo({0, 0});
  EXPECT_EQ(m.EdgeCount(), 0u);
  EXPECT_TRUE(NeighboursOf(m, 1).empty());
  EXPECT_TRUE(NeighboursOf(m, 2).empty());
}

TEST(PointBitsetTest, BitsAreIndependentAndOutOfRangeIsIgnored) {
  PointBitset bits;
  // The values sit on both sides of byte and 64-bit word boundaries, and 31099 is the highest
  // point number.
  for (uint32_t p : {0u, 7u, 8u, 63u, 64u, 31099u}) bits.Set(p);
  bits.Set(31100);
  for (uint32_t p : {0u, 7u, 8u, 63u, 64u, 31099u}) EXPECT_TRUE(bits.Test(p)) << p;
  // Direct neighbours of the set bits catch a wrong shift or mask; 31100 must read false even
  // though Set was called with it.
  for (uint32_t p : {1u, 6u, 9u, 62u, 65u, 31098u, 31100u, 65535u}) EXPECT_FALSE(bits.Test(p)) << p;
  bits.Clear();
  EXPECT_FALSE(bits.Test(0));
  EXPECT_FALSE(bits.Test(31099));
}

}  // namespace

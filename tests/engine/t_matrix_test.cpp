/*
 * Builds small road graphs by hand and reads them back through the neighbour collectors, the
 * adjacency test and the shape lookup. AddRoad stores a road once and links it into the outgoing
 * chain of its first point and the incoming chain of its second; the collectors walk the outgoing
 * chain, then the incoming one. They append to the graph's own Neighbours list, whose slots count
 * from 1, so it has to be reset before a fresh collection. RollBackTo returns the graph to a size
 * taken earlier, and later roads must chain on correctly from there.
 */
#include "engine/t_matrix.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/datafiles/data_error.h"
#include "engine/lang_texts.h"
#include "tests/fixtures/point_numbers.h"

namespace {

// A road between two global points, and its record.
struct TestRoad {
  // AddRoad is given the global ends separately, so the local points inside Record stay at their
  // default values.
  GlobalPoint From, To;
  RoadRecord Record;
};
// The defaults make a straight road of class 2, a class that enters the graph and has no default
// name. firstShape counts from 0 into the shape file: a count of 2 with first 1 takes the second
// and third points.
TestRoad Road(GlobalPoint from, GlobalPoint to, uint8_t length = 5, uint8_t roadClass = 2, uint8_t shapeCount = 0,
              uint16_t firstShape = 0) {
  return {from, to, {LocalPoint{}, LocalPoint{}, length, roadClass, NoRoadName, shapeCount, firstShape}};
}
// The empty shape file suits straight roads only, since a road whose shape points lie past the end
// of the file is refused.
void Add(TMatrix& m, const TestRoad& road, std::string_view name, std::span<const ShapePointRecord> shapeFile = {}) {
  m.AddRoad(road.From, road.To, road.Record, name, shapeFile);
}

// The other ends of the roads at p, in the order the collector lists them.
std::vector<GlobalPoint> NeighboursOf(TMatrix& m, GlobalPoint p) {
  // Without the reset the list would still hold the slots of an earlier collection. The slots stay
  // in m.Neighbours after the return, and callers go on to check names and lengths there.
  m.Neighbours.Reset();
  m.CollectNeighbours(p);
  std::vector<GlobalPoint> points;
  for (size_t i = 1; i <= m.Neighbours.Count(); ++i) points.push_back(m.Neighbours.Slot(i).Point);
  return points;
}

class TMatrixTest : public ::testing::Test {
 protected:
  // Default road names depend on the language texts, which outlive a single test, so each test
  // starts from language 1 again.
  void SetUp() override { ApplyLanguageTexts(1); }
  TMatrix m;
};

TEST_F(TMatrixTest, NewGraphHoldsNoRoadsAndNoRoute) {
  EXPECT_EQ(m.EdgeCount(), 0u);
  EXPECT_TRUE(NeighboursOf(m, 1_g).empty());
  EXPECT_FALSE(m.AreAdjacent(1_g, 2_g));
  EXPECT_EQ(m.StartPoint, 0_g);
  EXPECT_EQ(m.EndPoint, 0_g);
  EXPECT_EQ(m.WaypointCount, 0);
  EXPECT_EQ(m.Mode, Shortest);
  EXPECT_FALSE(m.RouteValid);
  EXPECT_EQ(m.SearchRoot, NoNode);
}

// Length 0 is replaced by 10, which the test name calls one kilometre, so one unit is 100 metres.
// The stored edge shows the 10 as well, so the replacement is made on entry and not while
// collecting.
TEST_F(TMatrixTest, LengthZeroBecomesOneKilometreOthersStay) {
  const std::vector<std::pair<uint8_t, uint8_t>> cases = {{0, 10}, {1, 1}, {10, 10}, {255, 255}};
  uint16_t p = 1;
  for (const auto& [stored, expected] : cases) {
    Add(m, Road(GlobalPoint(p), GlobalPoint(p + 1), stored), "");
    NeighboursOf(m, GlobalPoint(p));
    ASSERT_EQ(m.Neighbours.Count(), 1u);
    EXPECT_EQ(m.Neighbours.Slot(1).Length, expected) << "stored " << int(stored);
    EXPECT_EQ(m.Edge(m.FirstOutgoing(GlobalPoint(p))).Length, expected);
    // Every case gets a pair of points to itself, 1-2, then 3-4 and so on, which keeps the count
    // at one neighbour.
    p += 2;
  }
}

// Tries all 256 values of the class byte. A class that does not enter is skipped without an
// exception, unlike a road with bad points or shapes.
TEST_F(TMatrixTest, OnlyClassesZeroToFourAndTenEnter) {
  for (int c = 0; c <= 255; ++c) {
    const auto from = GlobalPoint(static_cast<uint16_t>(2 * c + 1));
    const auto to = GlobalPoint(static_cast<uint16_t>(2 * c + 2));
    Add(m, Road(from, to, 5, static_cast<uint8_t>(c)), "");
    const bool enters = c <= 4 || c == 10;
    EXPECT_EQ(m.AreAdjacent(from, to), enters) << "class " << c;
    EXPECT_EQ(m.AreAdjacent(to, from), enters) << "class " << c;
    EXPECT_EQ(m.HasOutgoing(from), enters) << "class " << c;
    EXPECT_EQ(m.HasIncoming(to), enters) << "class " << c;
  }
  EXPECT_EQ(m.EdgeCount(), 6u);
}

// Roads joining the same two points are not merged. M1 is outgoing at point 1 and incoming at
// point 2, so the two names change places between the ends.
TEST_F(TMatrixTest, ParallelRoadsGiveTwoSlotsAtEitherEnd) {
  Add(m, Road(1_g, 2_g, 5), "M1");
  Add(m, Road(2_g, 1_g, 7), "M2");
  EXPECT_EQ(NeighboursOf(m, 1_g), (std::vector<GlobalPoint>{2_g, 2_g}));
  EXPECT_EQ(m.Neighbours.Slot(1).Name, "M1");  // outgoing first
  EXPECT_EQ(m.Neighbours.Slot(2).Name, "M2");
  EXPECT_EQ(NeighboursOf(m, 2_g), (std::vector<GlobalPoint>{1_g, 1_g}));
  EXPECT_EQ(m.Neighbours.Slot(1).Name, "M2");
  EXPECT_EQ(m.Neighbours.Slot(2).Name, "M1");
}

TEST_F(TMatrixTest, CollectorsListOutgoingThenIncomingInInsertionOrder) {
  Add(m, Road(1_g, 2_g), "");
  Add(m, Road(3_g, 1_g), "");
  Add(m, Road(1_g, 4_g), "");
  Add(m, Road(1_g, 1_g), "");  // a loop sits in both chains
  Add(m, Road(5_g, 1_g), "");
  // Five roads give six slots: outgoing 2, 4 and the loop to 1, then incoming 3, the loop again
  // and 5.
  EXPECT_EQ(NeighboursOf(m, 1_g), (std::vector<GlobalPoint>{2_g, 4_g, 1_g, 3_g, 1_g, 5_g}));

  // Marking 4 and 5 removes one outgoing and one incoming slot. Point 1 is not marked, so its loop
  // is still listed twice. Reversed is true for the slots from the incoming chain.
  m.Visited.Set(4_g);
  m.Visited.Set(5_g);
  m.Neighbours.Reset();
  m.CollectUnvisitedNeighbours(1_g);
  std::vector<std::pair<GlobalPoint, bool>> got;
  for (size_t i = 1; i <= m.Neighbours.Count(); ++i)
    got.emplace_back(m.Neighbours.Slot(i).Point, m.Neighbours.Slot(i).Reversed);
  EXPECT_EQ(got, (std::vector<std::pair<GlobalPoint, bool>>{{2_g, false}, {1_g, false}, {3_g, true}, {1_g, true}}));
}

// Appending lets a caller gather the neighbours of several points in one list without disturbing
// the earlier slots.
TEST_F(TMatrixTest, CollectorsAppendAfterCount) {
  Add(m, Road(1_g, 2_g), "");
  m.Neighbours.Reset();
  m.CollectNeighbours(1_g);
  m.CollectNeighbours(7_g);  // no roads: nothing appended, Count stays
  EXPECT_EQ(m.Neighbours.Count(), 1u);
  m.CollectUnvisitedNeighbours(7_g);
  EXPECT_EQ(m.Neighbours.Count(), 1u);
  m.CollectNeighbours(2_g);
  ASSERT_EQ(m.Neighbours.Count(), 2u);
  EXPECT_EQ(m.Neighbours.Slot(1).Point, 2_g);
  EXPECT_EQ(m.Neighbours.Slot(2).Point, 1_g);
}

TEST_F(TMatrixTest, FindRoadShapeEitherWayWithForward) {
  const std::vector<ShapePointRecord> file = {{0, 0}, {10, 11}, {12, 13}};
  Add(m, Road(1_g, 2_g, 5, 2, 2, 1), "", file);
  Add(m, Road(3_g, 4_g), "");

  // Set to the opposite of the expected result, so the lookup has to write the flag.
  m.Forward = false;
  const ShapeList ab = m.FindRoadShape(1_g, 2_g);
  EXPECT_TRUE(m.Forward);
  ASSERT_EQ(ab.size(), 2u);
  EXPECT_EQ(ab[0], (ShapePointRecord{10, 11}));
  EXPECT_EQ(ab[1], (ShapePointRecord{12, 13}));
  const ShapeList ba = m.FindRoadShape(2_g, 1_g);
  EXPECT_FALSE(m.Forward);
  // The lookup from the other end returns the same stored points in the same order, not a reversed
  // copy. The caller must look at Forward to know which way to walk them.
  EXPECT_EQ(ba.data(), ab.data());
  EXPECT_EQ(ba.size(), 2u);

  // A straight road gives an empty list but still sets Forward; no road leaves it alone.
  EXPECT_TRUE(m.FindRoadShape(4_g, 3_g).empty());
  EXPECT_FALSE(m.Forward);
  // An empty list alone does not tell a straight road from a missing one. Both starting values are
  // tried to show that the flag is left as it was.
  for (bool before : {false, true}) {
    m.Forward = before;
    EXPECT_TRUE(m.FindRoadShape(1_g, 3_g).empty());
    EXPECT_EQ(m.Forward, before);
  }
}

// The road from 2 to 1 is added first, yet a query from 1 to 2 picks the one stored in that
// direction. The differing shape points show which road was found.
TEST_F(TMatrixTest, FindRoadShapePrefersTheRoadStoredFromTheFirstPoint) {
  const std::vector<ShapePointRecord> file = {{1, 1}, {2, 2}};
  Add(m, Road(2_g, 1_g, 5, 2, 1, 0), "", file);
  Add(m, Road(1_g, 2_g, 5, 2, 1, 1), "", file);
  ASSERT_EQ(m.FindRoadShape(1_g, 2_g).size(), 1u);
  EXPECT_EQ(m.FindRoadShape(1_g, 2_g)[0], (ShapePointRecord{2, 2}));
  EXPECT_TRUE(m.Forward);
  EXPECT_EQ(m.FindRoadShape(2_g, 1_g)[0], (ShapePointRecord{1, 1}));
  EXPECT_TRUE(m.Forward);
}

TEST_F(TMatrixTest, RoadWithMoreThanAHundredShapePointsKeepsThemAll) {
  std::vector<ShapePointRecord> file;
  // 255 is the most a one-byte shape count can hold. The last point is {254, 1000 - 254}, that is
  // {254, 746}.
  for (uint16_t i = 0; i < 255; ++i) file.push_back({i, static_cast<MapUnit>(1000 - i)});
  Add(m, Road(1_g, 2_g, 5, 2, 255, 0), "", file);
  const ShapeList shape = m.FindRoadShape(1_g, 2_g);
  ASSERT_EQ(shape.size(), 255u);
  EXPECT_EQ(shape[254], (ShapePointRecord{254, 746}));
}

// The shape cases both need three points from a file of two: 1 + 2 in the first, 2 + 1 in the
// second. Point numbers end at 31099.
TEST_F(TMatrixTest, BadRoadIsRefusedAndAddsNothing) {
  const std::vector<ShapePointRecord> file = {{1, 1}, {2, 2}};
  const std::vector<std::pair<const char*, TestRoad>> cases = {
      {"shape points run past the file", Road(1_g, 2_g, 5, 2, 2, 1)},
      {"first shape point past the file", Road(1_g, 2_g, 5, 2, 1, 2)},
      {"To beyond the point table", Road(1_g, 31100_g, 5, 2)},
      {"From beyond the point table", Road(65535_g, 1_g, 5, 2)},
  };
  for (const auto& [name, road] : cases) {
    EXPECT_THROW(Add(m, road, "", file), DataError) << name;
    // The graph is shared by the cases, so the checks must run before any chain or count is
    // touched; a trace of one refused road would show here.
    EXPECT_EQ(m.EdgeCount(), 0u) << name;
    EXPECT_FALSE(m.AreAdjacent(1_g, 2_g)) << name;
    EXPECT_FALSE(m.HasIncoming(1_g)) << name;
  }
  Add(m, Road(31099_g, 1_g), "");  // the highest point number
  EXPECT_TRUE(m.AreAdjacent(1_g, 31099_g));
}

struct NameCase {
  const char* Edge;
  int UiLanguage;
  uint8_t RoadClass;
  // Names are cut to five bytes, given and default ones alike.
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
  uint16_t p = 1;
  for (const NameCase& c : cases) {
    ApplyLanguageTexts(1);  // the default is taken when collecting, not when adding
    Add(m, Road(GlobalPoint(p), GlobalPoint(p + 1), 5, c.RoadClass), c.Given);
    ApplyLanguageTexts(c.UiLanguage);
    NeighboursOf(m, GlobalPoint(p));
    ASSERT_EQ(m.Neighbours.Count(), 1u) << c.Edge;
    EXPECT_EQ(m.Neighbours.Slot(1).Name, c.Expected) << c.Edge;
    // The edge keeps the given name, cut to five characters, and stays empty for an unnamed road.
    // The class name appears only in the collected slot.
    EXPECT_EQ(m.Edge(m.FirstOutgoing(GlobalPoint(p))).NameText(), c.Given.substr(0, 5)) << c.Edge;
    p += 2;
  }
}

TEST_F(TMatrixTest, AreAdjacentIsSymmetric) {
  Add(m, Road(1_g, 2_g), "");
  Add(m, Road(3_g, 3_g), "");
  Add(m, Road(4_g, 5_g, 5, 7), "");  // class 7 never enters
  // A point is adjacent to itself only through a loop: 3 has one, 2 does not.
  const std::vector<std::tuple<GlobalPoint, GlobalPoint, bool>> cases = {
      {1_g, 2_g, true}, {1_g, 3_g, false}, {3_g, 3_g, true}, {4_g, 5_g, false}, {2_g, 2_g, false}, {0_g, 1_g, false}};
  for (const auto& [a, b, joined] : cases) {
    EXPECT_EQ(m.AreAdjacent(a, b), joined) << a << "-" << b;
    EXPECT_EQ(m.AreAdjacent(b, a), joined) << b << "-" << a;
  }
}

TEST_F(TMatrixTest, PointWithMoreThanThirtyRoadsKeepsAll) {
  // Points 2 to 41 give 40 roads. The 20 even ones are outgoing and fill indexes 0 to 19; the 20
  // odd ones are incoming and fill 20 to 39.
  for (GlobalPoint q{2}; q <= 41_g; ++q) Add(m, q.Value() % 2 ? Road(q, 1_g) : Road(1_g, q), "");
  const auto neighbours = NeighboursOf(m, 1_g);
  ASSERT_EQ(neighbours.size(), 40u);
  EXPECT_EQ(neighbours.front(), 2_g);  // outgoing (even) ones first
  EXPECT_EQ(neighbours[19], 40_g);
  EXPECT_EQ(neighbours[20], 3_g);
  EXPECT_EQ(neighbours.back(), 41_g);
  EXPECT_TRUE(m.AreAdjacent(41_g, 1_g));
  EXPECT_TRUE(m.AreAdjacent(1_g, 41_g));
  m.Neighbours.Reset();
  m.CollectUnvisitedNeighbours(1_g);
  EXPECT_EQ(m.Neighbours.Count(), 40u);
}

TEST_F(TMatrixTest, RollBackRestoresChainsSoLaterRoadsChainCorrectly) {
  const std::vector<ShapePointRecord> file = {{1, 1}, {2, 2}, {3, 3}};
  Add(m, Road(1_g, 2_g, 5, 2, 1, 0), "", file);
  Add(m, Road(3_g, 1_g), "");
  // Taken after two roads. A later rollback to it has to undo the links in the chains too, not
  // just lower the edge count.
  const TMatrix::Size before = m.CurrentSize();

  // Roads that extend existing chains, start new ones and loop.
  Add(m, Road(1_g, 4_g, 5, 2, 2, 1), "", file);
  Add(m, Road(5_g, 1_g), "");
  Add(m, Road(2_g, 2_g), "");
  Add(m, Road(6_g, 7_g), "");
  m.RollBackTo(before);

  EXPECT_EQ(m.CheckGraph(), std::nullopt);
  EXPECT_EQ(m.EdgeCount(), 2u);
  EXPECT_EQ(NeighboursOf(m, 1_g), (std::vector<GlobalPoint>{2_g, 3_g}));
  EXPECT_EQ(NeighboursOf(m, 2_g), (std::vector<GlobalPoint>{1_g}));
  EXPECT_FALSE(m.HasOutgoing(5_g));
  EXPECT_FALSE(m.HasIncoming(4_g));
  EXPECT_FALSE(m.AreAdjacent(6_g, 7_g));
  EXPECT_EQ(m.FindRoadShape(1_g, 2_g)[0], (ShapePointRecord{1, 1}));

  // If a chain still ended at a removed edge, these roads would be linked behind it and be lost or
  // listed wrongly. At point 1 the outgoing chain must give 2, 8 and the incoming one 3, 9, 2.
  Add(m, Road(1_g, 8_g, 5, 2, 1, 2), "", file);
  Add(m, Road(9_g, 1_g), "");
  Add(m, Road(2_g, 1_g), "");
  EXPECT_EQ(NeighboursOf(m, 1_g), (std::vector<GlobalPoint>{2_g, 8_g, 3_g, 9_g, 2_g}));
  EXPECT_EQ(NeighboursOf(m, 2_g), (std::vector<GlobalPoint>{1_g, 1_g}));
  ASSERT_EQ(m.FindRoadShape(8_g, 1_g).size(), 1u);
  // The road to 8 took index 2 of the file. Getting {3, 3} shows that its stored shape does not
  // mix with points left from the removed road to 4.
  EXPECT_EQ(m.FindRoadShape(8_g, 1_g)[0], (ShapePointRecord{3, 3}));
  EXPECT_FALSE(m.Forward);

  EXPECT_EQ(m.CheckGraph(), std::nullopt);

  // Size zero empties the graph completely, chains included.
  m.RollBackTo({0, 0});
  EXPECT_EQ(m.CheckGraph(), std::nullopt);
  EXPECT_EQ(m.EdgeCount(), 0u);
  EXPECT_TRUE(NeighboursOf(m, 1_g).empty());
  EXPECT_TRUE(NeighboursOf(m, 2_g).empty());
}

TEST(PointBitsetTest, BitsAreIndependentAndOutOfRangeIsIgnored) {
  PointBitset bits;
  // The points lie on both sides of multiples of 8 and 64, where a mistake in choosing the byte or
  // word would set or read a neighbouring bit.
  for (GlobalPoint p : {0_g, 7_g, 8_g, 63_g, 64_g, 31099_g}) bits.Set(p);
  // One past the highest point number: setting it does nothing, and testing it below gives false.
  bits.Set(31100_g);
  for (GlobalPoint p : {0_g, 7_g, 8_g, 63_g, 64_g, 31099_g}) EXPECT_TRUE(bits.Test(p)) << p;
  for (GlobalPoint p : {1_g, 6_g, 9_g, 62_g, 65_g, 31098_g, 31100_g, 65535_g}) EXPECT_FALSE(bits.Test(p)) << p;
  bits.Clear();
  EXPECT_FALSE(bits.Test(0_g));
  EXPECT_FALSE(bits.Test(31099_g));
}

}  // namespace

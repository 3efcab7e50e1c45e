// The label-correcting route search on small graphs given as road lists, one road a line:
//   "A B 15 2 M1"   from A to B, 1.5 km, class 2 (national), road number M1
// Letters name points (A = 1, B = 2, ...); the class defaults to 2 and the number to none.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/datafiles/record_limits.h"
#include "engine/engine_window.h"
#include "engine/lang_texts.h"
#include "engine/map_point.h"
#include "engine/route_services.h"
#include "engine/t_beallitas.h"
#include "engine/t_matrix.h"
#include "tests/fixtures/point_numbers.h"

namespace {

GlobalPoint P(char letter) { return static_cast<GlobalPoint>(letter - 'A' + 1); }

class RouteSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ApplyLanguageTexts(1);
    settings.SetDefaults();
    for (size_t i = 0; i < points.size(); ++i) points[i] = {static_cast<MapUnit>(10 * i), 5, 3, ""};
    Reset();
  }

  // An empty graph for the next case of a table.
  void Reset() {
    m = TMatrix();
    m.PointTable = &points;
    m.Display = &display;
    m.Messages = &messages;
    m.Window = &window;
    display = {};
    messages.Shown.clear();
  }

  void Roads(std::string_view text) {
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
      std::istringstream fields(line);
      char from = 0, to = 0;
      int length = 0, roadClass = 2;
      std::string number;
      if (!(fields >> from >> to >> length)) continue;
      fields >> roadClass >> number;
      m.AddRoad(
          P(from), P(to),
          {LocalPoint{}, LocalPoint{}, static_cast<uint8_t>(length), static_cast<uint8_t>(roadClass), NoRoadName, 0, 0},
          number);
    }
  }

  bool Search(char from, char to) { return m.SearchLeg(P(from), P(to), settings); }
  const SearchNode& Label(char p) const { return m.NodeOfPoint(P(p)); }

  // The letters of the way the labels give to p, from the leg's start.
  std::string Way(char p) const {
    std::string way;
    for (uint32_t n = m.NodeOf[P(p)]; n != NoNode; n = m.Nodes[n].Pred)
      way.insert(way.begin(), static_cast<char>('A' + m.Nodes[n].Point.Value() - 1));
    return way;
  }

  void SetAllSpeeds(double kmPerHour) {
    for (Real48& speed : settings.Speed) speed = Real48::FromDouble(kmPerHour);
  }

  TMatrix m;
  TBeallitas settings;
  std::vector<MapPoint> points = std::vector<MapPoint>(32);
  RecordingSearchDisplay display;
  RecordingMessages messages;
  RecordingEngineWindow window;
};

TEST_F(RouteSearchTest, ShortestCostIsTheLengthInTenthsOfAKilometre) {
  struct Case {
    const char* Edge;
    const char* Roads;
    long double Cost;
    const char* Way;
  };
  const std::vector<Case> cases = {
      {"one road", "A B 15", 15, "AB"},
      {"crossing road of length 1 costs 1", "A B 1", 1, "AB"},
      {"road stored with length 0 costs 10", "A B 0", 10, "AB"},
      {"road stored the other way round", "B A 15", 15, "AB"},
      {"lengths add up", "A B 15\nB C 27", 42, "ABC"},
      {"shorter of two ways", "A C 30\nC D 30\nA B 10\nB D 10", 20, "ABD"},
      {"more roads but shorter", "A D 50 4\nA B 10 0\nB C 10 0\nC D 10 0", 30, "ABCD"},
      {"road class does not count", "A D 50 0\nA B 30 4\nB D 30 4", 50, "AD"},
      {"a road back to its own point is harmless", "A A 5\nA B 5\nB B 0", 5, "AB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Edge);
    Reset();
    Roads(c.Roads);
    const char target = c.Way[std::string_view(c.Way).size() - 1];
    ASSERT_TRUE(Search('A', target));
    EXPECT_EQ(Label(target).Cost, c.Cost);
    EXPECT_EQ(Way(target), c.Way);
    EXPECT_TRUE(messages.Shown.empty());
  }
}

TEST_F(RouteSearchTest, UnreachableTargetLabelsTheStartsPartAndSaysSoOnce) {
  // A - B - C      D - E
  Roads("A B 10\nC B 10\nD E 10");
  const std::vector<std::pair<int, std::string>> texts = {
      {0, "NU AM GASIT NICI UN DRUM !"}, {1, "Nem tal\xE1ltam egy utat sem!"}, {2, "Keine Route gefunden!"},
      {3, "Nenasiel som ziadnu cestu!"}, {4, "Nem tal\xE1ltam egy utat sem!"},
  };
  for (const auto& [language, text] : texts) {
    SCOPED_TRACE(language);
    ApplyLanguageTexts(language);
    m.ClearSearch();
    messages.Shown.clear();
    display = {};
    m.RouteValid = true;
    window.Cursor = CursorShape::Hourglass;

    EXPECT_FALSE(Search('A', 'E'));
    EXPECT_EQ(messages.Shown, std::vector<std::string>{text});
    EXPECT_FALSE(m.RouteValid);
    EXPECT_EQ(window.Cursor, CursorShape::Default);
    for (char p : std::string("ABC")) EXPECT_TRUE(m.Visited.Test(P(p))) << p;
    for (char p : std::string("DE")) EXPECT_FALSE(m.Visited.Test(P(p))) << p;
    EXPECT_EQ(Label('C').Cost, 20);  // the labels stay for inspection
    EXPECT_EQ(display.Starts, 1);
    EXPECT_EQ(display.Steps, 2);  // B and C
    EXPECT_EQ(display.LegEnds, 1);
  }
  ApplyLanguageTexts(1);
}

TEST_F(RouteSearchTest, StartEqualToTargetIsAnEmptyLegWithoutLabels) {
  Roads("A B 10");
  m.RouteValid = true;
  EXPECT_TRUE(Search('A', 'A'));
  EXPECT_TRUE(m.Nodes.empty());
  EXPECT_EQ(m.SearchRoot, NoNode);
  EXPECT_FALSE(m.Visited.Test(P('A')));
  EXPECT_EQ(display.Starts + display.Steps + display.LegEnds, 0);
  EXPECT_TRUE(messages.Shown.empty());
  EXPECT_TRUE(m.RouteValid);
}

TEST_F(RouteSearchTest, WeightsComeFromTheSettingsEntryOfTheRoadClass) {
  // Speeds and costs chosen so that every weight is exact: Fastest 60 / speed per tenth of a
  // km, Cheapest (consumption x price + extra) / 100.
  const std::array<double, 6> speed = {60, 30, 15, 120, 240, 20};
  for (size_t k = 0; k < 6; ++k) {
    settings.Speed[k] = Real48::FromDouble(speed[k]);
    settings.Consumption[k] = Real48::FromDouble(100.0 * static_cast<double>(k));  // litres per 100 km
    settings.ExtraCost[k] = Real48::FromDouble(100);
  }
  settings.FuelPrice = Real48::FromDouble(1);
  struct Case {
    int RoadClass;
    long double Fastest, Cheapest;  // cost of 1 km
  };
  const std::vector<Case> cases = {
      {0, 10, 10}, {1, 20, 20}, {2, 40, 30}, {3, 5, 40}, {4, 2.5, 50}, {10, 30, 60},
  };
  char to = 'B';
  for (const Case& c : cases) {
    Roads(std::string("A ") + to + " 10 " + std::to_string(c.RoadClass));
    ++to;
  }
  to = 'B';
  for (const Case& c : cases) {
    SCOPED_TRACE(c.RoadClass);
    for (auto [mode, cost] : {std::pair{Fastest, c.Fastest}, std::pair{Cheapest, c.Cheapest}}) {
      m.Mode = mode;
      m.ClearSearch();
      ASSERT_TRUE(Search('A', to));
      EXPECT_EQ(Label(to).Cost, cost) << "mode " << int(mode);
    }
    ++to;
  }
}

TEST_F(RouteSearchTest, FastestFollowsTheSpeedsOfTheClasses) {
  //   A --4:30-- B --4:30-- D     motorway, 6 km
  //   A --1:20-- C --1:20-- D     county roads, 4 km
  Roads("A B 30 4 M0\nB D 30 4 M0\nA C 20 1\nC D 20 1");
  m.Mode = Shortest;
  ASSERT_TRUE(Search('A', 'D'));
  const std::string shortest = Way('D');
  ASSERT_EQ(shortest, "ACD");

  struct Case {
    const char* Edge;
    double MotorwaySpeed;
    const char* Way;
  };
  const std::vector<Case> cases = {
      {"all speeds equal: the shortest way", 50, "ACD"},
      {"motorway faster but still slower in time (51 min against 48)", 70, "ACD"},
      {"motorway fast enough to win (36 min)", 100, "ABD"},
  };
  m.Mode = Fastest;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Edge);
    SetAllSpeeds(50);
    settings.Speed[4] = Real48::FromDouble(c.MotorwaySpeed);
    m.ClearSearch();
    ASSERT_TRUE(Search('A', 'D'));
    EXPECT_EQ(Way('D'), c.Way);
  }
  SetAllSpeeds(50);
  m.ClearSearch();
  ASSERT_TRUE(Search('A', 'D'));
  EXPECT_NEAR(static_cast<double>(Label('D').Cost), 48.0, 1e-9);  // 4 km at 50 km/h
}

TEST_F(RouteSearchTest, CheapestPrefersAClassThatCostsNothingWhateverItsLength) {
  //   A --------- 1 km national --------- D
  //   A -- 25 km -- B -- 25 km -- C -- 25 km -- D   of the free class
  struct Case {
    int RoadClass;
    size_t Entry;
  };
  for (const Case& c : std::vector<Case>{{0, 0}, {1, 1}, {3, 3}, {4, 4}, {10, 5}}) {
    SCOPED_TRACE(c.RoadClass);
    Reset();
    settings.SetDefaults();
    m.Mode = Cheapest;
    const std::string cls = " " + std::to_string(c.RoadClass);
    Roads("A D 10 2\nA B 250" + cls + "\nB C 250" + cls + "\nC D 250" + cls);
    settings.Consumption[c.Entry] = Real48();
    settings.ExtraCost[c.Entry] = Real48();
    ASSERT_TRUE(Search('A', 'D'));
    EXPECT_EQ(Way('D'), "ABCD");
    EXPECT_EQ(Label('D').Cost, 0);
  }
}

TEST_F(RouteSearchTest, LabelTakesTheRoadItArrivedByAndTheFirstOfEqualOnes) {
  struct Case {
    const char* Edge;
    const char* Roads;
    int Length, RoadClass;
    const char* Name;
  };
  const std::vector<Case> cases = {
      {"cheaper parallel road wins though loaded second", "A B 70 2 M7\nA B 50 1 M5", 50, 1, "M5"},
      {"cheaper incoming road wins over an outgoing one", "A B 70 2 OUT\nB A 50 3 IN", 50, 3, "IN"},
      {"equal outgoing roads: the first loaded", "A B 50 2 M1\nA B 50 3 M2", 50, 2, "M1"},
      {"equal roads: outgoing before incoming, though loaded later", "B A 50 3 IN\nA B 50 2 OUT", 50, 2, "OUT"},
      {"equal incoming roads: the first loaded", "B A 50 3 I1\nB A 50 4 I2", 50, 3, "I1"},
      {"unnamed dirt road: its default name", "A B 50 0", 50, 0, "F\xF6ld"},
      {"unnamed road in a settlement: default name cut to 5", "A B 50 10", 50, 10, "Telep"},
      {"unnamed national road: no name", "A B 50 2", 50, 2, ""},
      {"five-character number kept whole", "A B 50 3 E7512", 50, 3, "E7512"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Edge);
    Reset();
    Roads(c.Roads);
    ASSERT_TRUE(Search('A', 'B'));
    EXPECT_EQ(Label('B').Length, c.Length);
    EXPECT_EQ(Label('B').RoadClass, c.RoadClass);
    EXPECT_EQ(m.RoadName(Label('B')), c.Name);
  }
}

TEST_F(RouteSearchTest, OfTwoEquallyCheapWaysTheOneFoundFirstWins) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"A B 10\nB D 10\nA C 10\nC D 10", "ABD"},
      {"A C 10\nC D 10\nA B 10\nB D 10", "ACD"},
      {"D B 10\nA B 10\nA C 10\nC D 10", "ABD"},  // B's road to D is incoming but B is queued first
  };
  for (const auto& [roads, way] : cases) {
    SCOPED_TRACE(roads);
    Reset();
    Roads(roads);
    ASSERT_TRUE(Search('A', 'D'));
    EXPECT_EQ(Way('D'), way);
  }
}

TEST_F(RouteSearchTest, CandidateEqualToBestIsFollowedADearerOneIsNot) {
  // From A: the target T at 1 km first, then X at the same cost, Y dearer; Z lies beyond X.
  Roads("A T 10\nA X 10\nA Y 11\nX Z 1");
  ASSERT_TRUE(Search('A', 'T'));
  EXPECT_TRUE(m.Visited.Test(P('X')));
  EXPECT_FALSE(m.Visited.Test(P('Y')));
  EXPECT_FALSE(m.Visited.Test(P('Z')));
  EXPECT_EQ(display.Steps, 2);  // T and X
}

TEST_F(RouteSearchTest, ImprovedLabelsAreScannedAgainAndQueuedOnce) {
  struct Case {
    const char* Edge;
    const char* Roads;
    long double Cost;
    const char* Way;
  };
  const std::vector<Case> cases = {
      // B is labelled 10 km first and scanned (D at 11 km); C's way makes B 2 km, so B is queued
      // again and D comes down to 3 km.
      {"improved after its scan: queued again", "A B 100\nA C 10\nC B 10\nB T 10", 30, "ACBT"},
      // C is the last label appended (the tail) and still waiting at the end of the scan list
      // when B improves it: it must not be appended behind itself.
      {"improved while the last of the scan list, nothing queued yet", "A B 10\nA C 30\nB C 5\nC T 10", 25, "ABCT"},
      // The same after B has queued D: C is still waiting to be scanned and must not join the
      // build list too, or the two lists cross; E, appended last and scanned through the
      // crossing, would then not be queued again when D improves it, and T would keep 1.3 km.
      {"improved while the last of the scan list, others queued", "A B 2\nA C 9\nB D 1\nB C 6\nC T 5\nC E 3\nD E 1", 12,
       "ABDECT"},
      // X waits in the build list behind nothing but ahead of Y when C improves it.
      {"improved while waiting in the build list", "A B 10\nA C 10\nB X 10\nB Y 50\nC X 5\nX T 10", 25, "ACXT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Edge);
    Reset();
    Roads(c.Roads);
    ASSERT_TRUE(Search('A', 'T'));
    EXPECT_EQ(Label('T').Cost, c.Cost);
    EXPECT_EQ(Way('T'), c.Way);
    // A label per point reached, whatever the improvements: one step per first label.
    EXPECT_EQ(static_cast<size_t>(display.Steps) + 1, m.Nodes.size());
  }
}

TEST_F(RouteSearchTest, ClearSearchTwiceIsHarmlessAndLeavesNothingMarked) {
  Roads("A B 10\nB C 10\nC D 10");
  ASSERT_TRUE(Search('A', 'D'));
  ASSERT_NE(m.SearchRoot, NoNode);
  m.ClearSearch();
  m.ClearSearch();
  EXPECT_EQ(m.SearchRoot, NoNode);
  EXPECT_TRUE(m.Nodes.empty());
  for (GlobalPoint p{0}; p.Value() < PointTableSize; ++p) ASSERT_FALSE(m.Visited.Test(p)) << p;
  ASSERT_TRUE(Search('D', 'A'));
  EXPECT_EQ(Label('A').Cost, 30);
  EXPECT_EQ(Way('A'), "DCBA");
}

TEST_F(RouteSearchTest, MarksLeftWithoutLabelsAreNotTakenForLabels) {
  // The road drawing marks drawn points in Visited after ClearSearch; a search run straight
  // after must not read those points' stale NodeOf entries.
  Roads("A B 10\nB C 10");
  for (char p : std::string("ABC")) m.Visited.Set(P(p));
  ASSERT_TRUE(Search('A', 'C'));
  EXPECT_EQ(Label('C').Cost, 20);
  EXPECT_EQ(Way('C'), "ABC");
  ASSERT_TRUE(Search('C', 'A'));  // and labels of the last search are not reused either
  EXPECT_EQ(Way('A'), "CBA");
}

TEST_F(RouteSearchTest, RoadsAddedOrTakenBackAfterASearchCountInTheNext) {
  Roads("A B 10\nB C 10");
  ASSERT_TRUE(Search('A', 'C'));
  EXPECT_EQ(Label('C').Cost, 20);
  const TMatrix::Size before = m.CurrentSize();
  Roads("C A 5");
  m.ClearSearch();
  ASSERT_TRUE(Search('A', 'C'));
  EXPECT_EQ(Label('C').Cost, 5);
  m.RollBackTo(before);
  m.ClearSearch();
  ASSERT_TRUE(Search('A', 'C'));
  EXPECT_EQ(Label('C').Cost, 20);
  EXPECT_EQ(Way('C'), "ABC");
}

TEST_F(RouteSearchTest, MeaninglessWeightsAreRefusedLikeAMissingRoute) {
  struct Case {
    const char* Edge;
    RouteMode Mode;
    void (*Change)(TBeallitas&);
    bool Found;
  };
  const std::vector<Case> cases = {
      {"speed 0 in fastest", Fastest, [](TBeallitas& s) { s.Speed[3] = Real48(); }, false},
      {"negative speed in fastest", Fastest, [](TBeallitas& s) { s.Speed[0] = Real48::FromDouble(-20); }, false},
      {"negative consumption in cheapest", Cheapest, [](TBeallitas& s) { s.Consumption[1] = Real48::FromDouble(-9); },
       false},
      {"negative extra cost in cheapest", Cheapest, [](TBeallitas& s) { s.ExtraCost[5] = Real48::FromDouble(-30000); },
       false},
      {"negative fuel price in cheapest", Cheapest, [](TBeallitas& s) { s.FuelPrice = Real48::FromDouble(-1000); },
       false},
      // The weights are what is checked: (10 x -1 + 1000) / 100 and the like stay positive.
      {"negative fuel price outweighed by the extra costs", Cheapest,
       [](TBeallitas& s) { s.FuelPrice = Real48::FromDouble(-1); }, true},
      {"speed 0 does not enter cheapest", Cheapest, [](TBeallitas& s) { s.Speed[3] = Real48(); }, true},
      {"negative costs do not enter fastest", Fastest, [](TBeallitas& s) { s.FuelPrice = Real48::FromDouble(-1); },
       true},
      {"nothing enters shortest", Shortest,
       [](TBeallitas& s) {
         s.Speed[2] = Real48();
         s.Consumption[2] = Real48::FromDouble(-1);
       },
       true},
  };
  Roads("A B 10\nB C 10");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Edge);
    settings.SetDefaults();
    c.Change(settings);
    m.Mode = c.Mode;
    m.RouteValid = true;
    messages.Shown.clear();
    m.ClearSearch();
    EXPECT_EQ(Search('A', 'C'), c.Found);
    EXPECT_EQ(m.RouteValid, c.Found);
    EXPECT_EQ(messages.Shown, c.Found ? std::vector<std::string>{} : std::vector<std::string>{Texts().MsgNoRoute});
  }
}

TEST_F(RouteSearchTest, PointsOutsideThePointTableAreNeverReached) {
  Roads("A B 10");
  for (auto [start, target] : {std::pair<GlobalPoint, GlobalPoint>{31100_g, 1_g}, {1_g, 31100_g}, {65535_g, 2_g}}) {
    SCOPED_TRACE(start);
    m.ClearSearch();
    messages.Shown.clear();
    EXPECT_FALSE(m.SearchLeg(start, target, settings));
    EXPECT_EQ(messages.Shown.size(), 1u);
  }
}

}  // namespace

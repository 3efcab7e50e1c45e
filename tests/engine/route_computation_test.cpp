// The route computation on data sets written by the data-set builder: the route list with its
// hidden point lists, the statistics, the legs of a request, the waypoints dialog and clearing.
// Region 2 alone is loaded, so its local point numbers are the global ones.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang_texts.h"
#include "engine/map_engine.h"
#include "engine/route_lists.h"
#include "tests/fixtures/point_numbers.h"
#include "tests/fixtures/temp_dir.h"
#include "tools/dataset/data_set_builder.h"

namespace {

// Each test writes a small data set to a temporary directory, loads it and checks the lists,
// messages and window counters that an engine call leaves behind. World holds the directory, the
// builder and the engine. Places and roads go into the builder first, then Start writes and loads
// them, and only after that can Request and G turn local point numbers into global ones. Many
// tests then call ComputeRoute; others reach it through a scripted dialog, or search and list a
// single leg themselves. The last test reads hand-written RouteLists and needs no engine.
const std::string RouteDashes(52, '-');
const std::string StatisticsDashes(32, '-');

// One program directory with a data set and an engine reading it, default settings.
struct World {
  // Members are built in this order and destroyed in reverse: Scope needs the path of a Dir that
  // already exists, and the engine is gone before the directory is.
  TempDir Dir;
  ProgramDirScope Scope{Dir.Path()};
  DataSetBuilder Data;
  MapEngine Engine;

  RegionBuilder& Region() { return Data.Region(2); }
  LocalPoint Place(MapUnit x, MapUnit y, const std::string& name) { return Region().Settlement(x, y, {{'H', name}}); }

  // Call it once the builder holds every place and road of the test, since Write puts on disk what
  // has been added so far. The region texts need the regions that InitRegions sets up. Settings go
  // back to their defaults here, so a test changes speeds or consumption only afterwards.
  MapEngine& Start() {
    ApplyLanguageTexts(1);
    Data.Write(Dir.Path());
    Engine.InitRegions();
    ApplyRegionTexts(1, Engine.Regions);
    for (TOrszag& region : Engine.Regions) region.Shown = false;
    Engine.Region(2).Shown = true;
    Engine.Settings.SetDefaults();
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
    // function returns a reference.
    EXPECT_TRUE(Engine.LoadShownRegions());
    return Engine;
  }

  // Fills the request fields of the matrix directly and computes nothing. The names, RouteValid
  // and the waypoint slots past the new count keep what they held, so tests that depend on those
  // set them by hand.
  void Request(GlobalPoint start, std::vector<GlobalPoint> waypoints, GlobalPoint end, RouteMode mode = Shortest) {
    TMatrix& m = Engine.Matrix;
    m.StartPoint = start;
    m.EndPoint = end;
    m.WaypointCount = static_cast<uint8_t>(waypoints.size());
    for (size_t i = 0; i < waypoints.size(); ++i) m.Waypoints[i] = waypoints[i];
    m.Mode = mode;
  }
  // The points of the one region, by their global numbers once it has loaded.
  GlobalPoint G(LocalPoint p) const { return Engine.Region(2).GlobalOf(p); }
  // The type of the start point picks the overload; an empty {} for the waypoints would fit either
  // one. Needs a loaded region, because G asks the engine for the global numbers.
  void Request(LocalPoint start, const std::vector<LocalPoint>& waypoints, LocalPoint end, RouteMode mode = Shortest) {
    std::vector<GlobalPoint> global;
    for (LocalPoint p : waypoints) global.push_back(G(p));
    Request(G(start), global, G(end), mode);
  }
};

// The name a route-list line names: a place line's first 26 characters, a total line's 25 after
// its "-", without the padding.
std::string NameOfLine(const std::string& line) {
  // The "-" takes the first of the 26 name columns, which is why a total line has one character
  // less for the name. An empty line gives an empty name, as line[0] is then the string's
  // terminator.
  std::string name = line[0] == '-' ? line.substr(1, 25) : line.substr(0, 26);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// Three named places joined by a national, a county and a motorway road; the county road bends
// out through a shape point below the places.
//   Alfa (10,10) -M1 12.3 km- Gyor (20,10) -county 5 km, via (25,40)- Pecs (30,20) -M0 25.5 km- Debrecen (40,20)
TEST(RouteComputationTest, LinesStatisticsAndPointListsOfARoute) {
  World w;
  const LocalPoint alfa = w.Place(10, 10, "Alfa"), gyor = w.Place(20, 10, "Győr");
  const LocalPoint pecs = w.Place(30, 20, "Pécs"), debrecen = w.Place(40, 20, "Debrecen");
  // Lengths are in tenths of a kilometre: 123 is 12.3 km.
  w.Region().Road(alfa, gyor, 123, 2, "M1");
  // Stored from Pécs to Győr, against the direction of travel, so the route has to take a road
  // from its far end too.
  w.Region().Road(pecs, gyor, 50, 1, "", {{25, 40}});
  w.Region().Road(pecs, debrecen, 255, 4, "M0");
  MapEngine& e = w.Start();
  w.Request(alfa, {}, debrecen);
  e.ComputeRoute();

  ASSERT_TRUE(e.Matrix.RouteValid);
  // Columns: name 1..26, km 27..30, time 32..36, litres 38..42, roads from 44. Times and litres
  // of a place line go by the class of the road leaving the place.
  //                                   1         2         3         4
  //                          1234567890123456789012345678901234567890123456789
  const std::vector<std::string> lines = {Texts().TxtRouteHeader,
                                          RouteDashes,
                                          "Alfa                        12  0:12  1.02 M1",
                                          "Gy\xF5r                         5  0: 6  0.45 Megy.",
                                          "P\xE9"
                                          "cs                        25  0:15  1.75 M0",
                                          "-Debrecen                   42  0:33  3.22"};
  // Each road loses its tenths before anything is added: 12.3, 5.0 and 25.5 km count as 12 + 5 +
  // 25 = 42, not 42.8. The minutes add up as 12 + 6 + 15 = 33. The accented letters of the names
  // come out as single bytes, so the columns stay aligned.
  EXPECT_EQ(e.Route.Eredmeny, lines);
  // Kod holds every point in travel order; "-" marks the end of a leg and a space any other point.
  EXPECT_EQ(e.Route.Kod, (std::vector<std::string>{" 1", " 2", " 3", "-4"}));
  // HKod entry j belongs to line j + 2 and gives the index of that line's point in Kod. Here every
  // point is named, so the indexes simply count up.
  EXPECT_EQ(e.Route.HKod, (std::vector<std::string>{"0", "1", "2", "3"}));

  const auto& names = Texts().RoadClassNames;  // InSettlement, Motorway, European, National, County, Dirt
  // The rows run from names[5] down to names[0], which is the order of the road classes 0, 1, 2,
  // 3, 4 and 10.
  const std::vector<std::string> statistics = {
      Texts().TxtStatHeader,
      StatisticsDashes,
      names[5] + "   0  0: 0       0.00",
      names[4] + "   5  0: 6    1390.00",  // (9 l x 3000 + 800) x 5 km / 100
      names[3] + "  12  0:12    3132.00",
      names[2] + "   0  0: 0       0.00",
      names[1] + "  25  0:15    5375.00",
      names[0] + "   0  0: 0       0.00",
      "              42  0:33    9897.00",
  };
  // The last row adds up the others: 1390 + 3132 + 5375 = 9897, and 6 + 12 + 15 = 33 minutes.
  EXPECT_EQ(e.Route.Statiszt, statistics);
  // Indexed by road class itself, 0 to 10, not by the row of the statistics.
  EXPECT_EQ(e.KmPerRoadClass, (std::array<uint16_t, 11>{0, 5, 12, 0, 25, 0, 0, 0, 0, 0, 0}));

  // No place lies below y = 20; the 40 at the bottom comes from the county road's shape point, so
  // the bounds must cover the roads' bends as well.
  EXPECT_EQ(e.RouteBounds(), (MapRect{10, 10, 40, 40}));
  EXPECT_EQ(e.CentrePoint, w.G(pecs));  // the place nearest the middle (25, 25) of the bounds
  EXPECT_TRUE(e.HeadlessRouteWindows.PanelsShown);
  EXPECT_EQ(e.HeadlessRouteWindows.Redraws, 1);
  EXPECT_EQ(e.HeadlessDisplay.Begins, 1);
  EXPECT_EQ(e.HeadlessDisplay.Ends, 1);
  EXPECT_EQ(e.HeadlessWindow.Cursor, CursorShape::Default);
  EXPECT_TRUE(e.HeadlessMessages.Shown.empty());
}

TEST(RouteComputationTest, RoadsUnderOneKilometreShowOneOnThePlaceLineOnly) {
  World w;
  const LocalPoint alfa = w.Place(10, 10, "Alfa");
  // An unnamed point gets no line of its own, so both short roads belong to Alfa's stretch.
  const LocalPoint between = w.Region().Point(12, 10);
  const LocalPoint bicske = w.Place(14, 10, "Bicske");
  w.Region().Road(alfa, between, 4, 2, "M1");
  w.Region().Road(between, bicske, 4, 2, "M1");
  MapEngine& e = w.Start();
  // With 10 litres per 100 km the single kilometre shown costs exactly 0.10, which leaves no
  // rounding in doubt.
  e.Settings.Consumption[2] = Real48::FromDouble(10);
  w.Request(alfa, {}, bicske);
  e.ComputeRoute();

  ASSERT_EQ(e.Route.Eredmeny.size(), 4u);
  // Each 0.4 km road counts as 0 whole kilometres, and a stretch that adds up to 0 is shown as 1.
  // Time and litres of the line are taken from that 1.
  EXPECT_EQ(e.Route.Eredmeny[2], "Alfa                         1  0: 1  0.10 M1");
  // The total takes its kilometres from the place lines, hence 1, but its time and litres from the
  // kilometres per road class, which are still 0.
  EXPECT_EQ(e.Route.Eredmeny[3], "-Bicske                      1  0: 0  0.00");
  EXPECT_EQ(e.KmPerRoadClass, (std::array<uint16_t, 11>{}));
  EXPECT_EQ(e.Route.Kod, (std::vector<std::string>{" 1", " 2", "-3"}));
  // Bicske is at index 2 of Kod, because the unnamed point at index 1 is in Kod but has no line to
  // refer to it.
  EXPECT_EQ(e.Route.HKod, (std::vector<std::string>{"0", "2"}));
}

TEST(RouteComputationTest, RoadColumnJoinsTheNamesOfAStretchInTravelOrder) {
  struct Case {
    const char* Edge;
    std::vector<std::pair<uint8_t, std::string>> Roads;  // class and number, in travel order
    std::string Column;
  };
  // A name is dropped only when it equals its direct neighbour's, so "a, b, a" keeps all three.
  // The stretch is gathered from its end backwards: an unnamed last road leaves the column empty
  // and "a" then starts it without a slash, while an unnamed first road still puts its slash in
  // front of "b".
  const std::vector<Case> cases = {
      {"a, a, b", {{2, "a"}, {2, "a"}, {2, "b"}}, "a/b"},
      {"a, b, a", {{2, "a"}, {2, "b"}, {2, "a"}}, "a/b/a"},
      {"a, unnamed, b", {{2, "a"}, {3, ""}, {2, "b"}}, "a//b"},
      {"unnamed first", {{4, ""}, {2, "b"}}, "/b"},
      {"unnamed last leaves nothing", {{2, "a"}, {2, ""}}, "a"},
      {"unnamed dirt road: its default name", {{0, ""}, {2, "M1"}}, "F\xF6ld/M1"},
      {"consecutive dirt roads: the default once", {{0, ""}, {0, ""}}, "F\xF6ld"},
      {"county and settlement defaults, cut to 5", {{1, ""}, {10, ""}}, "Megy./Telep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Edge);
    World w;
    const LocalPoint start = w.Place(10, 10, "Alfa");
    LocalPoint last = start;
    for (size_t i = 0; i < c.Roads.size(); ++i) {
      const auto x = static_cast<MapUnit>(20 + 10 * i);
      // Only the last point is a place. The ones before it stay unnamed, so that all the roads of
      // a case end up in one column on Alfa's line.
      const LocalPoint next = i + 1 == c.Roads.size() ? w.Place(x, 10, "Bicske") : w.Region().Point(x, 10);
      w.Region().Road(last, next, 20, c.Roads[i].first, c.Roads[i].second);
      last = next;
    }
    MapEngine& e = w.Start();
    w.Request(start, {}, last);
    e.ComputeRoute();
    // Two header lines, Alfa's line and the total line.
    ASSERT_EQ(e.Route.Eredmeny.size(), 4u);
    // The road column starts at character 44, which is index 43.
    EXPECT_EQ(e.Route.Eredmeny[2].substr(43), c.Column);
  }
}

// The comparison with the neighbouring name has to start afresh at every place; carried over, it
// would leave one of the two columns empty.
TEST(RouteComputationTest, EachPlaceLineNamesItsOwnRoads) {
  // M1 runs on past Bicske: the next stretch names it again.
  World w;
  const LocalPoint a = w.Place(10, 10, "Alfa"), b = w.Place(20, 10, "Bicske"), c = w.Place(30, 10, "Csorna");
  w.Region().Road(a, b, 30, 2, "M1");
  w.Region().Road(b, c, 30, 2, "M1");
  MapEngine& e = w.Start();
  w.Request(a, {}, c);
  e.ComputeRoute();
  ASSERT_EQ(e.Route.Eredmeny.size(), 5u);
  EXPECT_EQ(e.Route.Eredmeny[2].substr(43), "M1");
  EXPECT_EQ(e.Route.Eredmeny[3].substr(43), "M1");
}

TEST(RouteComputationTest, PlaceLineMinutesUseTheStoredFactorAndRoundHalvesToEven) {
  struct Case {
    const char* Edge;
    double Speed;
    uint8_t Tenths;
    std::string Time;
  };
  // The kilometres are cut to whole ones first: 25 tenths are 2 km, which take 60 minutes at 2
  // km/h and 240 at 0.5 km/h. In the cases of 10 tenths, 1 km at 40, 24 and 120 km/h takes 1.5,
  // 2.5 and 0.5 minutes, and the even neighbours are 2, 2 and 0.
  const std::vector<Case> cases = {
      {"1.5 min: half to even", 40, 10, " 0: 2"},
      {"2.5 min: half to even", 24, 10, " 0: 2"},
      {"0.5 min: half to even", 120, 10, " 0: 0"},
      // 60 / 360 is stored as a six-byte real a little above 1/6, so 3 km take just over half
      // a minute.
      {"factor stored first", 360, 30, " 0: 1"},
      {"one hour", 2, 25, " 1: 0"},
      {"four hours", 0.5, 25, " 4: 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Edge);
    World w;
    const LocalPoint a = w.Place(10, 10, "Alfa"), b = w.Place(20, 10, "Bicske");
    w.Region().Road(a, b, c.Tenths, 4, "M0");
    MapEngine& e = w.Start();
    // Set after Start, which would put the default speed back. Entry 4 is the one that a road of
    // class 4 uses.
    e.Settings.Speed[4] = Real48::FromDouble(c.Speed);
    w.Request(a, {}, b);
    e.ComputeRoute();
    ASSERT_EQ(e.Route.Eredmeny.size(), 4u);
    EXPECT_EQ(e.Route.Eredmeny[2].substr(31, 5), c.Time);
  }
}

// A grid of points, every other one a named place, roads of mixed classes and lengths between
// neighbours: a route of four legs, each passing several places.
struct GridWorld : World {
  static constexpr int Size = 5;
  // Relies on the constructor adding the points row by row and on local numbers counting from 1:
  // At(0, 0) is 1, At(2, 2) is 13 and At(4, 4) is 25.
  LocalPoint At(int row, int column) const { return LocalPoint(static_cast<uint16_t>(row * Size + column + 1)); }
  GridWorld() {
    const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    for (int r = 0; r < Size; ++r)
      for (int c = 0; c < Size; ++c) {
        const auto x = static_cast<MapUnit>(100 + 10 * c), y = static_cast<MapUnit>(100 + 10 * r);
        // Named and unnamed points alternate like the squares of a chessboard. The four corners
        // and the centre, which the test uses as stops, have an even row + column and so are
        // named.
        if ((r + c) % 2 == 0)
          Place(x, y, std::string("Hely ") + letters[r * Size + c]);
        else
          Region().Point(x, y);
      }
    const uint8_t classes[] = {0, 1, 2, 3, 4, 10};
    int i = 0;
    for (int r = 0; r < Size; ++r)
      for (int c = 0; c < Size; ++c) {
        // i grows by two per cell and is even here, so the number is "R0", "R2" or, in every third
        // cell, empty. Both roads of the cell share it, which gives the road column repeated as
        // well as missing names.
        const std::string number = i % 3 == 0 ? "" : "R" + std::to_string(i % 4);
        // The remainder is taken before the addition, so the lengths stay between 5 and 94 tenths
        // and fit the byte.
        if (c + 1 < Size)
          Region().Road(At(r, c), At(r, c + 1), static_cast<uint8_t>(5 + 17 * i % 90), classes[i % 6], number);
        ++i;
        // Stored from the lower row to the upper one, so a way down the grid travels these roads
        // against their stored direction.
        if (r + 1 < Size)
          Region().Road(At(r + 1, c), At(r, c), static_cast<uint8_t>(3 + 23 * i % 80), classes[i % 5], number);
        ++i;
      }
  }
};

TEST(RouteComputationTest, HiddenListsLeadFromEveryLineToItsPoint) {
  GridWorld w;
  MapEngine& e = w.Start();
  const std::vector<GlobalPoint> waypoints = {w.G(w.At(0, 4)), w.G(w.At(2, 2)), w.G(w.At(4, 0))};
  const GlobalPoint start = w.G(w.At(0, 0)), end = w.G(w.At(4, 4));
  // Each mode weighs the roads differently and may choose another way; the links between the lists
  // have to hold for whichever way comes out.
  for (RouteMode mode : {Shortest, Fastest, Cheapest}) {
    SCOPED_TRACE(int(mode));
    w.Request(start, waypoints, end, mode);
    e.ComputeRoute();
    ASSERT_TRUE(e.Matrix.RouteValid);
    const RouteLists& route = e.Route;
    // HKod has an entry for each line except the two header lines.
    ASSERT_EQ(route.HKod.size() + 2, route.Eredmeny.size());
    EXPECT_EQ(route.Kod.front(), " " + std::to_string(start.Value()));

    std::vector<GlobalPoint> legEnds, totalLinePoints;
    for (size_t j = 0; j < route.HKod.size(); ++j) {
      const std::string& line = route.Eredmeny[j + 2];
      const auto index = route.HKodIndex(j);
      ASSERT_TRUE(index.has_value()) << j;
      const auto point = route.KodPoint(*index);
      ASSERT_TRUE(point.has_value()) << j;
      // Follows the whole chain for one line: entry j of HKod gives an index into Kod, that entry
      // gives a point number, and the point's name must be the one printed on the line.
      EXPECT_EQ(e.Points[*point].Name, NameOfLine(line)) << "line " << j + 2 << ": " << line;
      if (line[0] == '-') totalLinePoints.push_back(GlobalPoint(static_cast<uint16_t>(*point)));
    }
    for (size_t i = 0; i < route.Kod.size(); ++i) {
      if (route.Kod[i][0] == '-') legEnds.push_back(GlobalPoint(static_cast<uint16_t>(*route.KodPoint(i))));
      if (i > 0) {
        // Neighbouring entries must be joined by a road, across leg ends too: the end of a leg is
        // also the start of the next one and is entered only once. Entered twice, it would be
        // checked against itself.
        EXPECT_TRUE(e.Matrix.AreAdjacent(GlobalPoint(static_cast<uint16_t>(*route.KodPoint(i - 1))),
                                         GlobalPoint(static_cast<uint16_t>(*route.KodPoint(i)))))
            << i;
      }
    }
    const std::vector<GlobalPoint> expectedEnds = {waypoints[0], waypoints[1], waypoints[2], end};
    EXPECT_EQ(legEnds, expectedEnds);
    // The "-" entries of Kod and the "-" lines must name the same stops, in the order of the
    // request.
    EXPECT_EQ(totalLinePoints, expectedEnds);
    EXPECT_EQ(route.Kod.back(), "-" + std::to_string(end.Value()));
  }
}

TEST(RouteComputationTest, AFailedSecondLegEndsTheComputationWithOneMessage) {
  World w;
  const LocalPoint a = w.Place(10, 10, "Alfa"), w1 = w.Place(20, 10, "Bicske");
  const LocalPoint w2 = w.Place(90, 90, "Csorna"), w3 = w.Place(95, 90, "Dorog"), end = w.Place(99, 90, "Eger");
  w.Region().Road(a, w1, 30, 2, "M1");
  // Dorog and Eger can be reached from Csorna, so the third and fourth legs would succeed if they
  // were tried. The count of two starts below therefore proves that the computation stopped at the
  // failed leg.
  w.Region().Road(w2, w3, 30, 2, "M2");
  w.Region().Road(w3, end, 30, 2, "M2");
  MapEngine& e = w.Start();
  // Marker values: the statistics must survive a failed computation, while RouteValid, set to true
  // here, must be cleared by it.
  e.Route.Statiszt = {"earlier statistics"};
  e.Matrix.RouteValid = true;
  w.Request(a, {w1, w2, w3}, end);
  e.ComputeRoute();

  EXPECT_EQ(e.HeadlessMessages.Shown, std::vector<std::string>{Texts().MsgNoRoute});
  EXPECT_FALSE(e.Matrix.RouteValid);
  EXPECT_EQ(e.HeadlessDisplay.Starts, 2);  // the legs to w1 and to w2; none further
  EXPECT_EQ(e.HeadlessDisplay.LegEnds, 2);
  EXPECT_FALSE(e.HeadlessRouteWindows.PanelsShown);
  EXPECT_EQ(e.HeadlessRouteWindows.Redraws, 0);
  EXPECT_EQ(e.HeadlessDisplay.Ends, 1);
  EXPECT_EQ(e.HeadlessWindow.Cursor, CursorShape::Default);
  // The first leg's lines stay, without the header lines and without the start in Kod.
  ASSERT_EQ(e.Route.Eredmeny.size(), 2u);
  EXPECT_EQ(NameOfLine(e.Route.Eredmeny[0]), "Alfa");
  EXPECT_EQ(NameOfLine(e.Route.Eredmeny[1]), "Bicske");
  EXPECT_EQ(e.Route.Kod, std::vector<std::string>{"-2"});
  EXPECT_EQ(e.Route.Statiszt, std::vector<std::string>{"earlier statistics"});
}

TEST(RouteComputationTest, StartEqualToEndWithoutWaypointsDoesNothing) {
  World w;
  const LocalPoint a = w.Place(10, 10, "Alfa"), b = w.Place(20, 10, "Bicske");
  w.Region().Road(a, b, 30, 2, "M1");
  MapEngine& e = w.Start();
  // Point 0 is what ClearRoute leaves in both ends; the second case is a real place requested as
  // both start and end.
  for (GlobalPoint p : {GlobalPoint{0}, w.G(a)}) {
    SCOPED_TRACE(p);
    // Values that a computation would overwrite, so that even a partial run would show up in the
    // list, the flag or the cursor.
    e.Route.Eredmeny = {"kept"};
    e.Matrix.RouteValid = true;
    e.HeadlessWindow.Cursor = CursorShape::PickEnd;
    w.Request(p, {}, p);
    e.ComputeRoute();
    EXPECT_EQ(e.Route.Eredmeny, std::vector<std::string>{"kept"});
    EXPECT_TRUE(e.Matrix.RouteValid);
    EXPECT_EQ(e.HeadlessWindow.Cursor, CursorShape::PickEnd);
    EXPECT_EQ(e.HeadlessRouteWindows.OverviewShown, 0);
    EXPECT_EQ(e.HeadlessDisplay.Begins, 0);
    EXPECT_TRUE(e.HeadlessMessages.Shown.empty());
  }
}

TEST(RouteComputationTest, AWaypointRepeatingThePreviousPointIsAnEmptyLeg) {
  World w;
  const LocalPoint a = w.Place(10, 10, "Alfa"), b = w.Place(20, 10, "Bicske"), c = w.Place(30, 10, "Csorna");
  w.Region().Road(a, b, 30, 2, "M1");
  w.Region().Road(b, c, 40, 3, "E7");
  MapEngine& e = w.Start();
  w.Request(a, {b}, c);
  e.ComputeRoute();
  const RouteLists plain = e.Route;
  // Against the plain request a, b, c these add the empty legs b to b, a to a, and both a to a and
  // c to c. None may add a line or a point, or make the route fail.
  for (const std::vector<LocalPoint>& waypoints : {std::vector<LocalPoint>{b, b}, {a, b}, {a, b, c}}) {
    w.Request(a, waypoints, c);
    e.ComputeRoute();
    EXPECT_TRUE(e.Matrix.RouteValid);
    EXPECT_EQ(e.Route.Eredmeny, plain.Eredmeny);
    EXPECT_EQ(e.Route.Kod, plain.Kod);
    EXPECT_EQ(e.Route.HKod, plain.HKod);
  }
}

// The waypoints dialog: hands over the request it is given to show and answers as scripted.
class ScriptedWaypointsDialog : public RouteRequestDialog {
 public:
  // Keeps a copy of the request behind the pointer, or an empty entry for null, so that tests can
  // tell the two callers apart: NewRoute passes null and ModifyRoute passes the current request.
  std::optional<RouteRequest> Run(const RouteRequest* current) override {
    Shown.push_back(current ? std::optional<RouteRequest>(*current) : std::nullopt);
    return Answer;
  }
  // Empty means cancelled. It is not used up by Run, so every later call gets the same answer
  // until a test changes it.
  std::optional<RouteRequest> Answer;
  std::vector<std::optional<RouteRequest>> Shown;
};

struct DialogWorld : World {
  LocalPoint A, B, C;
  ScriptedWaypointsDialog Dialog;
  DialogWorld() {
    A = Place(10, 10, "Alfa");
    B = Place(20, 10, "Bicske");
    C = Place(30, 10, "Csorna");
    Region().Road(A, B, 30, 2, "M1");
    Region().Road(B, C, 40, 4, "M0");
    // At 6 km the direct dirt road is shorter than the 3 + 4 km through Bicske, so the waypoint
    // really decides which way the shortest route takes.
    Region().Road(A, C, 60, 0);
    Start();
    // The engine gets only the address, so Dialog has to stay in place while NewRoute or
    // ModifyRoute can run.
    Engine.WaypointsDialog = &Dialog;
  }
};

TEST(RouteComputationTest, NewRouteTakesTheDialogsRequestOrOnlyForgetsTheWaypoints) {
  DialogWorld w;
  MapEngine& e = w.Engine;
  w.Request(w.A, {w.B}, w.C);
  // Answer is still empty, so this call is cancelled. The waypoints are forgotten all the same,
  // while the start stays.
  e.NewRoute();  // cancelled
  ASSERT_EQ(w.Dialog.Shown.size(), 1u);
  EXPECT_FALSE(w.Dialog.Shown[0].has_value());
  EXPECT_EQ(e.Matrix.WaypointCount, 0);
  EXPECT_EQ(e.Matrix.StartPoint, w.G(w.A));
  EXPECT_EQ(e.HeadlessDisplay.Begins, 0);

  // Five characters more than the 25 that the matrix keeps of a name.
  const std::string longName(30, 'x');
  w.Dialog.Answer = RouteRequest{w.G(w.C), longName, w.G(w.A), "Alfa", {w.G(w.B)}, {longName}, Fastest};
  e.NewRoute();
  EXPECT_EQ(e.Matrix.StartPoint, w.G(w.C));
  EXPECT_EQ(e.Matrix.StartName, longName.substr(0, 25));
  EXPECT_EQ(e.Matrix.EndPoint, w.G(w.A));
  EXPECT_EQ(e.Matrix.EndName, "Alfa");
  ASSERT_EQ(e.Matrix.WaypointCount, 1);
  EXPECT_EQ(e.Matrix.Waypoints[0], w.G(w.B));
  EXPECT_EQ(e.Matrix.WaypointNames[0], longName.substr(0, 25));
  EXPECT_EQ(e.Matrix.Mode, Fastest);
  EXPECT_TRUE(e.Matrix.RouteValid);
  // Csorna, Bicske and Alfa are points 3, 2 and 1; the waypoint ends a leg and so carries a "-"
  // like the end.
  EXPECT_EQ(e.Route.Kod, (std::vector<std::string>{" 3", "-2", "-1"}));
}

TEST(RouteComputationTest, ModifyRouteShowsTheRequestAndRecomputesOnlyOnOk) {
  DialogWorld w;
  MapEngine& e = w.Engine;
  w.Dialog.Answer = RouteRequest{w.G(w.A), "Alfa", w.G(w.C), "Csorna", {w.G(w.B)}, {"Bicske"}, Cheapest};
  e.NewRoute();
  ASSERT_TRUE(e.Matrix.RouteValid);
  const RouteLists first = e.Route;

  // Confirmed without changes: the same request, the same route.
  w.Dialog.Answer.reset();
  w.Dialog.Shown.clear();
  // The emptied Answer cancels the dialog, but the request it was given has been recorded; it is
  // confirmed unchanged further down.
  e.ModifyRoute();
  ASSERT_EQ(w.Dialog.Shown.size(), 1u);
  ASSERT_TRUE(w.Dialog.Shown[0].has_value());
  const RouteRequest shown = *w.Dialog.Shown[0];
  EXPECT_EQ(shown.Start, w.G(w.A));
  EXPECT_EQ(shown.StartName, "Alfa");
  EXPECT_EQ(shown.End, w.G(w.C));
  EXPECT_EQ(shown.EndName, "Csorna");
  EXPECT_EQ(shown.Waypoints, std::vector<GlobalPoint>{w.G(w.B)});
  EXPECT_EQ(shown.WaypointNames, std::vector<std::string>{"Bicske"});
  EXPECT_EQ(shown.Mode, Cheapest);
  EXPECT_EQ(e.HeadlessDisplay.Begins, 1);  // cancelled: nothing changes, nothing computed
  EXPECT_EQ(e.Matrix.WaypointCount, 1);
  EXPECT_EQ(e.Matrix.Mode, Cheapest);

  w.Dialog.Answer = shown;
  // Emptied first, so that the lists can match the earlier ones only if the route was really
  // computed again.
  e.Route = {};
  e.ModifyRoute();
  EXPECT_EQ(e.HeadlessDisplay.Begins, 2);
  EXPECT_EQ(e.Route.Eredmeny, first.Eredmeny);
  EXPECT_EQ(e.Route.Kod, first.Kod);
  EXPECT_EQ(e.Route.Statiszt, first.Statiszt);
  EXPECT_EQ(e.Matrix.WaypointCount, 1);
}

TEST(RouteComputationTest, ClearRouteForgetsTheRequestButKeepsModeAndLists) {
  DialogWorld w;
  MapEngine& e = w.Engine;
  // Fastest rather than the default Shortest, so that a mode set back by ClearRoute would be
  // noticed.
  w.Request(w.A, {w.B}, w.C, Fastest);
  e.Matrix.StartName = "Alfa";
  e.Matrix.EndName = "Csorna";
  e.ComputeRoute();
  ASSERT_TRUE(e.HeadlessRouteWindows.PanelsShown);
  const RouteLists lists = e.Route;
  e.ClearRoute();
  EXPECT_EQ(e.Matrix.StartPoint, 0);
  EXPECT_EQ(e.Matrix.EndPoint, 0);
  EXPECT_EQ(e.Matrix.WaypointCount, 0);
  EXPECT_EQ(e.Matrix.StartName, "");
  EXPECT_EQ(e.Matrix.EndName, "");
  EXPECT_FALSE(e.Matrix.RouteValid);
  EXPECT_EQ(e.Matrix.Mode, Fastest);
  EXPECT_FALSE(e.HeadlessRouteWindows.PanelsShown);
  EXPECT_EQ(e.HeadlessRouteWindows.Hidden, 1);
  EXPECT_EQ(e.Route.Eredmeny, lists.Eredmeny);
  EXPECT_EQ(e.Route.Kod, lists.Kod);
}

TEST(RouteComputationTest, ListLegEndsSilentlyOnAnErrorKeepingWhatItAdded) {
  World w;
  const LocalPoint alfa = w.Place(10, 10, "Alfa"), gyor = w.Place(20, 10, "Győr");
  const LocalPoint pecs = w.Place(30, 20, "Pécs"), debrecen = w.Place(40, 20, "Debrecen");
  w.Region().Road(alfa, gyor, 123, 2, "M1");
  w.Region().Road(gyor, pecs, 50, 1);
  w.Region().Road(pecs, debrecen, 255, 4, "M0");
  MapEngine& e = w.Start();
  e.Settings.Speed[2] = Real48();  // the national road leaving Alfa has no time

  TMatrix& m = e.Matrix;
  // The leg is searched and listed here without ComputeRoute, so the test sets the point table and
  // clears the earlier labels itself.
  m.PointTable = &e.Points;
  m.ClearSearch();
  ASSERT_TRUE(m.SearchLeg(w.G(alfa), w.G(debrecen), e.Settings));
  EXPECT_NO_THROW(e.ListLeg(w.G(debrecen)));
  // Walking back from Debrecen, the lines of Pecs and Gyor came before Alfa's failed.
  ASSERT_EQ(e.Route.Eredmeny.size(), 3u);
  EXPECT_EQ(NameOfLine(e.Route.Eredmeny[0]), "Gy\xF5r");
  EXPECT_EQ(NameOfLine(e.Route.Eredmeny[1]),
            "P\xE9"
            "cs");
  // The total line goes in first, with the name alone: "-Debrecen" and 17 spaces fill the 26 name
  // columns. The kilometres, time and litres would follow at the end of the walk, which was not
  // reached.
  EXPECT_EQ(e.Route.Eredmeny[2], "-Debrecen" + std::string(17, ' '));  // never completed
  EXPECT_EQ(e.Route.Kod, (std::vector<std::string>{" 2", " 3", "-4"}));
  // The leg's kilometres reach the totals per class only when the leg is complete.
  EXPECT_EQ(e.KmPerRoadClass, (std::array<uint16_t, 11>{}));

  // The statistics divide by that speed too: the error passes out of the computation, which
  // still restores the overview window and the cursor.
  w.Request(alfa, {}, debrecen);
  EXPECT_THROW(e.ComputeRoute(), std::domain_error);
  EXPECT_FALSE(e.Matrix.RouteValid);
  EXPECT_EQ(e.HeadlessDisplay.Begins, 1);
  EXPECT_EQ(e.HeadlessDisplay.Ends, 1);
  EXPECT_EQ(e.HeadlessWindow.Cursor, CursorShape::Default);
}

TEST(RouteComputationTest, ListLegOfAPointWithoutALabelAddsNothing) {
  World w;
  const LocalPoint a = w.Place(10, 10, "Alfa"), b = w.Place(20, 10, "Bicske");
  w.Region().Road(a, b, 30, 2, "M1");
  MapEngine& e = w.Start();
  e.Matrix.ClearSearch();
  // After ClearSearch no point has a label, so there is no way to walk back along. This has to be
  // noticed before the total line is added, or a stray "-Bicske" would remain.
  e.ListLeg(w.G(b));
  EXPECT_TRUE(e.Route.Eredmeny.empty());
  EXPECT_TRUE(e.Route.Kod.empty());
  EXPECT_TRUE(e.Route.HKod.empty());
}

TEST(RouteListsTest, ReadersNeverIndexPastTheListsOrTakeANonNumber) {
  RouteLists lists;
  // The first character is the mark and is skipped without being checked; the number is read from
  // the characters after it.
  lists.Kod = {" 12", "-345", "", "x", " 1234567", " abc", "-", " 31099"};
  lists.HKod = {"0", "7", "", "x1", "12"};
  const std::vector<std::pair<size_t, std::optional<uint32_t>>> kod = {
      {0, 12},           {1, 345},          {2, std::nullopt}, {3, std::nullopt},  // too short to hold a number
      {4, 12345},                                                                  // characters 2..6 only
      {5, std::nullopt}, {6, std::nullopt}, {7, 31099},        {8, std::nullopt}, {1000000, std::nullopt},
  };
  for (const auto& [i, expected] : kod) EXPECT_EQ(lists.KodPoint(i), expected) << "Kod " << i;
  // HKodIndex checks only its own list: entry 4 gives 12 although Kod has eight entries, and it is
  // then KodPoint that refuses the index. The last case is the largest size_t, for which a bounds
  // check that adds 1 would wrap round to 0.
  const std::vector<std::pair<size_t, std::optional<size_t>>> hkod = {
      {0, 0}, {1, 7}, {2, std::nullopt}, {3, std::nullopt}, {4, 12}, {5, std::nullopt}, {size_t(-1), std::nullopt},
  };
  for (const auto& [j, expected] : hkod) EXPECT_EQ(lists.HKodIndex(j), expected) << "HKod " << j;
}

}  // namespace

// The route list: its entries and totals on small fixture routes, the route drawn on the map,
// and the browsing keys with the selected entry framed in the list and highlighted on the map.
#include "dos/route_list.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "dos/core/data_files_init.h"
#include "dos/dos_program.h"
#include "dos/main_loop.h"
#include "dos/map_browser.h"
#include "dos/route_list_text.h"
#include "dos/screens/map_drawing.h"
#include "tests/dos/map_fixture.h"
#include "tests/dos/screen_fixture.h"
#include "tests/dos/scripted_screen.h"
#include "tests/fixtures/temp_dir.h"
#include "tools/dataset/data_set_builder.h"

namespace {

// Small data sets are written to a temporary directory and loaded into a program, a route is put
// into its tables by hand, and the list and map are drawn on a test screen whose keys and mouse
// come from a script. A test fills Set, calls Write, then Route, then Play with the script, and
// last the drawing or browsing call that uses it up. Results are checked as entry texts, as pixel
// colours at places computed from world coordinates, and as screen dumps taken while the script
// runs.
std::string Pad(const std::string& text, size_t width) { return FitWidth(text, width); }

// A number takes 5 places with one decimal. An entry is the name in 25 places, the road name in 5,
// then the minutes and the kilometres.
TEST(RouteListTextTest, NumberFieldsAndTotals) {
  EXPECT_EQ(RouteNumberField(7.5), "  7.5");
  EXPECT_EQ(RouteNumberField(123456.0), "12345");  // cut to its first 5
  struct Case {
    double Minutes, Km;
    const char* Clock;
  };
  // The clock drops the fraction of a minute instead of rounding it: 65.9 minutes are 1:05, not
  // 1:06.
  const Case cases[] = {
      {125, 123.4, "2:05  123.4"}, {65.9, 1, "1:05    1.0"}, {600, 0.1, "10:00    0.1"}, {0, 0, "0:00    0.0"}};
  for (const Case& c : cases)
    EXPECT_EQ(RouteTotalText(3, c.Minutes, c.Km), "Insgesamt                 " + std::string(c.Clock));
  EXPECT_EQ(RouteEntryText("Ab", "E60", 7.5, 7.5, {}), Pad("Ab", 25) + "E60    7.5  7.5");
}

// World coordinates run from 0 to 1000 both ways and the map takes the right half of the screen,
// beside the list. Tests choose their coordinates and probe pixels on that footing.
class RouteListTest : public ScriptedScreenTest {
 protected:
  void Write() {
    Set.Write(dir.Path());
    DataFilesInit(program.State, dir.Path());
    program.View.WorldRect = {0, 0, 1000, 1000};
    program.View.MapViewport = RightHalfMapViewport();
  }
  // The leg goes straight into the tables without a search, so a test must itself name points that
  // its roads join. A second call adds a second leg. A failed ASSERT here leaves this helper, not
  // the test that called it.
  void Route(uint8_t region, const std::vector<LocalPoint>& points) {
    ASSERT_TRUE(AppendLeg(program.State.Route, region, points));
  }
  // Uses the view as it is at the moment of the call, so after a zoom the same world point gives
  // another pixel.
  ScreenPoint OnScreen(int32_t x, int32_t y) const {
    return WorldToScreen(x, y, program.View.WorldRect, program.View.MapViewport);
  }
  // The entries of TwelveSettlements whose marker shows the highlight fill (colour 10) in frame.
  std::vector<int> HighlightedEntries(const Framebuffer& frame) const {
    // The x of entry e repeats the formula in TwelveSettlements, so the two must change together:
    // entry 12 is at 50 + 75 * 11 = 875. A list is returned so that a missing or a second
    // highlight shows as well.
    std::vector<int> highlighted;
    for (int e = 1; e <= 12; ++e) {
      const ScreenPoint s = OnScreen(50 + 75 * (e - 1), 500);
      if (frame.At(s.X, s.Y) == 10) highlighted.push_back(e);
    }
    return highlighted;
  }
  // Twelve settlements in a row in region 2, joined by roads of 1 km at 60 km/h.
  void TwelveSettlements() {
    // Settlement S1 is entry 1 and so on, because there are no plain points between them. Write
    // and Route are called here, so a test that starts with this needs neither.
    RegionBuilder& r = Set.Region(2);
    std::vector<LocalPoint> points;
    for (int i = 0; i < 12; ++i) points.push_back(r.Settlement(50 + 75 * i, 500, {{'H', "S" + std::to_string(i + 1)}}));
    for (size_t i = 0; i + 1 < points.size(); ++i) r.Road(points[i], points[i + 1], 10, 3);
    Write();
    Route(2, points);
  }

  // Members are destroyed in reverse order, so the program goes before the directory it was loaded
  // from.
  TempDir dir;
  DataSetBuilder Set;
  DosProgram program;
};

// Four route points give three entries, because the plain point p has none; its step is carried on
// to Deva: 5 + 2.5 = 7.5 minutes and 7.5 km. The list keeps the half minutes, unlike the whole
// minutes of the search. The first entry has no step, so it shows the names in the other languages
// instead. The total of 7.5 + 1 = 8.5 minutes is shown as 0:08.
TEST_F(RouteListTest, OneEntryPerSettlementWithTheStepsSinceThePreviousOne) {
  RegionBuilder& r = Set.Region(1);  // names R, H, G
  const LocalPoint a = r.Settlement(100, 100, {{'R', "Cluj"}, {'H', "Kolozsvar"}, {'G', "Klausenburg"}});
  const LocalPoint p = r.Point(300, 100);
  const LocalPoint b = r.Settlement(500, 100, {{'R', "Deva"}});
  const LocalPoint c = r.Settlement(500, 600, {{'R', "Arad"}});
  r.Road(a, p, 50, 3);            // 5 km at 60 km/h: 5 minutes, added to the next settlement
  r.Road(p, b, 25, 3, "E60");     // 2.5 km, 2.5 minutes
  r.Road(c, b, 100, 0, "7");      // stored the other way round: 10 km at 20 km/h, 30 minutes
  r.Road(c, b, 100, 6, "ZZZZZ");  // no speed: 1 minute; the faster of the two, as the search takes
  Write();
  Route(1, {a, p, b, c});
  Play("wait");
  const RouteList list = DrawAndListRoute(program, 4);
  ASSERT_EQ(list.EntryCount, 3);
  EXPECT_EQ(list.Entries[1].Text, Pad("Kolozsvar", 40) + Pad("Cluj", 25) + Pad("Klausenburg", 25));
  EXPECT_EQ(list.Entries[2].Text, Pad("Deva", 25) + "E60    7.5  7.5");
  EXPECT_EQ(list.Entries[3].Text, Pad("Arad", 25) + "ZZZZZ  1.0 10.0");
  EXPECT_EQ(list.Entries[3].RoutePoint, 4);
  EXPECT_EQ(RouteTotalText(2, list.TotalMinutes, list.TotalKm), std::string(RouteTotalLabel(2)) + "0:08   17.5");
  // The list rows and the total line are on the screen.
  Framebuffer expected;
  // The total line is painted alone on an empty frame, and just the pixels of its letters are
  // compared, so whatever lies between them on the real screen does not matter. Without the check
  // that glyph is above 0, an empty text would pass.
  PaintText(expected, 10, MaxY - 30, RouteTotalText(2, list.TotalMinutes, list.TotalKm), 14);
  int same = 0, glyph = 0;
  for (int y = MaxY - 30; y < MaxY - 22; ++y)
    for (int x = 10; x < 10 + 8 * 40; ++x)
      if (expected.At(x, y) == 14) {
        ++glyph;
        same += Screen().At(x, y) == 14;
      }
  EXPECT_GT(glyph, 0);
  EXPECT_EQ(same, glyph);
}

// The road is stored from B to A but travelled from A to B, so it has to be found from either end,
// together with its shape points.
TEST_F(RouteListTest, TheRouteIsDrawnThickAndWhiteThroughShapePointsWithMarkers) {
  RegionBuilder& r = Set.Region(2);
  const LocalPoint a = r.Settlement(100, 100, {{'H', "A"}});
  const LocalPoint b = r.Settlement(900, 100, {{'H', "B"}});
  r.Road(b, a, 80, 3, "", {{900, 800}, {100, 800}});  // from B down, across and up to A
  Write();
  Route(2, {a, b});
  Play("wait");
  DrawAndListRoute(program, 2);
  // The point called corner is halfway along the level stretch at y 800, where the pixels above
  // and below measure the thickness of the line.
  const ScreenPoint corner = OnScreen(500, 800), markerA = OnScreen(100, 100), markerB = OnScreen(900, 100);
  EXPECT_EQ(Screen().At(corner.X, corner.Y), 15);
  EXPECT_EQ(Screen().At(corner.X, corner.Y + 1), 15);  // 3 pixels thick
  EXPECT_EQ(Screen().At(corner.X, corner.Y - 1), 15);
  EXPECT_EQ(Screen().At(OnScreen(500, 100).X, OnScreen(500, 100).Y), 0);  // no straight line A-B
  EXPECT_EQ(Screen().At(markerA.X, markerA.Y), 12);
  EXPECT_EQ(Screen().At(markerB.X, markerB.Y), 12);
  EXPECT_EQ(Screen().At(markerB.X + 3, markerB.Y), 15);  // the outline of radius 3
}

// DrawRoute is the part of the drawing that the map browser can repeat by itself, so it must leave
// no list text behind and give back the full-screen viewport; otherwise later drawing would be
// shifted or cut.
TEST_F(RouteListTest, RedrawingTheRouteTouchesOnlyTheGivenViewport) {
  RegionBuilder& r = Set.Region(2);
  const LocalPoint a = r.Settlement(100, 100, {{'H', "A"}});
  const LocalPoint b = r.Settlement(900, 900, {{'H', "B"}});
  r.Road(a, b, 80, 3);
  Write();
  Route(2, {a, b});
  Play("wait");
  const ViewportRectangle whole = WholeMapViewport();
  DrawRoute(program, 2, whole);
  // OnScreen would be wrong here: it converts for the right half, while this route is drawn into
  // the whole map.
  const ScreenPoint end = WorldToScreen(900, 900, program.View.WorldRect, whole);
  EXPECT_EQ(Screen().At(end.X, end.Y), 12);         // the destination's marker
  EXPECT_EQ(CountColour(14, 0, 0, MaxX, MaxY), 0);  // no list, no total
  EXPECT_EQ(CountColour(15, 0, 0, MaxX, 9) + CountColour(15, 0, MaxY - 9, MaxX, MaxY), 0);
  EXPECT_EQ(GetViewSettings(), (ViewPortSettings{0, 0, MaxX, MaxY, true}));
}

// Each region numbers its own points, so a route over two regions is two legs, and the step from
// x1 to x2 has no road record. It counts 0.1 km and 0.1 minutes, and is drawn straight from x 400
// to 600.
TEST_F(RouteListTest, ACrossingStepCountsATenthOfAKilometreAndIsAStraightLine) {
  RegionBuilder& r1 = Set.Region(2);
  const LocalPoint a = r1.Settlement(100, 500, {{'H', "A"}});
  const LocalPoint x1 = r1.Point(400, 500);
  r1.Road(a, x1, 30, 3);
  RegionBuilder& r2 = Set.Region(3);
  const LocalPoint x2 = r2.Point(600, 500);
  const LocalPoint d = r2.Settlement(900, 500, {{'H', "D"}});
  r2.Road(x2, d, 30, 3);
  Write();
  Route(2, {a, x1});
  Route(3, {x2, d});
  uint8_t region = 0;
  // The boundary belongs to the first point of the later leg: route point 2 ends the first leg,
  // point 3 opens the second and yields its region.
  EXPECT_FALSE(LegBoundary(program.State.Route, 2, region));
  EXPECT_TRUE(LegBoundary(program.State.Route, 3, region));
  EXPECT_EQ(region, 3);
  Play("wait");
  const RouteList list = DrawAndListRoute(program, 4);
  ASSERT_EQ(list.EntryCount, 2);
  EXPECT_EQ(list.Entries[2].Text, Pad("D", 25) + "       6.1  6.1");  // 3 + 0.1 + 3 km at 60 km/h
  EXPECT_EQ(list.Entries[2].Region, 3);
  const ScreenPoint middle = OnScreen(500, 500);
  EXPECT_EQ(Screen().At(middle.X, middle.Y), 15);
}

// Row and Entry together fix the page: its top entry is Entry - Row + 1, so row 9 with entry 10
// means that entries 2 to 10 are shown.
struct BrowseCase {
  const char* Keys;
  int Row, Entry;  // framed row and the entry highlighted on the map
};

// Up and Down move the frame within the page and scroll by one at its edge. From entry 12 in row
// 9, eight times Up reaches entry 4 in row 1, and the ninth scrolls the page to 3..11. Home and
// End, and the page keys near the ends, stop at entry 1 or 12 without wrapping round.
TEST_F(RouteListTest, BrowsingKeysMoveTheFrameAndTheHighlight) {
  TwelveSettlements();  // 9 rows a page: opens with entries 4..12, the destination selected
  const BrowseCase cases[] = {
      {"", 9, 12},
      {"key Up", 8, 11},
      {"key Home", 1, 1},
      {"key Home\nkey Up", 1, 1},
      {"key Home\nkey PgDn", 9, 12},
      {"key Home\nkey PgDn\nkey PgUp", 1, 1},
      {"key PgUp", 1, 1},
      {"key Up\nkey PgDn", 9, 12},  // PgDn on the last page selects the last entry
      {"key Home\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down", 9, 10},
      {"key Up\nkey Up\nkey Up\nkey Up\nkey Up\nkey Up\nkey Up\nkey Up\nkey Up", 1, 3},  // scrolls by one
      {"key Home\nkey End", 9, 12},
  };
  for (const BrowseCase& c : cases) {
    SCOPED_TRACE(c.Keys);
    // All cases share one fixture, so the graphics and the font are set up anew for each and no
    // frame of the case before can be counted.
    InitGraph();
    InstallExtendedFont();
    // The dump comes before Esc because the frame and the highlight have to be read while the list
    // is still open.
    Play(std::string(c.Keys) + "\ndump list.png\nkey Esc");
    EXPECT_EQ(BuildRouteList(program, program.State.Route.RoutePointCount), RouteListLeft);
    ASSERT_EQ(Played().Dumps().size(), 1u);
    const Framebuffer& frame = Played().Dumps()[0].Pixels;
    std::vector<int> framed, highlighted;
    // Rows are 40 pixels apart and the probe sits on the frame's upper edge: y 58 for row 1, 378
    // for row 9. All rows are probed, so a frame left behind by a move is caught.
    for (int row = 1; row <= PageRows; ++row)
      if (frame.At(10 + 150, 56 + 40 * (row - 1) + 2) == 15) framed.push_back(row);
    for (int e = 1; e <= 12; ++e) {
      const ScreenPoint s = OnScreen(50 + 75 * (e - 1), 500);
      if (frame.At(s.X, s.Y) == 10) highlighted.push_back(e);
    }
    EXPECT_EQ(framed, std::vector<int>{c.Row});
    EXPECT_EQ(highlighted, std::vector<int>{c.Entry});
    EXPECT_TRUE(TheTestConsole().Mouse().CursorVisible());
  }
}

// Space closes the help, and the screen must then equal the one before F1 pixel for pixel, the
// frame and the highlight included.
TEST_F(RouteListTest, EnterAsksForANewRouteAndF1ShowsTheHelpOverTheList) {
  TwelveSettlements();
  std::ofstream(dir.Path() / "segit_m.txt") << "help\r\n";
  Play("dump before.png\nkey F1\nkey Space\ndump after.png\nkey Enter");
  EXPECT_EQ(BuildRouteList(program, program.State.Route.RoutePointCount), RouteListNewRoute);
  ASSERT_EQ(Played().Dumps().size(), 2u);
  EXPECT_TRUE(Played().Dumps()[0].Pixels == Played().Dumps()[1].Pixels);
}

// The dialog has the map drawn again, which wipes the route unless the browser redraws it. White
// pixels inside the map are counted before and after, leaving out its border, and up to a tenth
// may be lost.
TEST_F(RouteListTest, TheRegionDialogBesideTheListDrawsTheRouteAgain) {
  TwelveSettlements();
  program.State.RegionEnabled = {0, 1, 1, 1, 1, 1, 1};
  Play("wait");
  const ViewportRectangle& v = program.View.MapViewport;
  DrawMap(program.State, program.View, program.Colours, 0);
  DrawRoute(program, 12, v);
  const int routePixels = CountIn(Screen(), 15, v.Left + 1, v.Top + 1, v.Right - 1, v.Bottom - 1);
  // Guards the comparison at the end: with hardly any white at the start it would prove nothing.
  ASSERT_GT(routePixels, 200);
  Play("key F7\nkey Enter\nwait\ndump after.png\nkey Esc");
  MapBrowse(program, false, 12, {});
  const Framebuffer& after = Played().Dumps().at(0).Pixels;
  EXPECT_GE(CountIn(after, 15, v.Left + 1, v.Top + 1, v.Right - 1, v.Bottom - 1), routePixels * 9 / 10)
      << "the route is gone after the region dialog";
}

TEST_F(RouteListTest, AZoomBesideTheListHighlightsTheSelectedEntryAgain) {
  TwelveSettlements();  // opens with the destination S12 selected
  program.State.RegionEnabled = {0, 1, 1, 1, 1, 1, 1};
  // Taken before the zoom, since the script needs the pixel of S12 in the view that is on the
  // screen when the mouse moves.
  const ScreenPoint s12 = OnScreen(875, 500);
  Play("key Tab\nmove " + std::to_string(s12.X) + " " + std::to_string(s12.Y) +
       "\ntype +\nwait\ndump zoomed.png\nkey Esc\nkey Esc");
  EXPECT_EQ(BuildRouteList(program, program.State.Route.RoutePointCount), RouteListLeft);
  ASSERT_EQ(Played().Dumps().size(), 1u);
  const Framebuffer& zoomed = Played().Dumps()[0].Pixels;
  // The world must have shrunk from 1000 to 500 wide; without this check a key that did nothing
  // would leave the old highlight and pass.
  ASSERT_EQ(program.View.WorldRect.Width(), 500) << "no zoom";
  EXPECT_EQ(HighlightedEntries(zoomed), std::vector<int>{12}) << "the selected entry is not highlighted after the zoom";
}

TEST_F(RouteListTest, TheRegionDialogBesideTheListHighlightsTheSelectedEntryAgain) {
  TwelveSettlements();  // opens with the destination S12 selected
  program.State.RegionEnabled = {0, 1, 1, 1, 1, 1, 1};
  // Tab goes from the list to the map, where F7 opens the dialog. Unlike the test that calls
  // MapBrowse directly, this one comes through the list, so there is a selected entry to restore.
  Play("key Tab\nkey F7\nkey Enter\nwait\ndump after.png\nkey Esc\nkey Esc");
  EXPECT_EQ(BuildRouteList(program, program.State.Route.RoutePointCount), RouteListLeft);
  ASSERT_EQ(Played().Dumps().size(), 1u);
  EXPECT_EQ(HighlightedEntries(Played().Dumps()[0].Pixels), std::vector<int>{12})
      << "the selected entry is not highlighted after the region dialog";
}

TEST_F(RouteListTest, TabBackToTheListTakesTheChosenSettlementsLabelOff) {
  TwelveSettlements();
  program.State.RegionEnabled = {0, 1, 1, 1, 1, 1, 1};
  Play("wait");
  const ViewportRectangle& v = program.View.MapViewport;
  DrawMap(program.State, program.View, program.Colours, 0);
  DrawRoute(program, 12, v);
  // A copy, because the screen goes on changing while the script runs and is compared with this
  // state twice.
  const Framebuffer before = Screen();
  const ScreenPoint s5 = OnScreen(350, 500);  // S5
  Play("move " + std::to_string(s5.X) + " " + std::to_string(s5.Y) + "\nkey Space\nwait\ndump chosen.png\nkey Tab");
  EXPECT_EQ(MapBrowse(program, false, 12, {}), BrowseRoute);
  const Framebuffer& chosen = Played().Dumps().at(0).Pixels;
  // differing counts what choosing S5 changed and proves that a label was there to remove; left
  // counts what is still different after Tab and must be 0, so the map under the label has to come
  // back exactly.
  int differing = 0, left = 0;
  for (int y = v.Top + 1; y < v.Bottom; ++y)
    for (int x = v.Left + 1; x < v.Right; ++x) {
      differing += chosen.At(x, y) != before.At(x, y);
      left += Screen().At(x, y) != before.At(x, y);
    }
  EXPECT_GT(differing, 20) << "no label was drawn";
  EXPECT_EQ(left, 0) << "the label stays on the map beside the list";
}

// The list looks the road up again from the two points, so it must choose among parallel roads as
// the search does: by the smaller time, whatever the order in the file. Taking the first record
// would list road 7 with 30 minutes in the second case.
TEST_F(RouteListTest, OfParallelRoadsTheOneTheSearchTravelsIsListed) {
  struct Case {
    const char* Name;
    bool FastFirst;
  };
  for (const Case& c : {Case{"the faster road first in the file", true}, Case{"the faster road later", false}}) {
    SCOPED_TRACE(c.Name);
    // Each case has its own data set, directory and program; in the shared Set the roads of the
    // first case would still be there in the second.
    DataSetBuilder set;
    RegionBuilder& r = set.Region(2);
    const LocalPoint a = r.Settlement(100, 100, {{'H', "A"}});
    const LocalPoint b = r.Settlement(600, 100, {{'H', "B"}});
    if (c.FastFirst) r.Road(a, b, 100, 3, "M1");  // 10 km at 60 km/h: 10 minutes
    r.Road(b, a, 100, 0, "7");                    // 10 km at 20 km/h: 30 minutes
    r.Road(a, b, 100, 0, "8");                    // as slow, later: the earlier of the two stays
    if (!c.FastFirst) r.Road(a, b, 100, 3, "M1");
    TempDir here;
    set.Write(here.Path());
    DosProgram p;
    DataFilesInit(p.State, here.Path());
    p.View.WorldRect = {0, 0, 1000, 1000};
    p.View.MapViewport = RightHalfMapViewport();
    ASSERT_TRUE(AppendLeg(p.State.Route, 2, std::vector<LocalPoint>{a, b}));
    Play("wait");
    const RouteList list = DrawAndListRoute(p, 2);
    ASSERT_EQ(list.EntryCount, 2);
    EXPECT_EQ(list.Entries[2].Text, Pad("B", 25) + "M1    10.0 10.0");
  }
}

// The settlements stand 8 apart, from x 5 to 957, so all lie on the map. Entries 100, 101 and 120
// are checked because a table or a number field that ends at 100 would show there.
TEST_F(RouteListTest, EverySettlementOfALongRouteIsListedWithItsOwnStep) {
  RegionBuilder& r = Set.Region(2);
  std::vector<LocalPoint> points;
  for (int i = 0; i < 120; ++i) points.push_back(r.Settlement(5 + 8 * i, 500, {{'H', "T" + std::to_string(i + 1)}}));
  for (size_t i = 0; i + 1 < points.size(); ++i) r.Road(points[i], points[i + 1], 10, 3);
  Write();
  Route(2, points);
  Play("wait");
  const RouteList list = DrawAndListRoute(program, 120);
  ASSERT_EQ(list.EntryCount, 120);
  for (const int j : {100, 101, 120}) {
    SCOPED_TRACE(j);
    EXPECT_EQ(list.Entries[static_cast<size_t>(j)].Text.substr(0, 5), Pad("T" + std::to_string(j), 5));
    // Skips the 25 places of the name and the 5 of the road, leaving minutes and kilometres. Each
    // must be one step, not a running sum.
    EXPECT_EQ(list.Entries[static_cast<size_t>(j)].Text.substr(30, 10), "  1.0  1.0");  // one step of 1 km
    EXPECT_EQ(list.Entries[static_cast<size_t>(j)].RoutePoint, j);
  }
  // 120 settlements have 119 roads of 1 km between them; the tolerance allows for rounding in the
  // sum.
  EXPECT_NEAR(list.TotalKm, 119, 1e-9);
}

}  // namespace

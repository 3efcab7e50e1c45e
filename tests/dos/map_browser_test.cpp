// The map browser by scripted keys on the place-name data set (name_fixture.h): zooming in and
// back out through the stack of views, the settlement nearest to the cursor, the name search
// moving the view, the results of Esc, Enter and Tab, and the panels under the name search
// coming back exactly.
#include "dos/map_browser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dos/main_loop.h"
#include "dos/screen_areas.h"
#include "dos/screens/key_bars.h"
#include "dos/screens/map_drawing.h"
#include "engine/datafiles/record_file.h"
#include "platform/dos/graphics.h"
#include "tests/dos/dos_fixture.h"
#include "tests/dos/name_fixture.h"
#include "tests/dos/screen_fixture.h"
#include "tests/dos/scripted_screen.h"
#include "tools/dataset/data_set_builder.h"

namespace {

// The whole world in MapUnits, 11250 by 7500. It is the view SetUp starts from and the one that
// zooming out ends at.
const WorldRectangle WholeFrame{0, 0, WorldFrameWidth, WorldFrameHeight};

// Each pushed view differs from the others by its index, so the pop shows which one was on top: i
// = 9 gives (9, 9)-(109, 109). The refused eleventh push must leave both the depth and that top
// view as they were.
TEST(ZoomStack, HoldsTenViewsAndWidensThemBackWithTheirSign) {
  ZoomStack stack;
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(PushView(stack, {i, i, 100 + i, 100 + i}));
  EXPECT_FALSE(PushView(stack, {1, 2, 3, 4})) << "an eleventh view must not overflow the stack";
  EXPECT_EQ(stack.Depth, 10);
  WorldRectangle r;
  ASSERT_TRUE(PopView(stack, r));
  EXPECT_EQ(r, (WorldRectangle{9, 9, 109, 109}));

  ZoomStack negative;
  // These sides lie outside the frame: 40 beyond 0 and 11250 across, 80 beyond 0 and 7500 down. A
  // place that kept them unsigned or cut them to the frame would not give them back.
  PushView(negative, {-40, -80, 11290, 7580});
  ASSERT_TRUE(PopView(negative, r));
  EXPECT_EQ(r, (WorldRectangle{-40, -80, 11290, 7580}));
  EXPECT_FALSE(PopView(negative, r));
  EXPECT_EQ(r, (WorldRectangle{-40, -80, 11290, 7580})) << "an empty stack leaves the view";

  ZoomStack damaged;  // an inverted view is never shown
  // Views and Depth are set directly, so that PopView itself has to deal with X1 > X2. It still
  // reports a popped view, but puts the whole frame in its place.
  damaged.Views[0] = {500, 500, 100, 100};
  damaged.Depth = 1;
  ASSERT_TRUE(PopView(damaged, r));
  EXPECT_EQ(r, WholeFrame);
}

TEST(ZoomStack, PopsUntilAViewShowsThePointAndKeepsItOnTop) {
  ZoomStack stack;
  PushView(stack, WholeFrame);
  PushView(stack, {0, 0, 5000, 4000});
  PushView(stack, {0, 0, 1000, 1000});
  WorldRectangle r{0, 0, 500, 500};
  // The current view and the 1000 by 1000 one both miss (3000, 3000), so the search stops at 5000
  // by 4000. That view is shown and also stays on the stack, hence depth 2 and not 1.
  PopViewUntilVisible(stack, r, 3000, 3000);
  EXPECT_EQ(r, (WorldRectangle{0, 0, 5000, 4000}));
  EXPECT_EQ(stack.Depth, 2);
  PopViewUntilVisible(stack, r, 0, 0);  // on no view's inside: the whole frame
  EXPECT_EQ(r, WholeFrame);
  EXPECT_EQ(stack.Depth, 0);
}

// The new sides are half of the old ones, laid out as the cursor's world point plus and minus a
// quarter. Pixel 562 is world 5620, and 11250 div 2 div 2 = 2812, which gives 2808 to 8432. The
// width is therefore 5624, not 5625. Near an edge the view is shifted with its size kept: pixel
// 1120 is world 11200, so the right side is held at 11250 and the left becomes 11250 - 5624.
TEST(ZoomedView, HalvesTheViewAroundTheCursorInsideTheFrame) {
  const ViewportRectangle v{0, 0, 1125, 750};  // 10 MapUnits a pixel
  struct Case {
    const char* Name;
    WorldRectangle From;
    int X, Y;
    WorldRectangle To;
  };
  const std::vector<Case> cases = {
      {"around the middle", WholeFrame, 562, 375, {2808, 1875, 8432, 5625}},
      {"held at the upper left", WholeFrame, 10, 10, {0, 0, 5624, 3750}},
      {"held at the lower right", WholeFrame, 1120, 745, {11250 - 5624, 3750, 11250, 7500}},
  };
  for (const Case& c : cases) {
    const auto to = ZoomedView(c.From, v, c.X, c.Y);
    ASSERT_TRUE(to) << c.Name;
    EXPECT_EQ(*to, c.To) << c.Name;
  }
  // One side at the limit is enough to refuse, here the width, although the height of 400 could
  // still be halved.
  EXPECT_FALSE(ZoomedView({0, 0, 50, 400}, v, 10, 10)) << "a side of 50 is not zoomed into";
  EXPECT_TRUE(ZoomedView({0, 0, 51, 51}, v, 10, 10));
}

// The program, its view, its zoom stack and the screen last for a whole test, so a second Browse
// goes on from where the first one left them.
class MapBrowserTest : public ScriptedScreenTest {
 protected:
  void SetUp() override {
    ScriptedScreenTest::SetUp();
    Play("");
    Program().View.MapViewport = WholeMapViewport();
    Program().View.WorldRect = WholeFrame;
    // The browser starts on a map that is already drawn. Tests that change WorldRect themselves
    // must call DrawMap again before they browse.
    DrawMap(Program().State, Program().View, Program().Colours, 0);
    RedrawMapKeyBar(Program().State.CurrentUiLanguage, Program().Colours.UiColours);
  }
  // Returns only when MapBrowse does, so each script ends with a key that leaves the browser. With
  // fullMode false the browser runs beside the route list.
  uint8_t Browse(const std::string& script, bool fullMode = true) {
    Play(script);
    return MapBrowse(Program(), fullMode, 0, {});
  }
  DosProgram& Program() { return Names.Program; }
  // The screen position of a world point on the whole-screen map.
  std::string MoveTo(int x, int y) {
    // The position is worked out while the script is being built, with the view of that moment. A
    // move placed after a zoom key in the same script would still use the view from before the
    // zoom.
    const ScreenPoint s = WorldToScreen(x, y, Program().View.WorldRect, Program().View.MapViewport);
    return "move " + std::to_string(s.X) + " " + std::to_string(s.Y) + "\n";
  }
  PlaceNames Names;  // settlement k at (100 (k + 1), 100 (k + 1)): Abda, Abony, Bak, Cece, ...
};

TEST_F(MapBrowserTest, EscLeavesAndEnterOrTabGoToTheRoute) {
  struct Case {
    const char* Script;
    uint8_t Result;
  };
  // In the last case F5 comes before any settlement is chosen, and the single Esc after it must
  // still leave the browser.
  for (const Case& c : {Case{"key Esc", BrowseLeft}, Case{"key Enter", BrowseRoute}, Case{"key Tab", BrowseRoute},
                        Case{"key F5\nkey Esc", BrowseLeft}})
    EXPECT_EQ(Browse(c.Script), c.Result) << c.Script;
}

TEST_F(MapBrowserTest, EveryWayOutTakesTheChosenSettlementsMarkOff) {
  // One picture serves all six combinations: each must end on the same screen it began with, so a
  // mark left behind by one would also show in those after it.
  const Framebuffer before = Screen();
  for (const bool fullMode : {true, false})
    for (const char* leave : {"key Esc", "key Enter", "key Tab"}) {
      SCOPED_TRACE(std::string(leave) + (fullMode ? " on the whole map" : " beside the route list"));
      // The cursor stands 10 units off Cece at (400, 400) both ways, which makes Cece the nearest.
      // The dump proves that the mark was there before the leaving key took it off.
      Browse(MoveTo(410, 390) + "key Space\nwait\ndump marked.png\n" + leave, fullMode);
      EXPECT_GT(CountIn(Played().Dumps().at(0).Pixels, 12, 0, 0, MaxX, MaxY), 0) << "Cece's dot";
      EXPECT_EQ(ScreenDifference(before), "");
    }
}

TEST_F(MapBrowserTest, ZoomingInAndOutRestoresTheViewAndNeverOverflows) {
  const std::string in = MoveTo(8000, 6000) + "key Space\n";  // no settlement there
  // The bytes are the ASCII codes of "+" and "-": one view pushed, then the same one popped.
  EXPECT_EQ(Browse(in + "byte 0x2B\nbyte 0x2D\nkey Esc"), BrowseLeft);
  EXPECT_EQ(Program().View.WorldRect, WholeFrame);
  EXPECT_EQ(Program().Zoom.Depth, 0);

  std::string many;
  // Fourteen presses are more than the stack has places and more than the view allows: 7500 halved
  // eight times is about 29, below the side of 50 that ZoomedView refuses. The remaining presses
  // must change nothing.
  for (int i = 0; i < 14; ++i) many += "byte 0x2B\n";
  Browse(many + "key Esc");
  const WorldRectangle& r = Program().View.WorldRect;
  EXPECT_LE(Program().Zoom.Depth, ZoomStackPlaces);
  EXPECT_GT(Program().Zoom.Depth, 0);
  EXPECT_LT(r.X1, r.X2);
  EXPECT_LT(r.Y1, r.Y2);
  EXPECT_LE(r.Height(), SmallestZoomSide);

  std::string out;
  // Again more presses than there are views to pop. Those that find the stack empty must leave the
  // whole frame standing.
  for (int i = 0; i < 14; ++i) out += "byte 0x2D\n";
  Browse(out + "key Esc");
  EXPECT_EQ(Program().View.WorldRect, WholeFrame);
  EXPECT_EQ(Program().Zoom.Depth, 0);
}

TEST_F(MapBrowserTest, SpaceAndAClickChooseTheNearestSettlement) {
  Browse(MoveTo(210, 190) + "key Space\nkey Enter");
  EXPECT_EQ(Program().View.CurrentPoint, (WorldPoint{200, 200}));
  EXPECT_EQ(Program().State.CurrentRegion, 2);

  const ScreenPoint s = WorldToScreen(500, 500, WholeFrame, WholeMapViewport());
  Browse(ClickAt(s.X, s.Y) + "key Enter");
  EXPECT_EQ(Program().View.CurrentPoint, (WorldPoint{500, 500}));
  EXPECT_EQ(Program().State.CurrentRegion, 3);

  // A search that finds nothing leaves the earlier choice in place, so the point is cleared first
  // to tell "nothing chosen" from (500, 500).
  Program().View.CurrentPoint = {};
  Browse(MoveTo(9000, 7000) + "key Space\nkey Enter");
  EXPECT_EQ(Program().View.CurrentPoint, (WorldPoint{})) << "nothing within 5000 units: nothing chosen";
}

TEST_F(MapBrowserTest, ASettlementOutOfViewIsNeverChosen) {
  // Zoomed in so that (300, 300) lies just below the view: Space near the lower edge would find
  // it nearest; the earlier choice (200, 200), its region and its dot stay.
  Program().View.WorldRect = {150, 150, 330, 280};
  DrawMap(Program().State, Program().View, Program().Colours, 0);
  // From (325, 275) the settlement at (300, 300) is 25 units away each way, but its Y is beyond
  // the view's lower edge at 280. Both moves are computed after WorldRect is set, so they fit the
  // zoomed view.
  const std::string script = MoveTo(210, 190) + "key Space\n" + MoveTo(325, 275) + "key Space\nkey Enter";
  Browse(script);
  EXPECT_EQ(Program().View.CurrentPoint, (WorldPoint{200, 200}));
  EXPECT_EQ(Program().State.CurrentRegion, 2);
}

TEST_F(MapBrowserTest, TheNameSearchMovesTheViewToThePlace) {
  // Zoomed in far from Cece, the search pops back to a view that shows it.
  Browse(MoveTo(9000, 6000) + "byte 0x2B\nkey F6\ntype ce\nkey Enter\nwait\ndump found.png\nkey Esc");
  EXPECT_EQ(Program().View.WorldRect, WholeFrame);
  // "+" pushed the whole frame. The search goes back to it but keeps it on the stack, so the depth
  // is 1 although the whole frame is already shown.
  EXPECT_EQ(Program().Zoom.Depth, 1);
  EXPECT_EQ(Program().View.CurrentPoint, (WorldPoint{400, 400}));
  EXPECT_EQ(Program().State.CurrentRegion, 2);
  EXPECT_GT(CountIn(Played().Dumps().at(0).Pixels, 12, 0, 0, MaxX, MaxY), 0) << "the chosen settlement's dot";
}

TEST_F(MapBrowserTest, APlaceWithoutAPointKeepsTheChosenSettlementWithItsRegion) {
  // Ajka (region 3) points beyond its region's point file: the search finds it but cannot show
  // it. Cece (region 2) stays chosen, and F5 reads it from region 2's files.
  DosState& state = Program().State;
  const std::filesystem::path settlementFile = Names.Files.Dir / state.RegionDescriptor[3].SettlementFile;
  std::vector<SettlementRecord> settlements =
      ReadRecordFile<SettlementRecord>(Names.Files.Dir.Path(), state.RegionDescriptor[3].SettlementFile);
  settlements[static_cast<size_t>(Names.Place("Ajka").second)].PointIndex = 999;
  WriteRecordFile(Names.Files.Dir.Path(), state.RegionDescriptor[3].SettlementFile, settlements);
  ASSERT_TRUE(std::filesystem::exists(settlementFile));
  // The search hit lies in region 3 while the chosen point stays in region 2. If CurrentRegion
  // were left at 3, F5 would look up Cece in the wrong region's files.
  Browse(MoveTo(410, 390) + "key Space\nkey F6\ntype aj\nkey Enter\nwait\nkey F5\nkey Esc\nwait\nkey Esc");
  EXPECT_EQ(state.CurrentRegion, 2);
  EXPECT_EQ(Program().View.CurrentPoint, (WorldPoint{400, 400}));
}

TEST_F(MapBrowserTest, TheChosenSettlementsMarkComesBackWhenAZoomOutShowsItAgain) {
  // Cece (400, 400) chosen, a zoom in far from it, and back out.
  Browse(MoveTo(410, 390) + "key Space\n" + MoveTo(9000, 6000) +
         "byte 0x2B\nwait\ndump in.png\nbyte 0x2D\nwait\ndump out.png\nkey Esc");
  ASSERT_EQ(Played().Dumps().size(), 2u);
  // Around (9000, 6000) the halved view is held at the lower right and starts at about (5626,
  // 3750), far from Cece at (400, 400).
  EXPECT_EQ(CountIn(Played().Dumps()[0].Pixels, 12, 0, 0, MaxX, MaxY), 0) << "out of view: no dot";
  EXPECT_GT(CountIn(Played().Dumps()[1].Pixels, 12, 0, 0, MaxX, MaxY), 0) << "the chosen settlement's dot";
}

TEST_F(MapBrowserTest, ALabelAboveItsDotNearTheBottomGoesWithTheNextChoice) {
  // Abony (200, 200) lies 7 pixels above the map's bottom edge: its label goes above the dot.
  Program().View.WorldRect = {0, 0, 1500, 203};
  DrawMap(Program().State, Program().View, Program().Colours, 0);
  const Framebuffer before = Screen();
  const ScreenPoint abony = WorldToScreen(200, 200, Program().View.WorldRect, Program().View.MapViewport);
  // Makes sure of the precondition: with less than about 10 pixels under the dot the label cannot
  // go below it. Without this the test could pass on an ordinary label.
  ASSERT_GT(abony.Y + 1, Program().View.MapViewport.Bottom - 10);
  Browse(MoveTo(205, 200) + "key Space\nwait\ndump abony.png\n" + MoveTo(100, 100) + "key Space\nwait\nkey Esc");
  int drawn = 0, left = 0;
  // Only a box around Abony is compared, from 12 rows above the dot to 4 below, because the second
  // Space chooses Abda and draws its mark elsewhere on the map.
  for (int y = abony.Y - 12; y <= abony.Y + 4; ++y)
    for (int x = abony.X - 4; x <= abony.X + 60; ++x) {
      drawn += Played().Dumps().at(0).Pixels.At(x, y) != before.At(x, y);
      left += Screen().At(x, y) != before.At(x, y);
    }
  EXPECT_GT(drawn, 20) << "Abony's dot and label";
  EXPECT_EQ(left, 0) << "part of Abony's label stays on the map";
}

TEST_F(MapBrowserTest, TheNameSearchLeftWithEscPutsThePanelsBack) {
  const Framebuffer before = Screen();
  // The first Esc closes the name search, the second leaves the browser.
  EXPECT_EQ(Browse("key F6\ntype ab\nkey Esc\nkey Esc"), BrowseLeft);
  EXPECT_EQ(ScreenDifference(before), "");
  EXPECT_EQ(Program().View.WorldRect, WholeFrame);
}

TEST_F(MapBrowserTest, SavedPanelsComeBackPixelExact) {
  Play("");
  SetViewPort(0, 0, MaxX, MaxY, true);
  for (int y = 0; y <= MaxY; y += 3)
    for (int x = (y * 7) % 5; x <= MaxX; x += 5) PutPixel(x, y, (x + y) % 16);
  const Framebuffer before = Screen();
  SaveSearchPanels();
  SetFillStyle(FillStyle::Solid, 9);
  Bar(0, 0, MaxX, 100);
  Bar(0, 100, 400, 300);
  RestoreSearchPanels();
  // Just these rectangles have to come back; nothing is asked here of the rest of the area the
  // bars painted over.
  for (const ScreenRect& r : {ListBoxRect, StatusLineRect, AccentKeyboardRect, InputRowRect(2)})
    for (int y = r.Y1; y <= r.Y2; ++y)
      for (int x = r.X1; x <= r.X2; ++x) ASSERT_EQ(Screen().At(x, y), before.At(x, y)) << x << ", " << y;
}

TEST_F(MapBrowserTest, BesideTheRouteListTheLanguageAndNameSearchKeysDoNothing) {
  const Framebuffer before = Screen();
  // If F6 opened the search here, the one Esc would close only that and the browser would not be
  // left by it.
  EXPECT_EQ(Browse("key F3\nkey F6\nkey Esc", false), BrowseLeft);
  EXPECT_EQ(ScreenDifference(before), "");
}

// A settlement named in three languages, chosen, zoomed out of view, the language changed to
// German with F3, then "-": the mark comes back with the German name.
class MapBrowserLanguage : public ScriptedScreenTest {};

TEST_F(MapBrowserLanguage, AMarkOutOfViewComesBackInTheLanguageChosenMeanwhile) {
  DosFixture files;
  DataSetBuilder set;
  set.Region(1).Settlement(1000, 1000, {{'R', "Cluj"}, {'H', "Kolozsvár"}, {'G', "Klausenburg"}});
  set.Write(files.Dir.Path());
  files.WriteText("zoma3.ini", "2100000");
  DosProgram program;
  DataFilesInit(program.State, files.Dir.Path());
  LoadStartupFiles(program.State);
  program.View.MapViewport = WholeMapViewport();
  program.View.WorldRect = WholeFrame;
  Play("");
  DrawMap(program.State, program.View, program.Colours, 0);

  // Always the whole frame, since both moves of the script happen before its zoom.
  const auto screenOf = [&](int x, int y) { return WorldToScreen(x, y, WholeFrame, program.View.MapViewport); };
  const auto move = [](ScreenPoint p) { return "move " + std::to_string(p.X) + " " + std::to_string(p.Y) + "\n"; };
  const ScreenPoint cluj = screenOf(1000, 1000);
  const int dialogX = 225, dialogY = MaxY - 60;  // the language dialog of the Hungarian interface
  // The order matters: Cluj is chosen under the first language and is out of view when the
  // language changes, so its label has to be made anew when "-" brings it back. The click falls at
  // (245, MaxY - 34), inside the dialog.
  Play(move(cluj) + "key Space\n" + move(screenOf(9000, 6000)) + "byte 0x2B\nwait\nkey F3\n" +
       ClickAt(dialogX + 20, dialogY + 26) + "key Enter\nwait\nbyte 0x2D\nwait\ndump back.png\nkey Esc\n");
  MapBrowse(program, true, 0, {});
  // Stops here if the click missed the German entry, so that this is not mistaken for a missing
  // label.
  ASSERT_EQ(program.State.CurrentUiLanguage, 3);
  // Asks the label placement itself where the German name belongs, because its length and the
  // map's right and bottom edges can move it.
  const LabelBounds label = PlaceLabel(cluj.X + 2, cluj.Y + 1, program.View.MapViewport.Right,
                                       program.View.MapViewport.Bottom, "Klausenburg");
  EXPECT_TRUE(FrameShowsText(Played().Dumps().at(0).Pixels, label.X1, label.Y1, "Klausenburg", 14));
}

}  // namespace

// The check-list dialog's hit test, marks and refusals, and the region and language dialogs'
// boxes on the 640 x 480 screen.
#include "dos/dialogs.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dos/dos_program.h"
#include "dos/ui_texts.h"
#include "tests/dos/screen_fixture.h"
#include "tests/dos/scripted_screen.h"

namespace {

// Plays scripts of mouse and key input into the dialogs and checks the returned flag, the stored
// choice and the pixels. The check-list tests call CheckListDialog directly on a fixed box, while
// the region and language tests go through a DosProgram and look at the state it keeps. A script
// is queued with Play before the dialog runs, and its dump commands keep pictures of the open box,
// which is gone from the screen by the time the dialog returns. Enter ends a dialog with true and
// Esc with false.
constexpr int X1 = 100, Y1 = 100, X2 = 282, Y2 = 168;
const std::array<std::string_view, 3> Items = {"one", "two", "three"};
const ViewportRectangle MapView{0, 10, MaxX, MaxY - 10};

class CheckListTest : public ScriptedScreenTest {
 protected:
  // The states are both the starting marks and the result. The script has to end the dialog
  // itself, with an accepted Enter or with Esc, or the input runs out.
  bool Run(const std::string& script, std::array<uint8_t, 3>& states, bool single = false) {
    Play(script + "\nwait");  // the pass that reads the last key reads the mouse after it
    return CheckListDialog(Items, states, single, true, X1, Y1, X2, Y2, MapView);
  }
};

struct HitCase {
  const char* Name;
  int X, Y;
  std::array<uint8_t, 3> After;  // from 1, 0, 1
};

TEST_F(CheckListTest, AClickTogglesTheItemWhoseRowItHits) {
  // Rows count from y1 + 5 in steps of ten, of which 0 to 7 hit and 8 and 9 fall between items. So
  // y1 + 12 is row 7, still item 1; y1 + 26 is row 21, item 3; y1 + 35 is row 30, a fourth item
  // that does not exist.
  const std::vector<HitCase> cases = {
      {"y1 + 4, above the first box", X1 + 10, Y1 + 4, {1, 0, 1}},
      {"the row just above box 1", X1 + 10, Y1 + 5, {0, 0, 1}},
      {"the last row of box 1", X1 + 10, Y1 + 11, {0, 0, 1}},
      {"ry mod 10 = 7", X1 + 10, Y1 + 12, {0, 0, 1}},
      {"first row below box 1, ry mod 10 = 8", X1 + 10, Y1 + 13, {1, 0, 1}},
      {"second row below box 1, ry mod 10 = 9", X1 + 10, Y1 + 14, {1, 0, 1}},
      {"item 2", X1 + 10, Y1 + 15, {1, 1, 1}},
      {"the text of item 3, far right", X2 - 2, Y1 + 26, {1, 0, 0}},
      {"below the last item's row", X1 + 10, Y1 + 35, {1, 0, 1}},
      {"x1 + 1, left of the hit area", X1 + 1, Y1 + 5, {1, 0, 1}},
      {"x1 + 2", X1 + 2, Y1 + 5, {0, 0, 1}},
      {"outside the box, held at its edge by the mouse limits", X1 + 10, Y2 + 40, {1, 0, 1}},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // With two items marked at the start, one toggle leaves at least one mark, so the closing
    // Enter is accepted in each case.
    std::array<uint8_t, 3> states{1, 0, 1};
    EXPECT_TRUE(Run(ClickAt(c.X, c.Y) + "key Enter", states));
    EXPECT_EQ(states, c.After);
  }
}

TEST_F(CheckListTest, SpaceActsLikeAClickAtTheMouseCursor) {
  std::array<uint8_t, 3> states{1, 0, 1};
  // The point is x1 + 10, y1 + 15, the first row of item 2; Space takes the item from the mouse
  // position, not from a keyboard selection.
  EXPECT_TRUE(Run("move 110 115\nkey Space\nkey Enter", states));
  EXPECT_EQ(states, (std::array<uint8_t, 3>{1, 1, 1}));
}

TEST_F(CheckListTest, EnterIsRefusedWithNothingMarkedAndEscKeepsTheStates) {
  std::array<uint8_t, 3> states{1, 0, 0};
  // Unticks the only item: Enter must not end the dialog (Esc after it would then be left unread,
  // and the run would end at the missing input instead).
  EXPECT_FALSE(Run(ClickAt(X1 + 10, Y1 + 6) + "key Enter\ndump after.png\nkey Esc", states));
  // The click had cleared item 1 in the dialog, so the old marks here show that Esc drops the
  // changes.
  EXPECT_EQ(states, (std::array<uint8_t, 3>{1, 0, 0}));
  ASSERT_EQ(Played().Dumps().size(), 1u);
  EXPECT_EQ(CountIn(Played().Dumps()[0].Pixels, Blue, X1 + 3, Y1 + 6, X1 + 13, Y1 + 14), 0) << "the tick stayed";
}

TEST_F(CheckListTest, SingleSelectKeepsExactlyOneItemMarked) {
  std::array<uint8_t, 3> states{0, 1, 0};
  // y1 + 16 lies on item 2, which is already marked, and y1 + 26 on item 3, which takes the mark
  // over.
  EXPECT_TRUE(Run(ClickAt(X1 + 10, Y1 + 16) + ClickAt(X1 + 10, Y1 + 26) + "key Enter", states, true));
  EXPECT_EQ(states, (std::array<uint8_t, 3>{0, 0, 1}));  // the click on the marked item changed nothing
}

TEST_F(CheckListTest, TheScreenUnderTheBoxComesBackAndTheMouseIsLimitedToTheMap) {
  // The green area reaches past the box on every side, and the viewport, colour and fill are set
  // to values of their own, so that a setting or pixel not put back shows up.
  SetFillStyle(FillStyle::Solid, Green);
  Bar(50, 50, 300, 200);
  SetViewPort(10, 20, 400, 300, true);
  SetColor(Yellow);
  const Framebuffer before = Screen();
  std::array<uint8_t, 3> states{1, 0, 1};
  EXPECT_TRUE(Run(ClickAt(X1 + 10, Y1 + 15) + "key Enter", states));
  EXPECT_EQ(ScreenDifference(before), "");
  EXPECT_EQ(GetViewSettings(), (ViewPortSettings{10, 20, 400, 300, true}));
  EXPECT_EQ(GetColor(), Yellow);
  EXPECT_EQ(GetFillSettings(), (FillSettings{FillStyle::Solid, Green}));
  // The position asked for is outside the map, so the mouse driver must pull it to the nearest
  // allowed point, two pixels inside the map: (2, 467).
  MouseSetPos(0, MaxY);
  const MouseStatus at = TheTestConsole().Mouse().GetStatus();
  EXPECT_EQ(at.X, MapView.Left + 2);
  EXPECT_EQ(at.Y, MapView.Bottom - 2);
}

class DialogTest : public ScriptedScreenTest {
 protected:
  DosProgram Program;
  void SetUp() override {
    ScriptedScreenTest::SetUp();
    Program.View.MapViewport = MapView;
  }
};

TEST_F(DialogTest, TheRegionDialogTicksTheEnabledRegionsInItsBox) {
  Program.State.CurrentUiLanguage = 2;
  // Entry 0 is no region; 1, 3 and 6 are on. The box starts at y 398, so clicks at 404, 424 and
  // 454 are rows 1, 21 and 51 from 403 and hit exactly these three.
  Program.State.RegionEnabled = {0, 1, 0, 1, 0, 0, 1};
  const Framebuffer before = Screen();
  // Every region unticked, Enter refused, Esc.
  Play("dump box.png\n" + ClickAt(460, 404) + ClickAt(460, 424) + ClickAt(460, 454) + "key Enter\nkey Esc\nwait");
  EXPECT_FALSE(RegionDialog(Program));
  EXPECT_EQ(Program.State.RegionEnabled, (std::array<uint8_t, 7>{0, 1, 0, 1, 0, 0, 1}));
  EXPECT_EQ(ScreenDifference(before), "") << "the map was redrawn or the box left behind";

  const Framebuffer& box = Played().Dumps().at(0).Pixels;
  EXPECT_EQ(box.At(454, 398), White);
  EXPECT_EQ(box.At(636, 466), White);
  EXPECT_EQ(box.At(455, 399), LightGray);
  EXPECT_EQ(box.At(635, 465), LightGray);
  EXPECT_EQ(box.At(453, 398), 0);
  // The names are painted on an empty frame first, so that the white pixels of each row can be
  // compared with those in the box.
  Framebuffer names;
  for (int i = 1; i <= DosRegionCount; ++i)
    PaintText(names, 472, 404 + 10 * (i - 1), RegionNameTable[2][static_cast<size_t>(i)], White);
  for (int i = 1; i <= DosRegionCount; ++i) {
    SCOPED_TRACE("region " + std::to_string(i));
    const int top = 404 + 10 * (i - 1);
    EXPECT_EQ(CountIn(box, White, 472, top, 635, top + 7), CountIn(names, White, 472, top, 635, top + 7));
    const bool ticked = CountIn(box, Blue, 457, top, 467, top + 8) > 0;
    // Esc left the stored flags alone, so they still describe the box as it was when it opened.
    EXPECT_EQ(ticked, Program.State.RegionEnabled[static_cast<size_t>(i)] == 1);
  }
}

TEST_F(DialogTest, TheLanguageDialogMovesTheCrossAndSetsTheLanguage) {
  Program.State.CurrentUiLanguage = 2;
  // The corner of the box for language 2. The click at y + 26 is row 21 from y + 5, which is item
  // 3.
  const int x = 225, y = MaxY - 60;
  Play("dump before.png\n" + ClickAt(x + 20, y + 26) + "dump after.png\nkey Enter\nwait");
  EXPECT_TRUE(LanguageDialog(Program));
  EXPECT_EQ(Program.State.CurrentUiLanguage, 3);

  const Framebuffer& crossed = Played().Dumps().at(0).Pixels;
  EXPECT_EQ(crossed.At(x, y), White);
  EXPECT_EQ(crossed.At(x + 96, y + 47), White);
  EXPECT_EQ(crossed.At(x + 97, y + 47), 0);
  // Counts blue in the mark's cell of one item: item 3 is looked for from y + 26 to y + 32, clear
  // of the text to its right.
  const auto crossIn = [&](const Framebuffer& f, int item) {
    return CountIn(f, Blue, x + 3, y + 6 + 10 * (item - 1), x + 10, y + 12 + 10 * (item - 1));
  };
  EXPECT_GT(crossIn(crossed, 2), 0);
  EXPECT_EQ(crossIn(crossed, 3), 0);
  const Framebuffer& moved = Played().Dumps().at(1).Pixels;
  EXPECT_EQ(crossIn(moved, 2), 0);
  EXPECT_GT(crossIn(moved, 3), 0);
}

TEST_F(DialogTest, TheLanguageDialogStandsWhereItsLanguageHasRoom) {
  struct Case {
    uint8_t Language;
    int X;
  };
  for (const Case c : {Case{1, 265}, Case{2, 225}, Case{3, 240}, Case{4, 240}}) {
    SCOPED_TRACE(int{c.Language});
    Program.State.CurrentUiLanguage = c.Language;
    Play("dump box.png\nkey Esc\nwait");
    EXPECT_FALSE(LanguageDialog(Program));
    EXPECT_EQ(Program.State.CurrentUiLanguage, c.Language);
    const Framebuffer& box = Played().Dumps().at(0).Pixels;
    EXPECT_EQ(box.At(c.X, MaxY - 60), White);
    EXPECT_EQ(box.At(c.X + 1, MaxY - 59), LightGray);
    // Pins the left edge. For language 3 this is x 239, inside the 225 to 321 that language 2's
    // box covered, so that box must also have been removed.
    EXPECT_EQ(box.At(c.X - 1, MaxY - 60), 0);
  }
}

}  // namespace

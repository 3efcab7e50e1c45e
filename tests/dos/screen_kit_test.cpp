// The screen areas, saved screen rectangles, input rows with their cursor and the
// not-on-the-map note.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dos/input_field.h"
#include "dos/not_on_map.h"
#include "dos/screen_areas.h"
#include "dos/screens/colour_tables.h"
#include "dos/ui_texts.h"
#include "tests/dos/screen_fixture.h"
#include "tests/dos/scripted_screen.h"

namespace {

// Draws with the kit's routines on a fresh screen and compares the result pixel by pixel with a
// frame or a count built from known coordinates. SetUp plays an empty script so that a console is
// attached before anything draws or moves the mouse; a test that needs keys calls Play again,
// which replaces that console. Colour 0 is the cleared background throughout, so the tests first
// fill the screen with other colours wherever clearing itself is to be seen.
class ScreenKitTest : public ScriptedScreenTest {
 protected:
  void SetUp() override {
    ScriptedScreenTest::SetUp();
    Play("");
  }
  // A screen where every pixel tells where it is.
  static void FillPattern() {
    // The values run from 1 to 15, never 0, so a cleared pixel stands out. A step right adds 7 and
    // a step down adds 3 (modulo 15), so (0, 0) is 1, (1, 0) is 8 and (0, 1) is 4: a block put
    // back one pixel off shows.
    for (int y = 0; y <= MaxY; ++y)
      for (int x = 0; x <= MaxX; ++x) PutPixel(x, y, 1 + (x * 7 + y * 3) % 15);
  }
};

TEST_F(ScreenKitTest, EachAreaClearsExactlyItsRectangleAndBecomesTheViewport) {
  struct Case {
    const char* Name;
    std::function<void(bool)> Select;
    ScreenRect Rect;
  };
  // Corners are absolute and inclusive. Route entries lie 40 pixels apart (58, then 138 for the
  // third), and the two input rows share the line y = 25.
  const std::vector<Case> cases = {
      {"list box", ViewListBox, {30, 100, 219, 268}},
      {"status line", ViewStatusLine, {10, 55, 279, 70}},
      {"accent keyboard", ViewAccentKeyboard, {320, 20, 620, 84}},
      {"route list", ViewRouteList, {10, 56, 314, 444}},
      {"route entry 1", [](bool c) { ViewRouteEntry(1, c); }, {10, 58, 314, 92}},
      {"route entry 3", [](bool c) { ViewRouteEntry(3, c); }, {10, 138, 314, 172}},
      {"note line", ViewNoteLine, {20, 100, 251, 117}},
      {"input row 1", [](bool c) { ViewInputRow(1, c); }, {10, 10, 305, 25}},
      {"input row 2", [](bool c) { ViewInputRow(2, c); }, {10, 25, 305, 40}},
      {"input row 0 is the second row", [](bool c) { ViewInputRow(0, c); }, {10, 25, 305, 40}},
      {"input row 7 is the second row", [](bool c) { ViewInputRow(7, c); }, {10, 25, 305, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The case before left its own area as the viewport; without this reset the bar would be
    // placed and clipped inside it.
    SetViewPort(0, 0, MaxX, MaxY, true);
    SetFillStyle(FillStyle::Solid, Magenta);
    Bar(0, 0, MaxX, MaxY);
    c.Select(false);
    EXPECT_EQ(CountIn(Screen(), 0, 0, 0, MaxX, MaxY), 0) << "cleared without the flag";
    c.Select(true);
    EXPECT_EQ(GetViewSettings(), (ViewPortSettings{c.Rect.X1, c.Rect.Y1, c.Rect.X2, c.Rect.Y2, true}));
    // Both corners count, hence the + 1: the note line is 232 x 18 = 4176 pixels. The same number
    // inside the rectangle and on the whole screen means all of it was cleared and nothing beside
    // it.
    const int area = (c.Rect.X2 - c.Rect.X1 + 1) * (c.Rect.Y2 - c.Rect.Y1 + 1);
    EXPECT_EQ(CountIn(Screen(), 0, c.Rect.X1, c.Rect.Y1, c.Rect.X2, c.Rect.Y2), area);
    EXPECT_EQ(CountIn(Screen(), 0, 0, 0, MaxX, MaxY), area);
  }
}

TEST_F(ScreenKitTest, TheAccentKeyboardAreaLimitsTheMouseToIt) {
  ViewAccentKeyboard(false);
  // The target lies left of and below the area, so the position is pulled to its nearest corner,
  // the bottom left one at (320, 84).
  MouseSetPos(0, MaxY);
  EXPECT_EQ(TheTestConsole().Mouse().GetStatus(), (MouseStatus{0, 320, 84}));
}

TEST_F(ScreenKitTest, ASavedRectangleComesBackWhereverItLies) {
  struct Case {
    const char* Name;
    int X1, Y1, X2, Y2;
  };
  for (const Case& c :
       {Case{"inside the screen", 100, 100, 280, 172}, Case{"one pixel", 5, 6, 5, 6},
        Case{"across the right and bottom edges", 600, 450, 700, 520}, Case{"the whole screen", 0, 0, MaxX, MaxY}}) {
    SCOPED_TRACE(c.Name);
    // Fills the whole screen in later rounds too, because the restore of the round before left the
    // full viewport set.
    FillPattern();
    const Framebuffer before = Screen();
    SetViewPort(50, 50, 60, 60, true);  // the save works on the whole screen whatever is set
    SavedScreenRect saved = SaveScreenRect(c.X1, c.Y1, c.X2, c.Y2);
    EXPECT_EQ(GetViewSettings(), (ViewPortSettings{0, 0, MaxX, MaxY, true}));
    SetFillStyle(FillStyle::Solid, White);
    Bar(c.X1, c.Y1, c.X2, c.Y2);
    // Set small once more, so that the restore has to widen the viewport by itself and cannot
    // profit from what the save did.
    SetViewPort(50, 50, 60, 60, true);
    RestoreScreenRect(c.X1, c.Y1, std::move(saved));
    EXPECT_EQ(GetViewSettings(), (ViewPortSettings{0, 0, MaxX, MaxY, true}));
    EXPECT_EQ(ScreenDifference(before), "");
  }
}

TEST_F(ScreenKitTest, TheInputCursorIsABarUnderTheCharacterCell) {
  // Row 1 starts at x = 10 and its text 5 pixels further in, so the bar for offset 0 begins at x =
  // 15. It is 9 pixels wide and 2 high, 18 pixels in all.
  DrawInputCursor(1, 0, White);
  Framebuffer expected;
  for (int y = 22; y <= 23; ++y)
    for (int x = 15; x <= 23; ++x) expected.Set(x, y, White);
  EXPECT_EQ(ScreenDifference(expected), "");
  DrawInputCursor(1, 0, 0);  // erased in the background
  EXPECT_EQ(ScreenDifference(Framebuffer()), "");
  DrawInputCursor(2, 16, Yellow);  // the third cell of the second row
  // Offset 16 moves the bar from x = 15 to 31, and the second row lies 15 lines lower, so y = 22
  // becomes 37. The count over the whole screen then rules out stray pixels.
  EXPECT_EQ(CountIn(Screen(), Yellow, 31, 37, 39, 38), 18);
  EXPECT_EQ(CountIn(Screen(), Yellow, 0, 0, MaxX, MaxY), 18);
}

TEST_F(ScreenKitTest, AnInputFieldIsFramedWithItsTextCutAndScrolledInsideTheFrame) {
  UiColourTable colours;
  FillPattern();
  // Each cut to 25: 50 cells where 36 fit, so the text's first 15 letters scroll out of view.
  const std::string prompt(28, 'P'), text = std::string(15, 'x') + std::string(15, 'W');
  DrawInputField(colours, 2, prompt, text, 8 * 50);
  const ScreenRect row = InputRowRect(2);
  Framebuffer expected = Screen();
  for (int y = row.Y1; y <= row.Y2; ++y)
    for (int x = row.X1; x <= row.X2; ++x) expected.Set(x, y, 0);
  // The cursor stands at cell 50 and the shift is 15 cells, which puts it in cell 35, the last of
  // the 36. Before it remain the 25 prompt letters and the 10 W.
  PaintText(expected, row.X1 + 5, row.Y1 + 4, std::string(25, 'P') + std::string(10, 'W'), colours.FieldTextColour);
  PaintRectangle(expected, row.X1, row.Y1, row.X2, row.Y2, White);
  EXPECT_EQ(ScreenDifference(expected), "");
  EXPECT_EQ(InputTextShift(prompt, text, 8 * 50), 15 * 8);

  // The longest prompt with a full name: the last letter and the cursor under it inside the frame.
  InitGraph();
  const std::string place = "Ortschaft : ", name(25, 'W');
  constexpr uint8_t CursorMark = 5;  // neither the frame's nor the text's colour
  ASSERT_NE(colours.FieldTextColour, CursorMark);
  // The cursor stands under the 25th letter, not behind it: 8 * (12 + 24) = 288. Unshifted, that
  // letter would start at x = 15 + 288 = 303 and run over the frame at x = 305.
  const int cursorX = 8 * int(place.size() + 24);
  DrawInputField(colours, 1, place, name, cursorX);
  DrawInputCursor(1, cursorX - InputTextShift(place, name, cursorX), CursorMark);
  const ScreenRect row1 = InputRowRect(1);
  EXPECT_EQ(CountIn(Screen(), White, row1.X2, row1.Y1, row1.X2, row1.Y2), row1.Y2 - row1.Y1 + 1) << "frame drawn over";
  EXPECT_EQ(CountIn(Screen(), colours.FieldTextColour, row1.X2 - 1, row1.Y1, MaxX, row1.Y2), 0)
      << "text over the frame";
  EXPECT_EQ(CountIn(Screen(), CursorMark, row1.X1 + 1, row1.Y1 + 1, row1.X2 - 1, row1.Y2 - 1), 18) << "cursor cut";
  // Only the shape of the last letter matters here; colour 1 just marks its pixels as not 0. Each
  // one inside the row must have the text colour on the screen.
  Framebuffer lastLetter;
  PaintText(lastLetter, row1.X1 + 5 + cursorX - InputTextShift(place, name, cursorX), row1.Y1 + 4, "W", 1);
  int shown = 0, painted = 0;
  for (int y = row1.Y1; y <= row1.Y2; ++y)
    for (int x = row1.X1; x <= row1.X2; ++x)
      if (lastLetter.At(x, y) != 0) {
        ++painted;
        shown += Screen().At(x, y) == colours.FieldTextColour;
      }
  // Without a painted pixel the comparison below would hold as 0 = 0 and prove nothing.
  EXPECT_GT(painted, 0);
  EXPECT_EQ(shown, painted) << "the name's end is not shown";
}

TEST_F(ScreenKitTest, TheNotOnMapNoteWritesItsTwoLinesWholeInTheNoteLineAndWaitsForAKey) {
  UiColourTable colours;
  const ScreenRect note = NoteLineRect;
  for (uint8_t language = 1; language <= 4; ++language) {
    // The cast makes the trace print a number; a uint8_t would be streamed as a character.
    SCOPED_TRACE(static_cast<int>(language));
    // An extended key: both of its bytes are taken, so none is left for the next reader.
    Play("dump note.png\nkey F5\nkey Esc");
    FillPattern();
    const Framebuffer before = Screen();
    NotOnMapMessage(language, colours);
    EXPECT_EQ(ReadKey(), KeyByte::Esc);
    Framebuffer expected = before;
    for (int y = note.Y1; y <= note.Y2; ++y)
      for (int x = note.X1; x <= note.X2; ++x) expected.Set(x, y, 0);
    // The two lines unclipped: every pixel of them must lie inside the note.
    Framebuffer lines;
    PaintText(lines, note.X1, note.Y1, NotOnMapLines[language][0], colours.FieldTextColour);
    // Glyphs are 8 pixels high, so the lines cover y = 100 to 107 and 110 to 117, just down to the
    // note's last line. Its width of 232 pixels holds 29 characters.
    PaintText(lines, note.X1, note.Y1 + 10, NotOnMapLines[language][1], colours.FieldTextColour);
    for (int y = 0; y <= MaxY; ++y)
      for (int x = 0; x <= MaxX; ++x)
        if (lines.At(x, y) != 0) expected.Set(x, y, lines.At(x, y));
    EXPECT_EQ(ScreenDifference(expected), "") << "a line of the note is cut";
    // Must stop the test on failure, since the next line reads the first dump.
    ASSERT_EQ(Played().Dumps().size(), 1u);
    // The script dumps before it presses F5, so equality also means that the note stays on the
    // screen after the key.
    EXPECT_EQ(Played().Dumps()[0].Pixels, Screen()) << "the note is shown while the key is awaited";
  }
}

}  // namespace

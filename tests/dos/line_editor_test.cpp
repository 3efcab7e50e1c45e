// The one-line editor of the substring search and the accent keyboard, by scripted keys and
// clicks.
#include "dos/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/accent_keyboard.h"
#include "dos/core/data_tables.h"
#include "dos/screen_areas.h"
#include "tests/dos/name_fixture.h"
#include "tests/dos/screen_fixture.h"
#include "tests/dos/scripted_screen.h"

namespace {

// Runs the line editor and the accent keyboard on scripted input and checks the text or letter
// they return, and for some scripts the frames dumped on the way. Play comes before the call under
// test, because the editor and the keyboard take their keys and clicks from the queued script
// until Enter or Esc ends them. Both work with the alphabet and the default colours held here, and
// the frame tests measure in character cells of 8 pixels or accent cells of 16.
const AlphabetRecord Alphabet = MakeAlphabetTable()[0];
const UiColourTable Colours;

// The centre of accent cell (column, row) on the screen.
std::string ClickCell(int column, int row) { return ClickAt(320 + 16 * column - 8, 20 + 16 * row - 8); }

class LineEditorTest : public ScriptedScreenTest {};

TEST_F(LineEditorTest, EditsTheTextUntilEnterWithThreeLettersOrEsc) {
  struct Case {
    const char* Name;
    std::string Script;
    size_t MaxLength;
    // Esc gives "-1". It cannot be mistaken for typed text, because Enter does not accept fewer
    // than three letters.
    std::string Expected;
  };
  // Letters overwrite and do not insert: after "abcd" the cursor stands behind d, two Lefts bring
  // it onto c, and x then gives "abxd" where Del gives "abd". In the last row x 336 lies on a grid
  // line, and x 500 is in column 12, since (500 - 320) / 16 is 11.25.
  const std::vector<Case> cases = {
      {"Enter with two letters does nothing", "type ab\nkey Enter\ntype c\nkey Enter", 25, "abc"},
      {"capitals are lower-cased", "type ABC\nkey Enter", 25, "abc"},
      {"Esc", "type abc\nkey Esc", 25, "-1"},
      {"characters outside the alphabet, and F1, are ignored", "type a,b#c\nkey F1\nkey Enter", 25, "abc"},
      {"the maximum length", "type abcdefg\nkey Enter", 5, "abcde"},
      {"at the maximum a letter inside the text is ignored too", "type abcde\nkey Left\nkey Left\ntype x\nkey Enter", 5,
       "abcde"},
      {"a letter at the cursor replaces the one there", "type abcd\nkey Left\nkey Left\ntype x\nkey Enter", 25, "abxd"},
      {"Del deletes at the cursor", "type abcd\nkey Left\nkey Left\nkey Del\nkey Enter", 25, "abd"},
      {"Backspace deletes before the cursor", "type abcd\nkey Left\nkey Backspace\nkey Enter", 25, "abd"},
      {"Right stops after the last letter", "type abc\nkey Right\nkey Left\nkey Right\nkey Right\ntype d\nkey Enter",
       25, "abcd"},
      {"Left stops at the first letter", "type abc\nkey Left\nkey Left\nkey Left\nkey Left\ntype x\nkey Enter", 25,
       "xbc"},
      {"'K' is a letter, not the Left key", "type abK\nkey Enter", 25, "abk"},
      {"a letter picked with F2", "type ab\nkey F2\nkey Down\nkey Enter\nkey Enter", 25, "ab\xA0"},
      {"a clicked letter", "type ab\n" + ClickCell(9, 4) + "key Enter", 25, "ab\xCF"},
      {"clicks on a grid line, beyond column 11, on \"*\" and on a blank type nothing",
       "type abc\n" + ClickAt(320 + 16, 28) + ClickAt(500, 28) + ClickCell(6, 1) + ClickCell(8, 1) +
           ClickAt(330, 20 + 32) + "key Enter",
       25, "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each script starts on a fresh screen, so nothing drawn for the row before can remain.
    InitGraph();
    Play(c.Script);
    EXPECT_EQ(EditLine(Alphabet, Colours, 2, "Sz\xA2tag : ", c.MaxLength), c.Expected);
  }
}

TEST_F(LineEditorTest, TheFieldShowsThePromptAndTheText) {
  Play("type abc\nwait\ndump field.png\nkey Enter");
  EditLine(Alphabet, Colours, 2, "Wort : ", 25);
  const Framebuffer& field = Played().Dumps().at(0).Pixels;
  const ScreenRect row = InputRowRect(2);
  Framebuffer expected;
  PaintText(expected, row.X1 + 5, row.Y1 + 4, "Wort : abc", Colours.FieldTextColour);
  // The expected frame has no cursor bar, so only pixels of the text colour are counted.
  EXPECT_EQ(CountIn(expected, Colours.FieldTextColour, row.X1, row.Y1, row.X2, row.Y2),
            CountIn(field, Colours.FieldTextColour, row.X1, row.Y1, row.X2, row.Y2));
  // The prompt takes 7 cells and "abc" 3, so the cursor is in cell 10, after a left margin of 5
  // pixels.
  const int cursorX = row.X1 + 8 * 10 + 5;  // under the fourth character of the text
  // The bar is 9 pixels wide and 2 high with both ends counted, and 18 means that it is completely
  // filled.
  EXPECT_EQ(CountIn(field, 15, cursorX, row.Y1 + 12, cursorX + 8, row.Y1 + 13), 18);
}

TEST_F(LineEditorTest, AScrolledFieldFollowsTheCursorBackToTheTextsStart) {
  // 12 prompt cells and 25 letters: the line scrolls by two letters. Left 24 times puts the
  // cursor under the text's second letter, which must show in the cell just after the prompt;
  // Del there takes that letter away.
  const std::string prompt = "Telep\x81l\x82s : ", letters = "abcdefghijklmnopqrstuvwxy";
  std::string script = "type " + letters + "\n";
  // After 25 letters the cursor is at position 25, counted from 0; 24 steps back leave it at 1, on
  // b.
  for (int i = 0; i < 24; ++i) script += "key Left\n";
  Play(script + "wait\ndump left.png\nkey Del\nwait\ndump deleted.png\nkey Enter");
  // Only b is gone, which shows that Del acted on the letter above the cursor and not on one two
  // places away.
  EXPECT_EQ(EditLine(Alphabet, Colours, 1, prompt, 25), "acdefghijklmnopqrstuvwxy");
  const ScreenRect row = InputRowRect(1);
  const auto cellX = [&](int cell) { return row.X1 + 5 + 8 * cell; };
  const auto cursorUnder = [&](const Framebuffer& f, int cell) {
    return CountIn(f, 15, cellX(cell), row.Y1 + 12, cellX(cell) + 8, row.Y1 + 13) == 18;
  };
  const Framebuffer& left = Played().Dumps().at(0).Pixels;
  // Cell 12 is the first after the prompt. If the line were still scrolled by two letters, c would
  // stand in it and b would fall in cell 11, behind the prompt.
  EXPECT_TRUE(cursorUnder(left, 12)) << "the cursor stands under the prompt";
  EXPECT_TRUE(FrameShowsText(left, cellX(12), row.Y1 + 4, "b", Colours.FieldTextColour));
  const Framebuffer& deleted = Played().Dumps().at(1).Pixels;
  // The rest of the text closes up by one cell while the cursor stays where it was.
  EXPECT_TRUE(FrameShowsText(deleted, cellX(12), row.Y1 + 4, "c", Colours.FieldTextColour));
  EXPECT_TRUE(cursorUnder(deleted, 12));
}

TEST_F(LineEditorTest, AccentKeyboardPickMovesTheHighlightAcrossTheRows) {
  struct Case {
    const char* Name;
    std::string Script;
    uint8_t Expected;
  };
  // Eight steps lead from column 1 to column 9, which row 3 does not have; the pick must still end
  // on a real letter, 0xE1.
  const std::string right8 = "key Right\nkey Right\nkey Right\nkey Right\nkey Right\nkey Right\nkey Right\nkey Right\n";
  // Each pick starts at row 1, column 1. A plain K has the same code as the Left key's scan code,
  // 0x4B, and moves the highlight here, whereas the line editor takes it as a letter.
  const std::vector<Case> cases = {
      {"Enter at once: row 1, column 1", "key Enter", 0x85},
      {"Left at once wraps to the last letter of row 1", "key Left\nkey Enter", 0xA4},
      {"the plain character of Left's code acts the same", "type K\nkey Enter", 0xA4},
      {"Right past the last letter goes back to column 1", "key Left\nkey Right\nkey Enter", 0x85},
      {"Up from row 1 wraps to row 4", "key Up\nkey Enter", 0xB5},
      {"Down from column 9 of row 2 onto row 3 of 4 letters", "key Down\n" + right8 + "key Down\nkey Enter", 0xE1},
      {"Down from row 4 wraps to row 1", "key Up\nkey Down\nkey Enter", 0x85},
      {"Esc types nothing", "key Down\nkey Esc", NoLetter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    InitGraph();
    Play(c.Script);
    EXPECT_EQ(AccentKeyboardPick(Colours), c.Expected);
  }
}

TEST_F(LineEditorTest, TheAccentKeyboardShowsEveryRowUpToItsEndAndTheHighlight) {
  // Queued now but read only by AccentKeyboardPick below; the checks before that call look at the
  // keyboard as DrawAccentKeyboard leaves it.
  Play("key Down\nkey Right\nwait\ndump pick.png\nkey Esc");
  DrawAccentKeyboard(Colours);
  const auto cellPixels = [](const Framebuffer& frame, uint8_t colour, int column, int row) {
    // Columns and rows count from 1, so cell (5, 1) begins at (384, 20). The count keeps 2 pixels
    // inside the cell to leave out its grid lines.
    const int x = 320 + 16 * (column - 1), y = 20 + 16 * (row - 1);
    return CountIn(frame, colour, x + 2, y + 2, x + 14, y + 14);
  };
  // Row 1 has 5 letters: cell 5 is drawn, cell 6 (the "*") is not.
  EXPECT_GT(cellPixels(Screen(), Colours.PanelColour, 5, 1), 100);
  // Exactly 0 is required, so neither the panel nor a part of it may be drawn beyond the row's
  // last letter.
  EXPECT_EQ(cellPixels(Screen(), Colours.PanelColour, 6, 1), 0);
  EXPECT_GT(cellPixels(Screen(), Colours.PanelColour, 10, 4), 100);
  EXPECT_EQ(cellPixels(Screen(), Colours.KeyboardColour, 1, 1) > 0, true) << "the letter";
  AccentKeyboardPick(Colours);
  const Framebuffer& pick = Played().Dumps().at(0).Pixels;
  const int x = 320 + 16, y = 20 + 16;  // row 2, column 2
  // The highlight is two nested square outlines: the outer has sides of 17 pixels and 4 * 16 = 64
  // in all, the inner has sides of 15 and 4 * 14 = 56, together 120.
  EXPECT_EQ(CountIn(pick, Colours.HighlightColour, x, y, x + 16, y + 16), 4 * 16 + 4 * 14);
  EXPECT_EQ(CountIn(Screen(), Colours.HighlightColour, 320, 20, 620, 84), 0) << "redrawn normally at the end";
}

}  // namespace

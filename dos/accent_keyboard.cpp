/*
 * Draws a grid of accented letters and lets the user choose one with the keyboard or the mouse.
 * AccentCell is the bounds-checked lookup that drawing, arrow movement and clicks all go through,
 * so they agree on which cells hold letters. The picker works in cell numbers inside the selected
 * viewport, while the click routine turns screen positions into the same cell numbers.
 */
#include "dos/accent_keyboard.h"

#include "dos/mouse.h"
#include "dos/screen_areas.h"
#include "platform/dos/console.h"
#include "platform/dos/graphics.h"
#include "platform/dos/keyboard.h"

namespace {

constexpr int CellSize = 16;

// The end mark needs a cell of its own, so a row takes at most 10 letters. The four German letters
// fill columns 1 to 4, the mark goes in column 5 and blanks stay in 6 to 11.
constexpr AccentRow Row(std::initializer_list<uint8_t> letters) {
  AccentRow row{};
  row.fill(' ');
  size_t i = 0;
  for (uint8_t letter : letters) row[i++] = letter;
  row[i] = RowEnd;
  return row;
}

bool IsLetterCell(int column, int row) {
  const uint8_t c = AccentCell(column, row);
  return c != RowEnd && c != ' ';
}

void CentreText() {
  SetTextStyle(TextFont::Default, 1);
  SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
}

void DrawNormalCell(int column, int row, const UiColourTable& colours) {
  // The cell goes first: its fill would cover the letter, and the letter is drawn in the outline
  // colour that this call leaves set.
  DrawAccentCell(column, row, colours.KeyboardColour, colours.PanelColour);
  DrawAccentLetter(column, row);
}

// The next key as one code: an extended key gives its scan code.
uint8_t ReadKeyCode() {
  const uint8_t key = ReadKey();
  return key == 0 ? ReadKey() : key;
}

}  // namespace

// clang-format off
const std::array<AccentRow, AccentRows> AccentKeyboard = {
    Row({0x85, 0x83, 0x8C, 0x91, 0xA4}),                          // Romanian
    Row({0xA0, 0x82, 0xA1, 0xA2, 0x94, 0x93, 0xA3, 0x81, 0x96}),  // Hungarian
    Row({0x84, 0x94, 0x81, 0xE1}),                                // German
    Row({0xB5, 0xB7, 0xBD, 0xBF, 0xC5, 0xC7, 0xC9, 0xCB, 0xCF, 0xD1}),  // Slovak
};
// clang-format on

uint8_t AccentCell(int column, int row) {
  if (column < 1 || column > AccentColumns || row < 1 || row > AccentRows) return ' ';
  return AccentKeyboard[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
}

void HighlightAccentCell(int column, int row, int colour) {
  MouseHide();
  const int x1 = CellSize * (column - 1), y1 = CellSize * (row - 1);
  SetColor(colour);
  Rectangle(x1, y1, x1 + CellSize, y1 + CellSize);
  Rectangle(x1 + 1, y1 + 1, x1 + CellSize - 1, y1 + CellSize - 1);
  MouseShow();
}

void DrawAccentCell(int column, int row, int outline, int fill) {
  MouseHide();
  SetColor(outline);
  SetFillStyle(FillStyle::Solid, fill);
  Bar3D(CellSize * (column - 1), CellSize * (row - 1), CellSize * column, CellSize * row, 0, false);
  MouseShow();
}

void DrawAccentLetter(int column, int row) {
  MouseHide();
  const char letter = static_cast<char>(AccentCell(column, row));
  OutTextXY(CellSize * column - 8, CellSize * row - 8, std::string_view(&letter, 1));
  MouseShow();
}

void DrawAccentKeyboard(const UiColourTable& colours) {
  SetColor(colours.KeyboardColour);
  ViewAccentKeyboard(false);
  MouseHide();
  CentreText();
  for (int r = 1; r <= AccentRows; ++r)
    for (int c = 1; c <= AccentColumns && AccentCell(c, r) != RowEnd; ++c) DrawNormalCell(c, r, colours);
  SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  MouseShow();
}

uint8_t AccentKeyboardPick(const UiColourTable& colours) {
  int c = 1, r = 1;
  ViewAccentKeyboard(false);
  MouseHide();
  CentreText();
  HighlightAccentCell(c, r, colours.HighlightColour);
  uint8_t key = 0;
  while (key != KeyByte::Enter && key != KeyByte::Esc) {
    key = ReadKeyCode();
    if (key != ScanCode::Right && key != ScanCode::Left && key != ScanCode::Down && key != ScanCode::Up) continue;
    // Repainting the old cell wipes both highlight frames, so it must happen before c and r
    // change.
    DrawNormalCell(c, r, colours);
    if (key == ScanCode::Right) {
      // Every row has its end mark by column 11, so stepping right from a letter meets it before
      // leaving the table.
      if (AccentCell(++c, r) == RowEnd) c = 1;
    } else if (key == ScanCode::Left) {
      if (--c == 0) {
        c = AccentColumns;
        while (!IsLetterCell(c, r)) --c;
      }
    } else {
      // Down from row 4 gives 4 % 4 + 1 = 1; Up from row 1 gives (1 + 2) % 4 + 1 = 4.
      r = key == ScanCode::Down ? r % AccentRows + 1 : (r + AccentRows - 2) % AccentRows + 1;
      while (!IsLetterCell(c, r)) --c;  // column 1 of every row holds a letter
    }
    HighlightAccentCell(c, r, colours.HighlightColour);
  }
  DrawNormalCell(c, r, colours);
  SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  MouseShow();
  return key == KeyByte::Enter && IsLetterCell(c, r) ? AccentCell(c, r) : NoLetter;
}

uint8_t AccentKeyboardClick() {
  constexpr int Left = 320, Top = 20, Right = Left + CellSize * AccentColumns, Bottom = 84;
  int x = 0, y = 0;
  const uint16_t state = MouseGetState(x, y);
  MouseSetPos(x, y);
  // Right and Bottom are themselves grid lines, so the remainder tests reject them and the
  // division below cannot give column 12 or row 5. A press at (345, 50) is 25 and 30 pixels in,
  // which gives column 2, row 2.
  const bool onCell = state == MouseButton::Left && x >= Left && x <= Right && y >= Top && y <= Bottom &&
                      (x - Left) % CellSize != 0 && (y - Top) % CellSize != 0;
  int releasedX = 0, releasedY = 0;
  // Waits until no button is down, even for a press off the keyboard; separate variables keep the
  // pressed position intact.
  for (uint16_t now = state; now != 0;) now = MouseGetState(releasedX, releasedY);
  if (!onCell) return NoLetter;
  const int column = (x - Left) / CellSize + 1, row = (y - Top) / CellSize + 1;
  return IsLetterCell(column, row) ? AccentCell(column, row) : NoLetter;
}

#pragma once
// The accent keyboard beside every place-name entry: the letters of the Romanian, Hungarian,
// German and Slovak alphabets outside ASCII, lower case, one row per name language (1 Romanian,
// 2 Hungarian, 3 German, 4 Slovak), each row ended by "*" and filled with blanks. All four rows
// are shown whatever the interface language. A letter picked with F2 and the arrow keys, or
// clicked, is typed as if it came from the keyboard.
//
// Geometry, in the accent keyboard area (320, 20)-(620, 84): cell (column c, row r), both from
// 1, covers (16 (c - 1), 16 (r - 1))-(16 c, 16 r), neighbouring cells sharing their edges; its
// letter is drawn centred on (16 c - 8, 16 r - 8). Fill PanelColour, outline and letters
// KeyboardColour, the highlight a double frame in HighlightColour.
#include <array>
#include <cstdint>

#include "dos/screens/colour_tables.h"

inline constexpr int AccentColumns = 11, AccentRows = 4;
inline constexpr uint8_t RowEnd = '*';
// What a pick or a click gives when no letter was chosen; the callers ignore it.
inline constexpr uint8_t NoLetter = '#';

using AccentRow = std::array<uint8_t, AccentColumns>;
extern const std::array<AccentRow, AccentRows> AccentKeyboard;

// The cell's character (column 1..11, row 1..4); a blank outside the table.
uint8_t AccentCell(int column, int row);

// Selects the accent keyboard area (which also limits the mouse to it) and draws every cell up to
// each row's "*". Leaves the area as the viewport and the text left- and top-aligned.
void DrawAccentKeyboard(const UiColourTable& colours);
// Draw inside the accent keyboard area, which the caller has selected.
void HighlightAccentCell(int column, int row, int colour);
void DrawAccentCell(int column, int row, int outline, int fill);
void DrawAccentLetter(int column, int row);

// F2: the highlight starts on the first letter of row 1 and moves with the arrow keys (an
// extended key as its scan code; the plain character of the same code acts the same): Right
// past a row's last letter goes to column 1, Left from column 1 to the row's last letter, Up and
// Down wrap between rows 1 and 4 and move left onto the new row's last letter when it is
// shorter. Enter gives the letter, Esc NoLetter.
uint8_t AccentKeyboardPick(const UiColourTable& colours);

// A left click (button state exactly 1) on a letter of the keyboard gives that letter; a click
// on a grid line, beyond column 11 or on a blank or "*", and no click, give NoLetter. Waits for
// the button's release; the position taken is the one at the press.
uint8_t AccentKeyboardClick();

#pragma once
// The two framed entry rows of ZOMADOS' place entry (rows 1 and 2 of screen_areas.h) and the
// text cursor under a character cell. Text is drawn in the default 8 x 8 font at x = 5, y = 4
// inside the row and clipped to the row.
#include <string_view>

#include "dos/colour_tables.h"

inline constexpr size_t MaxFieldText = 25;  // the prompt and the text each

// Character cells inside a row's frame from x = 5, the cursor's cell after the text included.
inline constexpr size_t InputRowCells = 36;

// Clears and frames (colour 15) the row, then writes prompt and text, each cut to 25
// characters, in FieldTextColour. A line longer than the row scrolls: the text's first letters
// are left out so that its end and one more cell for the cursor stay inside the frame. Leaves
// the row as the viewport and FieldTextColour current.
void DrawInputField(const UiColourTable& colours, int row, std::string_view prompt, std::string_view text);

// The pixels by which DrawInputField shifts the text left for this prompt and text; a cursor
// position counted from the prompt's start is drawn that much further left.
int InputTextShift(std::string_view prompt, std::string_view text);

// The cursor under the character cell at x (pixels from the text's start): a bar (x + 5, 12) -
// (x + 13, 13) of the row in the colour; drawn in BackgroundColour it erases the cursor. Leaves
// the row as the viewport and the fill solid in that colour.
void DrawInputCursor(int row, int x, int colour);

#pragma once
// The two framed entry rows of ZOMADOS' place entry (rows 1 and 2 of screen_areas.h) and the
// text cursor under a character cell. Text is drawn in the default 8 x 8 font at x = 5, y = 4
// inside the row and clipped to the row.
#include <string_view>

#include "dos/screens/colour_tables.h"

inline constexpr size_t MaxFieldText = 25;  // the prompt and the text each

// Character cells inside a row's frame from x = 5, the cursor's cell after the text included.
inline constexpr size_t InputRowCells = 36;

// Clears and frames (colour 15) the row, then writes prompt and text, each cut to 25
// characters, in FieldTextColour. A line longer than the row scrolls: the text's first letters
// are left out so that its end and one more cell for the cursor stay inside the frame, fewer when
// the cursor (cursorX pixels from the prompt's start) stands further left, so that its cell
// shows; letters beyond the frame are left out too. Leaves the row as the viewport and
// FieldTextColour current.
void DrawInputField(const UiColourTable& colours, int row, std::string_view prompt, std::string_view text, int cursorX);

// The pixels by which DrawInputField shifts the text left for this prompt, text and cursor; the
// cursor is drawn that much further left.
int InputTextShift(std::string_view prompt, std::string_view text, int cursorX);

// The cursor under the character cell at x (pixels from the text's start): a bar (x + 5, 12) -
// (x + 13, 13) of the row in the colour; drawn in BackgroundColour it erases the cursor. Leaves
// the row as the viewport and the fill solid in that colour.
void DrawInputCursor(int row, int x, int colour);

// An editor's field and cursor on one row: remembers how far the field is scrolled, so that the
// cursor is erased where it was drawn and the field scrolls when the cursor leaves what shows.
class InputRowView {
 public:
  InputRowView(const UiColourTable& colours, int row, std::string_view prompt)
      : colours_(colours), row_(row), prompt_(prompt) {}
  void DrawField(std::string_view text, int cursorX);
  // Scrolls the field first when the cursor's cell does not show.
  void DrawCursor(std::string_view text, int cursorX, int colour);
  void EraseCursor(int cursorX) { DrawInputCursor(row_, cursorX - shift_, colours_.BackgroundColour); }

 private:
  const UiColourTable& colours_;
  int row_;
  std::string_view prompt_;
  int shift_ = 0;
};

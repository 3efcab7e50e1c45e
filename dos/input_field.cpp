/*
 * Draws a prompt, its text and a cursor bar in an entry row and scrolls the text when the line
 * outgrows the row. HiddenLetters alone decides the scroll, so DrawInputField and InputTextShift
 * agree. InputRowView keeps the shift of its last DrawField; EraseCursor relies on it, so a moving
 * cursor is erased before it is drawn anew.
 */
#include "dos/input_field.h"

#include <algorithm>
#include <string>

#include "dos/mouse.h"
#include "dos/screen_areas.h"
#include "platform/dos/graphics.h"

namespace {

constexpr int CellWidth = 8;

// Letters of the text left out at its start so that the line and the cursor's cell fit, fewer
// when the cursor stands left of them.
size_t HiddenLetters(std::string_view prompt, std::string_view text, int cursorX) {
  const size_t promptCells = std::min(prompt.size(), MaxFieldText);
  const size_t line = promptCells + std::min(text.size(), MaxFieldText) + 1;
  // A prompt of 20 and a text of 20 make 41 cells with the cursor's, 5 too many: with the cursor
  // at the end 5 letters are hidden, with it on the third letter only 2.
  const size_t atEnd = line > InputRowCells ? line - InputRowCells : 0;  // the prompt (25 at most) always shows whole
  const int cursorCell = cursorX / CellWidth - static_cast<int>(promptCells);
  return std::min(atEnd, static_cast<size_t>(std::max(cursorCell, 0)));
}

}  // namespace

int InputTextShift(std::string_view prompt, std::string_view text, int cursorX) {
  return CellWidth * static_cast<int>(HiddenLetters(prompt, text, cursorX));
}

void DrawInputField(const UiColourTable& colours, int row, std::string_view prompt, std::string_view text,
                    int cursorX) {
  const size_t hidden = HiddenLetters(prompt, text, cursorX);
  prompt = prompt.substr(0, MaxFieldText);
  // The substr at hidden cannot throw: as the prompt has at most 25 letters, hidden is either 0 or
  // at least 10 less than the text's length.
  text = text.substr(0, MaxFieldText).substr(hidden).substr(0, InputRowCells - prompt.size());
  ViewInputRow(row, true);
  SetColor(15);
  MouseHide();
  const ScreenRect area = InputRowRect(row);
  Rectangle(0, 0, area.Width(), area.Height());
  SetColor(colours.FieldTextColour);
  std::string line(prompt);
  line += text;
  OutTextXY(5, 4, line);
  MouseShow();
}

void DrawInputCursor(int row, int x, int colour) {
  MouseHide();
  ViewInputRow(row, false);
  SetFillStyle(FillStyle::Solid, colour);
  Bar(x + 5, 12, x + 13, 13);
  MouseShow();
}

void InputRowView::DrawField(std::string_view text, int cursorX) {
  DrawInputField(colours_, row_, prompt_, text, cursorX);
  shift_ = InputTextShift(prompt_, text, cursorX);
}

void InputRowView::DrawCursor(std::string_view text, int cursorX, int colour) {
  if (InputTextShift(prompt_, text, cursorX) != shift_) DrawField(text, cursorX);
  DrawInputCursor(row_, cursorX - shift_, colour);
}

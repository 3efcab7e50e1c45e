#include "dos/input_field.h"

#include <algorithm>
#include <string>

#include "dos/mouse.h"
#include "dos/screen_areas.h"
#include "platform/dos/graphics.h"

namespace {

constexpr int CellWidth = 8;

// Letters of the text left out at its start so that the line and the cursor's cell fit.
size_t HiddenLetters(std::string_view prompt, std::string_view text) {
  const size_t line = std::min(prompt.size(), MaxFieldText) + std::min(text.size(), MaxFieldText) + 1;
  return line > InputRowCells ? line - InputRowCells : 0;  // the prompt (25 at most) always shows whole
}

}  // namespace

int InputTextShift(std::string_view prompt, std::string_view text) {
  return CellWidth * static_cast<int>(HiddenLetters(prompt, text));
}

void DrawInputField(const UiColourTable& colours, int row, std::string_view prompt, std::string_view text) {
  const size_t hidden = HiddenLetters(prompt, text);
  prompt = prompt.substr(0, MaxFieldText);
  text = text.substr(0, MaxFieldText).substr(hidden);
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

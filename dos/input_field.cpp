#include "dos/input_field.h"

#include <string>

#include "dos/mouse.h"
#include "dos/screen_areas.h"
#include "platform/dos/graphics.h"

void DrawInputField(const UiColourTable& colours, int row, std::string_view prompt, std::string_view text) {
  prompt = prompt.substr(0, MaxFieldText);
  text = text.substr(0, MaxFieldText);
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

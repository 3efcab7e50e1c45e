/*
 * Shows short texts on the note line in the field text colour, either as a two-line note that
 * holds the program until a key or as one line that returns at once.
 */
#include "dos/not_on_map.h"

#include "dos/mouse.h"
#include "dos/screen_areas.h"
#include "dos/ui_texts.h"
#include "platform/dos/console.h"
#include "platform/dos/graphics.h"

namespace {

void TwoLineNote(const std::array<std::string_view, 2>& lines, const UiColourTable& colours) {
  ViewNoteLine(true);
  SetColor(colours.FieldTextColour);
  MouseHide();
  OutTextXY(0, 0, lines[0]);
  OutTextXY(0, 10, lines[1]);
  MouseShow();
  // An extended key arrives as 0 and a second byte, which would otherwise reach the next reader.
  if (ReadKey() == 0) ReadKey();
}

}  // namespace

void NotOnMapMessage(uint8_t uiLanguage, const UiColourTable& colours) {
  TwoLineNote(NotOnMapLines[UiLanguageIndex(uiLanguage)], colours);
}

void TooManyCrossingsMessage(uint8_t uiLanguage, const UiColourTable& colours) {
  TwoLineNote(TooManyCrossingsLines[UiLanguageIndex(uiLanguage)], colours);
}

void WriteNoteLine(std::string_view text, const UiColourTable& colours) {
  ViewNoteLine(true);
  SetColor(colours.FieldTextColour);
  MouseHide();
  OutTextXY(0, 0, text);
  MouseShow();
}

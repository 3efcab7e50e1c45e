/*
 * Paints the introduction page in the current language and repeats it as long as F3 is pressed.
 * ShowIntroText sets the text style and waits for the key; DrawIntroPage clears the screen and
 * reads the text file anew on each pass. The language chosen stays in DosState for the caller.
 */
#include "dos/intro_text.h"

#include "dos/core/text_lines.h"
#include "dos/ui_texts.h"
#include "platform/dos/console.h"
#include "platform/dos/graphics.h"
#include "platform/dos/keyboard.h"

namespace {

constexpr int LineHeight = 12;  // pixels from one text line to the next
constexpr int IntroKeysSize = 5;

void DrawIntroPage(const DosState& state, const UiColourTable& colours) {
  SetViewPort(0, 0, MaxX, MaxY, true);
  ClearDevice();
  SetColor(colours.FrameTextColour);
  Rectangle(0, 0, MaxX, MaxY);
  const auto lines = ReadDosTextLines(state.Dir, state.IntroFileNames[UiLanguageIndex(state.CurrentUiLanguage)]);
  SetColor(15);
  for (size_t n = 1; n <= lines.size(); ++n) {
    const int y = 5 + LineHeight * static_cast<int>(n);
    if (y > MaxY) break;  // clipped anyway; the rest of a long file is not drawn
    OutTextXY(5, y, lines[n - 1]);
  }
  SetColor(14);
  // The small font is still set when this function returns; ShowIntroText puts the kept settings
  // back after the key and selects the default font again before another page.
  SetTextStyle(TextFont::Small, IntroKeysSize);
  OutTextXY(MaxX - 350, 5, IntroLanguageKeys);
}

}  // namespace

void ShowIntroText(DosState& state, const UiColourTable& colours) {
  for (;;) {
    SetBkColor(colours.BackgroundColour);
    const TextSettings kept = GetTextSettings();
    SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    SetTextStyle(TextFont::Default, 1);
    DrawIntroPage(state, colours);
    uint8_t key = ReadKey();
    if (key == 0) key = ReadKey();  // the scan code of an extended key
    const bool nextLanguage = key == ScanCode::F3;
    if (nextLanguage) state.CurrentUiLanguage = NextUiLanguage(state.CurrentUiLanguage);
    RestoreTextSettings(kept);
    if (!nextLanguage) return;
  }
}

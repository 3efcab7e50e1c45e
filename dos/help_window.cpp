#include "dos/help_window.h"

#include <string>
#include <utility>
#include <vector>

#include "dos/core/text_lines.h"
#include "dos/dos_program.h"
#include "dos/mouse.h"
#include "dos/scratch_screen.h"
#include "dos/ui_texts.h"
#include "platform/dos/console.h"
#include "platform/dos/graphics.h"

namespace {

constexpr ByUiLanguage<std::string_view> ContinuePrompts{"", "Apasati o tasta", "Nyomjon le egy billenty\x81t",
                                                         "Weiter mit beliebiger Taste",
                                                         "Stla\xB5"
                                                         "te kl\xA0"
                                                         "ves             "};

void WaitForKey() {
  if (ReadKey() == 0) ReadKey();  // the scan code of an extended key
}

// The panel-coloured window with its frame 2 pixels inside the edge, in the key-bar colour.
void DrawEmptyWindow(const ScreenRect& w, const UiColourTable& colours) {
  SetFillStyle(FillStyle::Solid, colours.PanelColour);
  Bar(w.X1, w.Y1, w.X2, w.Y2);
  SetColor(colours.KeyBarColour);
  Rectangle(w.X1 + 2, w.Y1 + 2, w.X2 - 2, w.Y2 - 2);
}

// The wait note below the window while the screen is saved, then what lay under the note.
void SaveUnderWindow(const ScreenRect& w, const UiColourTable& colours, uint8_t language) {
  const int nx1 = w.X1 + 100, ny1 = w.Y2 + 50, nx2 = w.X1 + 240, ny2 = w.Y2 + 65;
  SavedScreenRect under = SaveScreenRect(nx1, ny1, nx2, ny2);
  SetFillStyle(FillStyle::Solid, colours.PanelColour);
  Bar(nx1, ny1, nx2, ny2);
  SetColor(colours.KeyBarColour);
  OutTextXY(w.X1 + 104, w.Y2 + 54, WaitNote[UiLanguageIndex(language)]);
  TheConsole().Present();
  // The note's area lies outside the window, so saving the window does not take it in.
  SaveRectToScratch(HelpScratchFile, w.X1, w.Y1, w.X2, w.Y2, HelpBlockRecords);
  RestoreScreenRect(nx1, ny1, std::move(under));
}

// A text line at (x, y) of the window (relative to its corner), clipped inside the frame: a line
// longer than the window's 62 characters must not draw on the screen beside it, which the
// restore would not put back.
void DrawInWindow(const ScreenRect& w, int x, int y, std::string_view text) {
  SetViewPort(w.X1, w.Y1, w.X2 - 3, w.Y2 - 3, true);
  OutTextXY(x, y, text);
  SetViewPort(0, 0, MaxX, MaxY, true);
}

}  // namespace

std::string_view HelpContinuePrompt(uint8_t language) { return ContinuePrompts[UiLanguageIndex(language)]; }

void ShowHelpText(DosProgram& program) {
  const DosState& state = program.State;
  const UiColourTable& colours = program.Colours.UiColours;
  const uint8_t language = state.CurrentUiLanguage;
  const uint8_t keptColour = GetColor();
  const FillSettings keptFill = GetFillSettings();
  const TextSettings keptText = GetTextSettings();
  MouseHide();
  SetViewPort(0, 0, MaxX, MaxY, true);
  SetTextStyle(TextFont::Default, 1);
  SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);

  const ScreenRect w = HelpWindowRect();
  // The text is read before anything is saved: a missing file stops the run with the screen as
  // it was and no scratch file left behind.
  const std::vector<std::string> lines = ReadDosTextLines(state.Dir, state.HelpFileNames[UiLanguageIndex(language)]);
  SaveUnderWindow(w, colours, language);

  DrawEmptyWindow(w, colours);
  int n = 0;
  for (const std::string& line : lines) {
    ++n;
    DrawInWindow(w, 10, 10 * n, std::string_view(line).substr(0, MaxTextLine));
    if (n == HelpPageLines) {
      DrawInWindow(w, 50, 300, HelpContinuePrompt(language));
      WaitForKey();
      DrawEmptyWindow(w, colours);
      n = 0;
    }
  }
  WaitForKey();

  RestoreRectFromScratch(HelpScratchFile, w.X1, w.Y1, w.X2, w.Y2, HelpBlockRecords);
  SetColor(keptColour);
  SetFillStyle(keptFill.Style, keptFill.Colour);
  RestoreTextSettings(keptText);
  MouseShow();
}

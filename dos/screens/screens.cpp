/*
 * Draws the parts the two screens share, in one fixed sequence: full viewport, clearing, logo,
 * frames, then the key bar that tells the screens apart. The drawing calls share the library's
 * current colour, line style and viewport, so their order matters.
 */
#include "dos/screens/screens.h"

#include "dos/screens/drawing_scopes.h"
#include "dos/screens/key_bars.h"
#include "platform/dos/graphics.h"

namespace {

void DrawScreen(KeyBar bar, const UiColourTable& colours, uint8_t language, int x1, int y1, int x2, int y2) {
  {
    HiddenMouse hidden;
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    SetBkColor(colours.BackgroundColour);
    ClearDevice();
    DrawLogo();
    // The frames are one pixel wide and solid, whatever an earlier screen left set.
    SetLineStyle(LineStyle::Solid, 0xFFFF, LineThickness::Normal);
    // DrawLogo has left the colour at 14, so the frame colour must be set after it.
    SetColor(FrameColour);
    Rectangle(0, 0, GetMaxX(), GetMaxY());
    Rectangle(x1, y1, x2, y2);
  }
  // The block above has ended, so hidden is already destroyed when the key bar is drawn.
  DrawKeyBar(bar, language, colours);
}

}  // namespace

void DrawLogo() {
  DefaultTextScope text;
  SetColor(LogoColour);
  OutTextXY(GetMaxX() - 30, 2, LogoText);
}

void DrawProgramLabel() {
  DefaultTextScope text;
  SetColor(LabelColour);
  // Seven characters of 8 pixels take 56: with GetMaxX() at 639 they start at column 583 and end
  // at 638, just inside the frame.
  OutTextXY(GetMaxX() - 56, GetMaxY() - 8, ProgramLabel);
}

void DrawMapScreen(const UiColourTable& colours, uint8_t language, int x1, int y1, int x2, int y2) {
  DrawScreen(KeyBar::Map, colours, language, x1, y1, x2, y2);
}

void DrawEntryScreen(const UiColourTable& colours, uint8_t language, int x1, int y1, int x2, int y2) {
  DrawScreen(KeyBar::Entry, colours, language, x1, y1, x2, y2);
}

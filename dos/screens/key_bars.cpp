/*
 * Picks a text table and two column offsets by the kind of bar, then draws or clears its two lines
 * at the top and bottom of the screen. LayoutOf alone ties a bar to its texts and offsets, so
 * drawing and clearing follow the same entry. Drawing does not erase what lies underneath; a
 * change of text therefore goes through RedrawKeyBar, which clears first.
 */
#include "dos/screens/key_bars.h"

#include <array>

#include "dos/screens/drawing_scopes.h"
#include "dos/screens/screens.h"
#include "platform/dos/graphics.h"

namespace {

using BarTexts = std::array<KeyBarTexts, 4>;  // languages 1..4

// A literal is split after a \x escape that a letter a..f or a digit follows, which the escape
// would otherwise swallow.
constexpr BarTexts EntryTexts = {{
    {"F1-Ajutor  F2-Accente  F3-Limba  F4-Silaba  ", "Enter-Drum  Esc-Iesire "},
    {"F1-Seg\xA1t  F2-\x90kezet  F3-Nyelv  F4-Sz\xA2tag  ", "Enter-Ut  Esc-Kil\x82p\x82s  "},
    {"F1-Hilfe  F2-Umlaut  F3-Sprache  F4-Wort  ", "Enter-Weg  Esc-Austritt  "},
    {"F1-Pomoc  F2-Dl\xD1"
     "e\xBD  F3-Jazyk  F4-Slovo  ",
     "Enter-Cesta  Esc-V\xCF"
     "chod  "},
}};

constexpr BarTexts MapTexts = {{
    {"F1-Ajutor  Space-Localitatea  F3-Limba  F5-Info  F6-C\x85utare  F7-Regiune    ",
     "+/- M\x85rire/Mic\x91orare  Enter-Drum  Esc-Iesire  F9-Harta"},
    {"F1-Seg\xA1t  Space-Helys\x82g  F3-Nyelv  F5-Info  F6-Keres\x82s  F7-R\x82gi\xA2",
     "+/- Nagy\xA1t\xA0s/Kicsiny\xA1t\x82s  Enter-Ut  Esc-Kil\x82p\x82s  F9-T\x82rk\x82p"},
    {"F1-Hilfe  Space-Ortschaft  F3-Sprache  F5-Info  F6-Suchen  F7-Region      ",
     "+/- Vergr\x94ssern/Verkleinern  Enter-Weg  Esc-Austritt  F9-Karte"},
    {"F1-Pomoc  Space-Miesto  F3-Jazyk  F5-Info  F6-Hl'adanie  F7-Oblast'      ",
     "+/- Zv\x84\xB5\xC9"
     "enie/Zmen\xC9"
     "enie  Enter-Cesta  Esc-V\xCF"
     "chod  F9-Mapa"},
}};

constexpr BarTexts MapTabTexts = {{
    {"F1-Ajutor  F5-Info  Space-Localitatea  TAB-Semiecran", "+/- M\x85rire/Mic\x91orare  F9-Harta"},
    {"F1-Seg\xA1t  F5-Info  Space-Helys\x82g  TAB-F\x82lk\x82p",
     "+/- Nagy\xA1t\xA0s/Kicsiny\xA1t\x82s  F9-T\x82rk\x82p"},
    {"F1-Hilfe  F5-Info  Space-Ortschaft  TAB-Halbschirm", "+/- Vergr\x94ssern/Verkleinern  F9-Karte"},
    {"F1-Pomoc  F5-Info Space-Miesto    TAB-      ",
     "+/- Zv\x84\xB5\xC9"
     "enie/Zmen\xC9"
     "enie  F9-Mapa"},
}};

constexpr BarTexts ListTexts = {{
    {"F1-Ajutor  F5-Info  F8-Imprim  TAB-Semiecran", "Enter-Drum  Esc-Iesire  F9-Harta"},
    {"F1-Seg\xA1t  F5-Info  F8-Nyomtat\xA0s  TAB-F\x82lk\x82p", "Enter-Ut  Esc-Kil\x82p\x82s  F9-T\x82rk\x82p"},
    // The route list has no language key: the German and Slovak bars name none either.
    {"F1-Hilfe  F5-Info  F8-Drucker  TAB-Halbschirm", "Enter-Weg  Esc-Austritt  F9-Karte"},
    {"F1-Pomoc  F5-Info  F8-Tla\xB5 TAB-      ",
     "Enter-Cesta  Esc-V\xCF"
     "chod  F9-Mapa"},
}};

struct BarLayout {
  const BarTexts* Texts;
  int TopOffset;  // from MaxX div 2
  // Also from MaxX div 2, and never right of TopOffset, or the start of the old text would stay.
  // With MaxX 639 the MapTab text starts at 319 - 20 = 299 and its clearing at 319 - 200 = 119.
  int ClearOffset;
};

BarLayout LayoutOf(KeyBar bar) {
  switch (bar) {
    case KeyBar::Entry: return {&EntryTexts, 0, 0};
    case KeyBar::Map: return {&MapTexts, -250, -250};
    case KeyBar::MapTab: return {&MapTabTexts, -20, -200};
    // Leaves the switch for the return below, so that a value outside the enumeration gets a
    // layout too.
    case KeyBar::List: break;
  }
  return {&ListTexts, 0, -20};
}

}  // namespace

std::optional<KeyBarTexts> KeyBarTextsOf(KeyBar bar, uint8_t language) {
  if (language < 1 || language > 4) return std::nullopt;
  // Languages count from 1 and the array from 0: language 3 reads entry 2, the German one. The
  // views point at literals and stay valid after the call.
  return (*LayoutOf(bar).Texts)[language - 1];
}

int KeyBarTopX(KeyBar bar) { return GetMaxX() / 2 + LayoutOf(bar).TopOffset; }
int KeyBarClearFromX(KeyBar bar) { return GetMaxX() / 2 + LayoutOf(bar).ClearOffset; }

void DrawKeyBar(KeyBar bar, uint8_t language, const UiColourTable& colours) {
  HiddenMouse hidden;
  DefaultTextScope text;
  SetColor(colours.KeyBarColour);
  // OutTextXY counts from the viewport's corner, so the positions below are absolute only with the
  // whole screen as viewport.
  SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
  if (const auto texts = KeyBarTextsOf(bar, language)) {
    OutTextXY(10, GetMaxY() - 8, texts->Bottom);
    OutTextXY(KeyBarTopX(bar), 2, texts->Top);
  }
  DrawProgramLabel();
  // The label is drawn in a colour of its own, so the bar's colour is set again for the caller.
  SetColor(colours.KeyBarColour);
}

void ClearKeyBar(KeyBar bar) {
  HiddenMouse hidden;
  // ClearViewPort wipes just the current viewport, so each line is cleared by narrowing the
  // viewport to it. With MaxY 479 this one covers rows 471 to 478.
  SetViewPort(10, GetMaxY() - 8, GetMaxX() - 10, GetMaxY() - 1, true);
  ClearViewPort();
  SetViewPort(KeyBarClearFromX(bar), 2, GetMaxX() - 45, 9, true);
  ClearViewPort();
  // Without this, later drawing would be clipped to the narrow top line.
  SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
}

void RedrawKeyBar(KeyBar bar, uint8_t language, const UiColourTable& colours) {
  ClearKeyBar(bar);
  DrawKeyBar(bar, language, colours);
}

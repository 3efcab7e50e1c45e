#pragma once
// The key bars of ZOMADOS' four screens: a bottom line of function keys at (10, MaxY - 8) and a
// top line of the main actions at (MaxX div 2 + offset, 2), in the user-interface language
// 1..4 and the default 8 x 8 font, with the program's label at the bottom right. Texts are
// DataCharset bytes. Redrawing clears the bottom line (10, MaxY - 8)-(MaxX - 10, MaxY - 1) and
// the top line from the bar's clearing column, row 2, to (MaxX - 45, 9), which leaves the logo.
#include <cstdint>
#include <optional>
#include <string_view>

#include "dos/screens/colour_tables.h"

enum class KeyBar {
  Entry,   // the place-name entry
  Map,     // the map over the whole screen
  MapTab,  // the map in the right half, reached with Tab from the route list
  List     // the route list
};

struct KeyBarTexts {
  std::string_view Bottom, Top;
};

// None for a language outside 1..4: such a bar shows only the label.
std::optional<KeyBarTexts> KeyBarTextsOf(KeyBar bar, uint8_t language);
// Where the top text starts and where its clearing starts, absolute x on the screen.
int KeyBarTopX(KeyBar bar);
int KeyBarClearFromX(KeyBar bar);

// Draws the bar in KeyBarColour and the label in colour 14; the whole screen is left as the
// viewport and KeyBarColour as the colour.
void DrawKeyBar(KeyBar bar, uint8_t language, const UiColourTable& colours);
// Clears the bar's two lines (with the label); the whole screen is left as the viewport.
void ClearKeyBar(KeyBar bar);
void RedrawKeyBar(KeyBar bar, uint8_t language, const UiColourTable& colours);

inline void DrawEntryKeyBar(uint8_t language, const UiColourTable& c) { DrawKeyBar(KeyBar::Entry, language, c); }
inline void DrawMapKeyBar(uint8_t language, const UiColourTable& c) { DrawKeyBar(KeyBar::Map, language, c); }
inline void DrawMapTabKeyBar(uint8_t language, const UiColourTable& c) { DrawKeyBar(KeyBar::MapTab, language, c); }
inline void DrawListKeyBar(uint8_t language, const UiColourTable& c) { DrawKeyBar(KeyBar::List, language, c); }
inline void RedrawEntryKeyBar(uint8_t language, const UiColourTable& c) { RedrawKeyBar(KeyBar::Entry, language, c); }
inline void RedrawMapKeyBar(uint8_t language, const UiColourTable& c) { RedrawKeyBar(KeyBar::Map, language, c); }
inline void RedrawMapTabKeyBar(uint8_t language, const UiColourTable& c) { RedrawKeyBar(KeyBar::MapTab, language, c); }
inline void RedrawListKeyBar(uint8_t language, const UiColourTable& c) { RedrawKeyBar(KeyBar::List, language, c); }

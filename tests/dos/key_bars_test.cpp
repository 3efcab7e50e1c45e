// The key bars of the four screens in the four languages, their redrawing, and the two screen
// layouts, compared pixel by pixel with the texts painted from the font.
#include "dos/screens/key_bars.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "dos/screens/screens.h"
#include "tests/dos/screen_fixture.h"

namespace {

using KeyBars = ScreenTest;

struct BarCase {
  KeyBar Bar;
  uint8_t Language;
  const char* Bottom;  // \xNN for a byte NN
  const char* Top;
  int TopX;
};

// Every bar in every language; the top text at MaxX div 2 + offset (319 + 0, - 250, - 20, + 0).
const BarCase BarCases[] = {
    {KeyBar::Entry, 1, R"(F1-Ajutor  F2-Accente  F3-Limba  F4-Silaba  )", R"(Enter-Drum  Esc-Iesire )", 319},
    {KeyBar::Entry, 2, R"(F1-Seg\xA1t  F2-\x90kezet  F3-Nyelv  F4-Sz\xA2tag  )", R"(Enter-Ut  Esc-Kil\x82p\x82s  )",
     319},
    {KeyBar::Entry, 3, R"(F1-Hilfe  F2-Umlaut  F3-Sprache  F4-Wort  )", R"(Enter-Weg  Esc-Austritt  )", 319},
    {KeyBar::Entry, 4, R"(F1-Pomoc  F2-Dl\xD1e\xBD  F3-Jazyk  F4-Slovo  )", R"(Enter-Cesta  Esc-V\xCFchod  )", 319},
    {KeyBar::Map, 1, R"(F1-Ajutor  Space-Localitatea  F3-Limba  F5-Info  F6-C\x85utare  F7-Regiune    )",
     R"(+/- M\x85rire/Mic\x91orare  Enter-Drum  Esc-Iesire  F9-Harta)", 69},
    {KeyBar::Map, 2, R"(F1-Seg\xA1t  Space-Helys\x82g  F3-Nyelv  F5-Info  F6-Keres\x82s  F7-R\x82gi\xA2)",
     R"(+/- Nagy\xA1t\xA0s/Kicsiny\xA1t\x82s  Enter-Ut  Esc-Kil\x82p\x82s  F9-T\x82rk\x82p)", 69},
    {KeyBar::Map, 3, R"(F1-Hilfe  Space-Ortschaft  F3-Sprache  F5-Info  F6-Suchen  F7-Region      )",
     R"(+/- Vergr\x94ssern/Verkleinern  Enter-Weg  Esc-Austritt  F9-Karte)", 69},
    {KeyBar::Map, 4, R"(F1-Pomoc  Space-Miesto  F3-Jazyk  F5-Info  F6-Hl'adanie  F7-Oblast'      )",
     R"(+/- Zv\x84\xB5\xC9enie/Zmen\xC9enie  Enter-Cesta  Esc-V\xCFchod  F9-Mapa)", 69},
    {KeyBar::MapTab, 1, R"(F1-Ajutor  F5-Info  Space-Localitatea  TAB-Semiecran)",
     R"(+/- M\x85rire/Mic\x91orare  F9-Harta)", 299},
    {KeyBar::MapTab, 2, R"(F1-Seg\xA1t  F5-Info  Space-Helys\x82g  TAB-F\x82lk\x82p)",
     R"(+/- Nagy\xA1t\xA0s/Kicsiny\xA1t\x82s  F9-T\x82rk\x82p)", 299},
    {KeyBar::MapTab, 3, R"(F1-Hilfe  F5-Info  Space-Ortschaft  TAB-Halbschirm)",
     R"(+/- Vergr\x94ssern/Verkleinern  F9-Karte)", 299},
    {KeyBar::MapTab, 4, R"(F1-Pomoc  F5-Info Space-Miesto    TAB-      )",
     R"(+/- Zv\x84\xB5\xC9enie/Zmen\xC9enie  F9-Mapa)", 299},
    {KeyBar::List, 1, R"(F1-Ajutor  F5-Info  F8-Imprim  TAB-Semiecran)", R"(Enter-Drum  Esc-Iesire  F9-Harta)", 319},
    {KeyBar::List, 2, R"(F1-Seg\xA1t  F5-Info  F8-Nyomtat\xA0s  TAB-F\x82lk\x82p)",
     R"(Enter-Ut  Esc-Kil\x82p\x82s  F9-T\x82rk\x82p)", 319},
    {KeyBar::List, 3, R"(F1-Hilfe  F5-Info  F8-Drucker  TAB-Halbschirm)", R"(Enter-Weg  Esc-Austritt  F9-Karte)", 319},
    {KeyBar::List, 4, R"(F1-Pomoc  F5-Info  F8-Tla\xB5 TAB-      )", R"(Enter-Cesta  Esc-V\xCFchod  F9-Mapa)", 319},
};

// The function keys a bar names ("F1" .. "F9"), in the order named.
std::string NamedFunctionKeys(KeyBar bar, uint8_t language) {
  const auto texts = KeyBarTextsOf(bar, language);
  std::string keys;
  for (std::string_view text : {texts->Bottom, texts->Top})
    for (size_t i = 0; i + 2 < text.size(); ++i)
      if (text[i] == 'F' && text[i + 1] >= '1' && text[i + 1] <= '9' && text[i + 2] == '-') keys += text.substr(i, 2);
  return keys;
}

TEST(KeyBarKeys, EveryLanguageNamesTheSameKeysOnEachScreen) {
  // The Romanian bars name the keys that each screen handles.
  for (const KeyBar bar : {KeyBar::Entry, KeyBar::Map, KeyBar::MapTab, KeyBar::List})
    for (uint8_t language = 2; language <= 4; ++language)
      EXPECT_EQ(NamedFunctionKeys(bar, language), NamedFunctionKeys(bar, 1))
          << "bar " << static_cast<int>(bar) << " language " << int{language};
  EXPECT_EQ(NamedFunctionKeys(KeyBar::List, 1), "F1F5F8F9");
}

// The bar alone on a cleared screen: its texts in the key-bar colour, the label "Zoma4.0" in 14
// at (583, 471) over them.
Framebuffer PaintedBar(const char* bottom, const char* top, int topX, uint8_t colour) {
  Framebuffer frame;
  PaintText(frame, 10, MaxY - 8, Bytes(bottom), colour);
  PaintText(frame, topX, 2, Bytes(top), colour);
  PaintText(frame, 583, MaxY - 8, "Zoma4.0", 14);
  return frame;
}

TEST_F(KeyBars, EveryBarInEveryLanguageDrawsItsTextsAtTheirPlacesAndTheLabel) {
  UiColourTable colours;
  colours.KeyBarColour = 13;  // shows that the bar takes its colour from the table
  for (const BarCase& c : BarCases) {
    SCOPED_TRACE(testing::Message() << "bar " << static_cast<int>(c.Bar) << " language " << int{c.Language});
    InitGraph();
    SetColor(2);
    DrawKeyBar(c.Bar, c.Language, colours);
    EXPECT_EQ(ScreenDifference(PaintedBar(c.Bottom, c.Top, c.TopX, 13)), "");
    EXPECT_EQ(GetColor(), 13);  // the key-bar colour is restored after the label
    EXPECT_EQ(GetViewSettings(), (ViewPortSettings{0, 0, MaxX, MaxY, true}));
  }
}

TEST_F(KeyBars, ALanguageOutsideOneToFourDrawsOnlyTheLabel) {
  for (uint8_t language : {0, 5, 255}) {
    InitGraph();
    DrawMapKeyBar(language, UiColourTable{});
    Framebuffer expected;
    PaintText(expected, 583, MaxY - 8, "Zoma4.0", 14);
    EXPECT_EQ(ScreenDifference(expected), "") << int{language};
  }
}

// The place-entry screen (frame of the right half) and the map screen (between the key bars).
TEST_F(KeyBars, ScreensClearToTheBackgroundAndFrameTheScreenAndTheMap) {
  UiColourTable colours;
  SetLineStyle(LineStyle::Dashed, 0, LineThickness::Thick);  // whatever drew last
  SetFillStyle(FillStyle::Solid, 4);
  Bar(0, 0, MaxX, MaxY);
  DrawEntryScreen(colours, 2, MaxX / 2 - 3, 10, MaxX - 10, MaxY - 10);
  Framebuffer expected = PaintedBar(BarCases[1].Bottom, BarCases[1].Top, 319, 15);
  PaintText(expected, MaxX - 30, 2, "QOX", 14);
  PaintRectangle(expected, 0, 0, MaxX, MaxY, 15);
  PaintRectangle(expected, MaxX / 2 - 3, 10, MaxX - 10, MaxY - 10, 15);
  EXPECT_EQ(ScreenDifference(expected), "");
  EXPECT_EQ(GetBkColor(), 8);

  DrawMapScreen(colours, 3, 0, 10, MaxX, MaxY - 10);
  expected = PaintedBar(BarCases[6].Bottom, BarCases[6].Top, 69, 15);
  PaintText(expected, MaxX - 30, 2, "QOX", 14);
  PaintRectangle(expected, 0, 0, MaxX, MaxY, 15);
  PaintRectangle(expected, 0, 10, MaxX, MaxY - 10, 15);
  EXPECT_EQ(ScreenDifference(expected), "");
}

// Redrawing after a change of language or screen leaves exactly what a fresh screen with the new
// bar shows: the old texts are gone (including the longer top text of another bar, cleared from
// its column on) and the logo is untouched.
TEST_F(KeyBars, RedrawingReplacesTheOldBarAndKeepsTheLogo) {
  const UiColourTable colours;
  const auto fresh = [&](KeyBar bar, uint8_t language) {
    DrawEntryScreen(colours, 0, MaxX / 2 - 3, 10, MaxX - 10, MaxY - 10);  // logo, frames, label only
    DrawKeyBar(bar, language, colours);
    return Screen();
  };
  struct Step {
    KeyBar Before;
    uint8_t BeforeLanguage;
    KeyBar After;
    uint8_t AfterLanguage;
  };
  const Step steps[] = {
      {KeyBar::Entry, 1, KeyBar::Entry, 2},  // F3 on the place entry
      {KeyBar::Map, 3, KeyBar::Map, 4},      // the language dialog on the map
      {KeyBar::Entry, 2, KeyBar::List, 2},   // the route list after the place entry
      {KeyBar::List, 1, KeyBar::MapTab, 1},  // Tab from the list to the map
      {KeyBar::MapTab, 4, KeyBar::List, 4},  // and back
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(s.Before) << " -> " << static_cast<int>(s.After));
    const Framebuffer expected = fresh(s.After, s.AfterLanguage);
    DrawEntryScreen(colours, 0, MaxX / 2 - 3, 10, MaxX - 10, MaxY - 10);
    DrawKeyBar(s.Before, s.BeforeLanguage, colours);
    RedrawKeyBar(s.After, s.AfterLanguage, colours);
    EXPECT_EQ(ScreenDifference(expected), "");
  }
}

}  // namespace

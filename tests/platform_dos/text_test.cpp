// Text in the default 8 x 8 font and the small stroked font: shapes, transparency,
// justification, sizes, the character generator's upper half and the kept text settings.
#include <gtest/gtest.h>

#include "platform/dos/bitmap_font.h"
#include "platform/dos/graphics.h"
#include "platform/dos/palette.h"
#include "platform/dos/stroked_font.h"
#include "tests/platform_dos/screen_text.h"

namespace {

class Text : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGraph();
    SetCharGeneratorTable(AdapterUpperHalf());
  }
  void TearDown() override { SetCharGeneratorTable(AdapterUpperHalf()); }
};

// The bounding box of the pixels set, absolute.
struct Box {
  int X1 = MaxX + 1, Y1 = MaxY + 1, X2 = -1, Y2 = -1;
  bool operator==(const Box&) const = default;
};
Box PixelBox() {
  Box b;
  for (int y = 0; y <= MaxY; ++y)
    for (int x = 0; x <= MaxX; ++x)
      if (Screen().At(x, y)) b = {std::min(b.X1, x), std::min(b.Y1, y), std::max(b.X2, x), std::max(b.Y2, y)};
  return b;
}

TEST_F(Text, TheDefaultFontDrawsOnlyTheGlyphPixelsInTheColour) {
  SetFillStyle(FillStyle::Solid, Blue);
  Bar(0, 0, 9, 9);
  OutTextXY(1, 1, "A");
  ExpectWindow(0, 0,
               {
                   "1111111111",
                   "111###1111",
                   "11##1##111",
                   "1##111##11",
                   "1#######11",
                   "1##111##11",
                   "1##111##11",
                   "1##111##11",
                   "1111111111",
                   "1111111111",
               });
}

TEST_F(Text, SizeScalesEachPixelAndTheMeasures) {
  SetTextStyle(TextFont::Default, 2);
  OutTextXY(0, 0, "A");
  EXPECT_EQ(TextWidth("ABC"), 48);
  EXPECT_EQ(TextHeight("ABC"), 16);
  ExpectWindow(0, 0, {"....######......", "....######......", "..####..####...."});
  SetTextStyle(TextFont::Default, 0);  // sizes are 1..10
  EXPECT_EQ(GetTextSettings().CharSize, 1);
}

TEST_F(Text, JustificationPlacesTheTextBox) {
  struct Case {
    HorizontalJustify H;
    VerticalJustify V;
    Box Expected;  // of "HH" drawn at (100, 100): 16 x 8 pixels, the glyph H uses columns 0..6, rows 0..6
  };
  const Case cases[] = {
      {HorizontalJustify::Left, VerticalJustify::Top, {100, 100, 114, 106}},
      {HorizontalJustify::Centre, VerticalJustify::Centre, {92, 96, 106, 102}},
      {HorizontalJustify::Right, VerticalJustify::Bottom, {85, 93, 99, 99}},
  };
  for (const Case& c : cases) {
    ClearDevice();
    SetTextJustify(c.H, c.V);
    OutTextXY(100, 100, "HH");
    EXPECT_EQ(PixelBox(), c.Expected);
  }
}

TEST_F(Text, OutTextMovesOnOnlyWhenLeftAligned) {
  MoveTo(10, 20);
  OutText("ABC");
  EXPECT_EQ(GetX(), 34);
  SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Top);
  OutText("ABC");
  EXPECT_EQ(GetX(), 34);
  EXPECT_EQ(GetY(), 20);
}

TEST_F(Text, TextIsClippedPixelByPixel) {
  SetViewPort(10, 10, 13, 30, true);
  OutTextXY(-2, 0, "H");
  EXPECT_EQ(PixelsOutside(10, 10, 13, 30), 0);
  ExpectWindow(10, 10, {"...#", "...#", "...#", "####"});  // columns 2..5 of the glyph
}

TEST_F(Text, KeptTextSettingsComeBack) {
  SetTextStyle(TextFont::Small, 5);
  SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
  const TextSettings kept = GetTextSettings();
  SetTextStyle(TextFont::Default, 1);
  SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  RestoreTextSettings(kept);
  EXPECT_EQ(GetTextSettings(), kept);
  EXPECT_EQ(kept, (TextSettings{TextFont::Small, 5, HorizontalJustify::Centre, VerticalJustify::Centre}));
}

TEST_F(Text, TheExtendedFontShowsTheDataCharsetLetters) {
  // 85 is ă in the data and à on the adapter; 87 carries no letter and keeps the adapter's ç;
  // 81 is ü in both.
  EXPECT_EQ(DefaultFontGlyph(0x85), AdapterUpperHalf()[0x05]);
  InstallExtendedFont();
  InitGraph();  // the vector outlives the graphics kernel's start
  EXPECT_EQ(DefaultFontGlyph(0x85), DataCharsetUpperHalf[0x05]);
  EXPECT_NE(DataCharsetUpperHalf[0x05], AdapterUpperHalf()[0x05]);
  EXPECT_EQ(DataCharsetUpperHalf[0x07], AdapterUpperHalf()[0x07]);
  EXPECT_EQ(DataCharsetUpperHalf[0x01], AdapterUpperHalf()[0x01]);
  EXPECT_EQ(DataCharsetUpperHalf[0x00], DataCharsetUpperHalf[0x10]);  // É twice
  // Every letter carries its accent: it differs from its base letter, and its case pair from it.
  const std::pair<uint8_t, char> letters[] = {{0x82, 'e'}, {0x85, 'a'}, {0x91, 's'}, {0xA4, 't'}, {0xB5, 'c'},
                                              {0xC9, 's'}, {0xD1, 'z'}, {0x93, 'o'}, {0x96, 'u'}, {0xC7, 'r'}};
  for (auto [code, base] : letters) {
    SCOPED_TRACE(code);
    EXPECT_NE(DefaultFontGlyph(code), DefaultFontGlyph(static_cast<uint8_t>(base)));
  }
  EXPECT_NE(DefaultFontGlyph(0x91), DefaultFontGlyph(0x92));  // ş, Ş
  ClearDevice();
  OutTextXY(0, 0, "\x85");
  const Glyph8x8& glyph = DataCharsetUpperHalf[0x05];
  for (int row = 0; row < 8; ++row)
    for (int column = 0; column < 8; ++column)
      EXPECT_EQ(Screen().At(column, row) != 0, (glyph[row] & (0x80 >> column)) != 0) << row << "," << column;
}

TEST_F(Text, TheSmallFontFitsTheProgramsPlaces) {
  SetTextStyle(TextFont::Small, 4);
  EXPECT_EQ(TextHeight("A"), 7);
  const int32_t waitNote = TextWidth("Prosim po\xB5kajte ");
  EXPECT_GT(waitNote, 50);
  EXPECT_LT(waitNote, 180);  // inside the name list box, drawn 10 pixels in
  SetTextStyle(TextFont::Small, 5);
  EXPECT_EQ(TextHeight("A"), 9);
  const int32_t intro = TextWidth("F3-Limba  F3-Nyelv  F3-Sprache  F3-Jazyk");
  EXPECT_GT(intro, 250);
  EXPECT_LT(intro, 345);  // drawn at screen width - 350, inside the frame
  OutTextXY(MaxX - 350, 5, "F3-Limba  F3-Nyelv  F3-Sprache  F3-Jazyk");
  const Box box = PixelBox();
  EXPECT_GE(box.X1, MaxX - 350);
  EXPECT_LT(box.X2, MaxX);
  EXPECT_GE(box.Y1, 5);
  EXPECT_LE(box.Y2, 5 + 9 + 3);  // the descender of the y
}

TEST_F(Text, TheSmallFontDrawsNationalLettersWithTheirAccents) {
  EXPECT_EQ(SmallFontGlyph(0x82).Width, SmallFontGlyph('e').Width);
  EXPECT_GT(SmallFontGlyph(0x82).Segments.size(), SmallFontGlyph('e').Segments.size());
  EXPECT_FALSE(SmallFontGlyph(0xE1).Segments.empty());  // ß
  EXPECT_TRUE(SmallFontGlyph(0x87).Segments.empty());   // no letter: a blank
  EXPECT_EQ(SmallFontGlyph(0x87).Width, SmallFontGlyph(' ').Width);
  SetTextStyle(TextFont::Small, 4);
  OutTextXY(0, 10, "e");
  const Box plain = PixelBox();
  ClearDevice();
  OutTextXY(0, 10, "\x82");
  const Box accented = PixelBox();
  EXPECT_LT(accented.Y1, plain.Y1);  // the acute stands above the e
  EXPECT_EQ(accented.Y2, plain.Y2);
}

TEST_F(Text, StrokedTextIsTransparentAndInTheColour) {
  SetFillStyle(FillStyle::Solid, Blue);
  Bar(0, 0, 60, 20);
  SetColor(Yellow);
  SetTextStyle(TextFont::Small, 4);
  OutTextXY(2, 2, "Wait");
  int yellow = 0, blue = 0;
  for (int y = 0; y <= 20; ++y)
    for (int x = 0; x <= 60; ++x) {
      yellow += Screen().At(x, y) == Yellow;
      blue += Screen().At(x, y) == Blue;
    }
  EXPECT_GT(yellow, 20);
  EXPECT_EQ(yellow + blue, 61 * 21);
  EXPECT_EQ(PixelsOutside(0, 0, 60, 20), 0);
}

}  // namespace

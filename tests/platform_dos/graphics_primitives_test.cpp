// The kernel's drawing primitives against exact pixels, on the whole screen as viewport.
#include <gtest/gtest.h>

#include "platform/dos/graphics.h"
#include "platform/dos/palette.h"
#include "tests/platform_dos/screen_text.h"

namespace {

// Draws each primitive near the screen's corner and compares the result with a small text picture.
// In the pictures a dot is number 0, # is white and other characters are the colour number in
// hexadecimal, so 4 is red and c is light red. Outlines use the current colour and fills use the
// fill style, both global, as is the current position. InitGraph restores them before each test.
class Primitives : public ::testing::Test {
 protected:
  void SetUp() override { InitGraph(); }
};

struct LineCase {
  const char* Name;
  int X1, Y1, X2, Y2;
  std::vector<std::string> Rows;  // window from (0, 0)
};

TEST_F(Primitives, LinesIncludeBothEndsAndDoNotDependOnTheirOrder) {
  const LineCase cases[] = {
      {"shallow", 0, 0, 5, 2, {"##....", "..##..", "....##"}},
      {"half-way rounds down the screen", 0, 0, 2, 1, {"#..", ".##"}},
      {"steep", 0, 0, 1, 3, {"#.", "#.", ".#", ".#"}},
      {"diagonal", 0, 0, 2, 2, {"#..", ".#.", "..#"}},
      {"single point", 1, 1, 1, 1, {"...", ".#.", "..."}},
      {"vertical", 1, 0, 1, 2, {".#.", ".#.", ".#."}},
  };
  for (const LineCase& c : cases) {
    // Both directions must give the same pixels. In the line from (0, 0) to (2, 1), column 1 lies
    // exactly between two rows and takes the lower one either way.
    for (bool reversed : {false, true}) {
      SCOPED_TRACE(std::string(c.Name) + (reversed ? " reversed" : ""));
      ClearDevice();
      if (reversed)
        Line(c.X2, c.Y2, c.X1, c.Y1);
      else
        Line(c.X1, c.Y1, c.X2, c.Y2);
      ExpectWindow(0, 0, c.Rows);
      // The window's size is taken from the picture, so stray pixels beyond it are caught too.
      EXPECT_EQ(PixelsOutside(0, 0, static_cast<int>(c.Rows[0].size()) - 1, static_cast<int>(c.Rows.size()) - 1), 0);
    }
  }
}

TEST_F(Primitives, ThickLinesAreThreePixelsAcrossTheShorterAxis) {
  // The extra width goes to both sides of the line and its ends are not lengthened: row 2 becomes
  // rows 1 to 3, still from column 1 to 5.
  SetLineStyle(LineStyle::Solid, 0, LineThickness::Thick);
  Line(1, 2, 5, 2);
  Line(8, 1, 8, 4);
  ExpectWindow(0, 0,
               {
                   "..........",
                   ".#####.###",
                   ".#####.###",
                   ".#####.###",
                   ".......###",
                   "..........",
               });
}

TEST_F(Primitives, LinePatternsRunFromTheFirstEnd) {
  SetLineStyle(LineStyle::Dotted, 0, LineThickness::Normal);
  Line(0, 0, 8, 0);
  // Drawn from the right, so the pattern starts at column 8: 8 and 7 on, 6 and 5 off, and so on
  // down to 0.
  Line(8, 1, 0, 1);
  // The highest bit comes first: 0xA000 is 1010 followed by zeros, which sets pixels 0 and 2 only.
  SetLineStyle(LineStyle::UserBit, 0xA000, LineThickness::Normal);
  Line(0, 2, 9, 2);
  ExpectWindow(0, 0, {"##..##..#.", "#..##..##.", "#.#......."});
}

TEST_F(Primitives, LineToDrawsFromTheCurrentPositionAndMovesIt) {
  MoveTo(1, 1);
  LineTo(4, 1);
  // Starts at (4, 1), where the previous LineTo ended.
  LineTo(4, 3);
  EXPECT_EQ(GetX(), 4);
  EXPECT_EQ(GetY(), 3);
  Line(0, 3, 1, 3);  // Line leaves the position alone
  EXPECT_EQ(GetX(), 4);
  ExpectWindow(0, 0, {".....", ".####", "....#", "##..#"});
}

TEST_F(Primitives, RectangleAndBarsIncludeTheirCorners) {
  Rectangle(4, 3, 1, 1);  // corners in either order
  SetFillStyle(FillStyle::Solid, Red);
  // Bar has no outline, so its edge pixels are red; Bar3D adds a white frame round its fill, even
  // at depth 0.
  Bar(6, 1, 8, 2);
  SetFillStyle(FillStyle::Solid, LightGray);
  Bar3D(10, 1, 13, 3, 0, false);
  ExpectWindow(0, 0,
               {
                   "...............",
                   ".####.444.####.",
                   ".#..#.444.#77#.",
                   ".####.....####.",
                   "...............",
               });
}

TEST_F(Primitives, Bar3DWithDepthDrawsTheSideAndTheTop) {
  SetFillStyle(FillStyle::Solid, LightGray);
  // The back edge is the front one moved 2 right and 2 up: the top from (2, 3)-(5, 3) goes to (4,
  // 1)-(7, 1), and the corner (5, 5) to (7, 3).
  Bar3D(2, 3, 5, 5, 2, true);
  ExpectWindow(0, 0,
               {
                   ".........",
                   "....####.",
                   "...#..##.",
                   "..####.#.",
                   "..#77##..",
                   "..####...",
                   ".........",
               });
}

TEST_F(Primitives, EmptyFillPaintsTheBackgroundNumber) {
  SetFillStyle(FillStyle::Solid, Red);
  Bar(0, 0, 4, 2);
  // The yellow given here has no effect, since an empty fill writes number 0.
  SetFillStyle(FillStyle::Empty, Yellow);
  Bar(1, 1, 3, 1);
  ExpectWindow(0, 0, {"44444", "4...4", "44444"});
}

TEST_F(Primitives, FilledEllipsesAreRoundWithTheOutlineInTheColour) {
  SetFillStyle(FillStyle::Solid, LightRed);
  // Radius 3 spans seven pixels, the centre and three on each side, while radius 0 below leaves a
  // single pixel.
  FillEllipse(3, 3, 3, 3);
  SetFillStyle(FillStyle::Solid, Red);
  FillEllipse(10, 3, 2, 2);
  FillEllipse(17, 3, 3, 1);
  FillEllipse(22, 3, 0, 0);
  ExpectWindow(0, 0,
               {
                   "..###....................",
                   ".#ccc#...###.............",
                   "#ccccc#.#444#..#####.....",
                   "#ccccc#.#444#.#44444#.#..",
                   "#ccccc#.#444#..#####.....",
                   ".#ccc#...###.............",
                   "..###....................",
               });
}

TEST_F(Primitives, PixelsTakeTheLowFourBitsOfTheColour) {
  // 0x1E keeps its low four bits, 14, which is yellow; 0x2F becomes 15, white.
  PutPixel(0, 0, 0x1E);
  SetColor(0x2F);
  EXPECT_EQ(GetColor(), 15);
  Line(1, 0, 1, 0);
  EXPECT_EQ(GetPixel(0, 0), Yellow);
  EXPECT_EQ(GetPixel(1, 0), White);
  // Reading off the screen gives 0 instead of failing.
  EXPECT_EQ(GetPixel(-1, 0), 0);
  EXPECT_EQ(GetPixel(0, MaxY + 1), 0);
}

TEST_F(Primitives, BackgroundColourIsWhatNumberZeroShows) {
  SetBkColor(DarkGray);
  PutPixel(0, 0, White);
  ClearDevice();
  EXPECT_EQ(GetBkColor(), DarkGray);
  EXPECT_EQ(PixelsSet(), 0);                                            // clearing writes number 0 ...
  EXPECT_EQ(ShownPalette(GetBkColor())[0], StandardPalette[DarkGray]);  // ... which shows dark grey
  // Only number 0 changes its look; the other entry checked keeps its standard colour.
  EXPECT_EQ(ShownPalette(GetBkColor())[15], StandardPalette[White]);
}

}  // namespace

// Viewports: relative coordinates, clipping at the viewport and the screen, and coordinates far
// outside that must never wrap or reach outside.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "platform/dos/graphics.h"
#include "platform/dos/palette.h"
#include "tests/platform_dos/screen_text.h"

namespace {

class Clipping : public ::testing::Test {
 protected:
  void SetUp() override { InitGraph(); }
};

TEST_F(Clipping, CoordinatesAreRelativeToTheViewport) {
  ASSERT_TRUE(SetViewPort(10, 20, 30, 40, true));
  PutPixel(0, 0, White);
  Rectangle(2, 2, 4, 3);
  EXPECT_EQ(GetPixel(0, 0), White);
  ExpectWindow(10, 20, {"#....", ".....", "..###", "..###"});
  EXPECT_EQ(Screen().At(10, 20), White);

  ClearDevice();
  SetViewPort(10, 10, 305, 25, true);  // the first input row; its text cursor
  SetFillStyle(FillStyle::Solid, White);
  // The viewport starts at (10, 10), so the bar covers screen columns 15 to 23 and rows 22 to 23,
  // 9 by 2 pixels.
  Bar(0 + 5, 12, 0 + 13, 13);
  EXPECT_EQ(PixelsOutside(15, 22, 23, 23), 0);
  EXPECT_EQ(PixelsSet(), 9 * 2);
}

TEST_F(Clipping, ClippingStopsAtTheViewportEdges) {
  SetViewPort(10, 10, 20, 20, true);
  Line(-5, 5, 30, 5);
  Line(5, -100, 5, 100);
  SetFillStyle(FillStyle::Solid, Red);
  Bar(8, 8, 40, 40);
  // Centred on the viewport's corner, so only a quarter of it may appear.
  FillEllipse(0, 0, 4, 4);
  SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  OutTextXY(-3, -3, "WW");
  EXPECT_EQ(PixelsOutside(10, 10, 20, 20), 0);
  // The window starts at screen (18, 15): viewport row 5 is the horizontal line, and the bar's
  // corner (8, 8) lands on screen (18, 18), the fourth row.
  ExpectWindow(18, 15, {"###", "...", "...", "444"});  // the line's last pixels, the bar's corner
}

TEST_F(Clipping, WithoutClippingDrawingReachesPastTheViewportButNotThePastScreen) {
  SetViewPort(10, 10, 20, 20, false);
  Line(-5, 5, 30, 5);
  EXPECT_EQ(PixelsOutside(5, 15, 40, 15), 0);
  // From -5 to 30 with both ends is 36 pixels, none cut although the viewport is only 11 wide.
  EXPECT_EQ(PixelsSet(), 36);
  ClearDevice();
  SetViewPort(620, 470, MaxX, MaxY, false);
  SetLineStyle(LineStyle::Solid, 0, LineThickness::Thick);
  Line(0, 9, 100, 9);  // the screen's last row; the thick line's lower row is off the screen
  EXPECT_EQ(PixelsOutside(620, MaxY - 1, MaxX, MaxY), 0);
  // Columns 620 to 639 on the two rows that remain of three: 20 times 2.
  EXPECT_EQ(PixelsSet(), 40);
}

TEST_F(Clipping, ABadViewportChangesNothing) {
  SetViewPort(5, 5, 50, 50, true);
  // Each refused call breaks one rule: a negative edge, left beyond right, past the screen's right
  // edge, past its bottom. The settings must survive all four.
  const ViewPortSettings kept = GetViewSettings();
  EXPECT_FALSE(SetViewPort(-1, 0, 10, 10, true));
  EXPECT_FALSE(SetViewPort(10, 0, 9, 10, true));
  EXPECT_FALSE(SetViewPort(0, 0, MaxX + 1, 10, true));
  EXPECT_FALSE(SetViewPort(0, 0, 10, MaxY + 1, true));
  EXPECT_EQ(GetViewSettings(), kept);
}

TEST_F(Clipping, ClearViewPortClearsTheViewportOnlyAndHomesThePosition) {
  SetFillStyle(FillStyle::Solid, White);
  Bar(0, 0, 9, 4);
  SetViewPort(2, 1, 4, 3, false);  // cleared whether clipping is on or not
  // Moves away from the origin first, so that the homing below can be seen.
  MoveTo(7, 7);
  ClearViewPort();
  EXPECT_EQ(GetX(), 0);
  EXPECT_EQ(GetY(), 0);
  ExpectWindow(0, 0, {"##########", "##...#####", "##...#####", "##...#####", "##########"});
}

struct FarCase {
  const char* Name;
  std::function<void()> Draw;
  int Expected;  // pixels inside the viewport (100, 100)-(200, 200); -1 some
};

// Passes the extremes of a 32-bit coordinate, where a difference or sum of two ends no longer fits
// in 32 bits. The viewport is 101 by 101 pixels, so a thin line right across it sets 101 pixels
// and a full cover sets 101 * 101.
TEST_F(Clipping, CoordinatesFarOutsideNeverWrapOrReachOutside) {
  const int32_t lo = INT32_MIN, hi = INT32_MAX;
  const FarCase cases[] = {
      {"line corner to corner", [=] { Line(lo, lo, hi, hi); }, 101},
      {"line far left to far right", [=] { Line(lo, 50, hi, 50); }, 101},
      {"thick steep line",
       [=] {
         SetLineStyle(LineStyle::Solid, 0, LineThickness::Thick);
         // Practically vertical inside the viewport: three pixels on each of 101 rows make 303.
         Line(50, lo, 51, hi);
       },
       303},
      {"line entirely beyond", [=] { Line(hi - 10, hi - 10, hi, hi); }, 0},
      {"rectangle round everything", [=] { Rectangle(lo, lo, hi, hi); }, 0},
      {"line to from the far corner",
       [=] {
         MoveTo(hi, hi);
         LineTo(lo, lo);
       },
       101},
      {"bar over everything", [=] { Bar(lo, lo, hi, hi); }, 101 * 101},
      {"bar 3D of huge depth", [=] { Bar3D(hi - 1, 0, hi, 10, hi, true); }, 0},
      {"ellipse larger than the screen", [=] { FillEllipse(0, 0, hi, hi); }, 101 * 101},
      {"ellipse far off", [=] { FillEllipse(lo, 0, 5, 5); }, 0},
      {"ellipse of extreme radii reaching in", [=] { FillEllipse(lo + 50, 50, hi, 20); }, -1},
      {"pixel far off", [=] { PutPixel(hi, lo, White); }, 0},
      {"text far right", [=] { OutTextXY(hi, 0, "ABC"); }, 0},
      {"text right-aligned at the far left",
       [=] {
         SetTextJustify(HorizontalJustify::Right, VerticalJustify::Bottom);
         OutTextXY(lo, lo, "ABC");
       },
       0},
      {"small font far off",
       [=] {
         SetTextStyle(TextFont::Small, 10);
         OutTextXY(lo + 5, hi - 5, "ABC");
       },
       0},
      {"image far off",
       [=] {
         std::vector<uint8_t> image(ImageSize(0, 0, 9, 9), 0);
         GetImage(0, 0, 9, 9, image);
         image.assign(image.size(), 15);
         // The assign above also overwrote the header, so width 10 and height 10 are written
         // again, low byte first. With a broken header the image would be refused and the case
         // would prove nothing about clipping.
         image[0] = 10, image[1] = 0, image[2] = 10, image[3] = 0;
         PutImage(hi - 3, lo, image, PutOperation::Copy);
       },
       0},
  };
  for (const FarCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Cases change the line style, text style and position, so each one starts from a reset
    // kernel.
    InitGraph();
    SetViewPort(100, 100, 200, 200, true);
    SetFillStyle(FillStyle::Solid, White);
    c.Draw();
    EXPECT_EQ(PixelsOutside(100, 100, 200, 200), 0);
    // A negative count asks only that something was drawn, for a shape whose exact pixels are not
    // fixed here.
    if (c.Expected >= 0)
      EXPECT_EQ(PixelsSet(), c.Expected);
    else
      EXPECT_GT(PixelsSet(), 0);
  }
}

}  // namespace

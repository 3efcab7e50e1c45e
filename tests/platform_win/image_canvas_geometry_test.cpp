// Which pixels the image canvas's figures cover: lines without their end pixel, rectangles and
// ellipses without their right and bottom edge, round wide pens, styled lines, far-off figures.
#include <gtest/gtest.h>

#include <climits>

#include "tests/platform_win/frame_text.h"

namespace {

// Gives outline and filling different letters in the expected rows: '#' for what the pen covers,
// 'r' for what the brush covers. The '.' rows rely on a new canvas being white, since nothing is
// painted here.
ImageCanvas BlackPenOnWhite(int width, int height) {
  ImageCanvas canvas(width, height);
  canvas.Pen = {Black, 1, CanvasPenStyle::Solid, CanvasPenMode::Copy};
  canvas.Brush = {Red, CanvasBrushStyle::Solid};
  return canvas;
}

struct LineCase {
  const char* Name;
  int X0, Y0, X1, Y1;
  std::vector<std::string> Rows;  // window from (0, 0)
};

TEST(ImageCanvasGeometry, LinesCoverTheirStartAndLeaveOutTheirEnd) {
  // In the shallow case the line falls half a row per column: x = 1 gives 0.5 and rounds to row 1,
  // x = 2 gives row 1, x = 3 gives 1.5 and rounds to row 2, and the end at x = 4 is left out.
  const LineCase cases[] = {
      {"rightwards", 1, 1, 5, 1, {"......", ".####.", "......"}},
      {"leftwards", 5, 1, 1, 1, {"......", "..####", "......"}},
      {"downwards", 1, 0, 1, 3, {".#....", ".#....", ".#....", "......"}},
      {"upwards", 1, 3, 1, 0, {"......", ".#....", ".#....", ".#...."}},
      {"diagonal", 0, 0, 3, 3, {"#.....", ".#....", "..#...", "......"}},
      {"shallow, the half step rounds on", 0, 0, 4, 2, {"#.....", ".##...", "...#..", "......"}},
      {"a point draws nothing", 2, 2, 2, 2, {"......", "......", "......", "......"}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ImageCanvas canvas = BlackPenOnWhite(6, 4);
    canvas.MoveTo(c.X0, c.Y0);
    canvas.LineTo(c.X1, c.Y1);
    ExpectFrame(canvas, 0, 0, c.Rows);
    // The pen rests on the end point although that pixel was not drawn, so a following LineTo
    // starts there and fills it in.
    EXPECT_EQ(canvas.PenPos, (CanvasPoint{c.X1, c.Y1}));
  }
}

TEST(ImageCanvasGeometry, JoinedLinesInXorModeLeaveNoHoleAtTheCorners) {
  // Each line leaves its end to the next one, so every corner is combined exactly once.
  ImageCanvas canvas = BlackPenOnWhite(7, 6);
  canvas.Pen.Mode = CanvasPenMode::Xor;
  canvas.Pen.Color = White;  // white xor white = black
  canvas.MoveTo(1, 1);
  canvas.LineTo(5, 1);
  canvas.LineTo(5, 4);
  canvas.LineTo(1, 4);
  // This line ends on (1, 1), which the first line already drew. Were the end included, the second
  // xor would turn that corner white again.
  canvas.LineTo(1, 1);
  const CanvasPoint square[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}, {1, 1}};
  ImageCanvas polyline = BlackPenOnWhite(7, 6);
  polyline.Pen = canvas.Pen;
  polyline.Polyline(square);
  // One expected picture serves both canvases, so Polyline has to treat its corners exactly as a
  // chain of LineTo calls does.
  for (const ImageCanvas* c : {&canvas, &polyline})
    ExpectFrame(*c, 0, 0, {".......", ".#####.", ".#...#.", ".#...#.", ".#####.", "......."});
}

TEST(ImageCanvasGeometry, RectanglesAndEllipsesLeaveOutTheRightAndBottomEdge) {
  struct ShapeCase {
    const char* Name;
    bool Ellipse;
    CanvasRect Box;
    std::vector<std::string> Rows;
  };
  // The box {1, 1, 6, 5} covers columns 1 to 5 and rows 1 to 4, so the filling inside the outline
  // is three by two pixels.
  const std::vector<std::string> rectangle = {"........", ".#####..", ".#rrr#..", ".#rrr#..", ".#####..", "........"};
  const std::vector<std::string> circle = {"........", "..####..", ".#rrrr#.", ".#rrrr#.",
                                           ".#rrrr#.", ".#rrrr#.", "..####..", "........"};
  const ShapeCase cases[] = {
      {"rectangle", false, {1, 1, 6, 5}, rectangle},
      {"rectangle with its corners swapped", false, {6, 5, 1, 1}, rectangle},
      {"rectangle one pixel high is all outline", false, {1, 1, 6, 2}, {"........", ".#####..", "........"}},
      {"empty rectangle", false, {1, 1, 1, 5}, {"........", "........"}},
      {"ellipse", true, {1, 1, 7, 7}, circle},
      {"ellipse with its corners swapped", true, {7, 1, 1, 7}, circle},
      {"smallest settlement ring",
       true,
       {2, 2, 6, 6},
       {"........", "........", "...##...", "..#rr#..", "..#rr#..", "...##...", "........"}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ImageCanvas canvas = BlackPenOnWhite(8, 8);
    if (c.Ellipse)
      canvas.Ellipse(c.Box);
    else
      canvas.Rectangle(c.Box);
    // Just as many rows are compared as the case lists: the empty rectangle checks rows 0 and 1 of
    // the eight.
    ExpectFrame(canvas, 0, 0, c.Rows);
  }
}

TEST(ImageCanvasGeometry, ClearPensAndBrushesLeaveTheirPartOut) {
  ImageCanvas canvas = BlackPenOnWhite(8, 6);
  canvas.Brush.Style = CanvasBrushStyle::Clear;
  canvas.Rectangle(1, 1, 6, 5);
  canvas.Pen.Style = CanvasPenStyle::Clear;
  canvas.Brush.Style = CanvasBrushStyle::Solid;
  // With an outline this box would cover columns 2 to 4 and rows 2 to 3. With the clear pen, the
  // filling reaches columns 2 and 3 of row 2 alone.
  canvas.Rectangle(2, 2, 5, 4);  // without an outline the filling stops one short
  canvas.MoveTo(0, 5);
  canvas.LineTo(8, 5);  // a clear pen draws no line
  ExpectFrame(canvas, 0, 0, {"........", ".#####..", ".#rr.#..", ".#...#..", ".#####..", "........"});
  canvas.Brush.Style = CanvasBrushStyle::Clear;
  canvas.FillRect({0, 0, 8, 6});
  // The outline in row 1 is still there, so FillRect with a clear brush has painted nothing, not
  // even white.
  ExpectFrame(canvas, 0, 0, {"........", ".#####.."});
}

TEST(ImageCanvasGeometry, WidePensAreRoundAndCoverBothEnds) {
  ImageCanvas line = BlackPenOnWhite(10, 5);
  line.Pen.Width = 3;
  line.MoveTo(2, 2);
  line.LineTo(6, 2);
  // The pen reaches one pixel to each side of the line from (2, 2) to (6, 2), so columns 1 to 7
  // are black. The end point is covered here, unlike with a pen one pixel wide.
  ExpectFrame(line, 0, 0, {"..........", ".#######..", ".#######..", ".#######..", ".........."});

  ImageCanvas dot = BlackPenOnWhite(7, 7);
  dot.Pen.Width = 5;
  dot.MoveTo(3, 3);
  // A line back to its own start draws nothing with a thin pen, but a wide pen leaves its round
  // tip, five pixels across with the corners missing.
  dot.LineTo(3, 3);
  ExpectFrame(dot, 0, 0, {".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..", "......."});
}

TEST(ImageCanvasGeometry, StyledLinesRunTheirPatternOnUntilTheNextMoveTo) {
  ImageCanvas canvas = BlackPenOnWhite(12, 5);
  canvas.Pen.Style = CanvasPenStyle::Dot;  // three on, three off
  canvas.MoveTo(0, 0);
  canvas.LineTo(4, 0);
  // The first line used four pixels of the pattern, three on and one off. This one therefore
  // begins with the two remaining off pixels at columns 4 and 5; a restarted pattern would show
  // black there.
  canvas.LineTo(12, 0);  // goes on from the fifth pixel of the pattern
  canvas.MoveTo(0, 1);
  canvas.LineTo(12, 1);
  // Up to here the brush is solid, so the gaps of the dotted lines come out in its red. Row 2
  // shows the white picture instead.
  canvas.Brush.Style = CanvasBrushStyle::Clear;  // gaps keep what lies beneath
  canvas.MoveTo(0, 2);
  canvas.LineTo(12, 2);
  canvas.Pen.Width = 2;  // wide pens are solid whatever their style; this one covers rows 3 and 4
  canvas.MoveTo(0, 4);
  canvas.LineTo(10, 4);
  ExpectFrame(canvas, 0, 0, {"###rrr###rrr", "###rrr###rrr", "###...###...", "###########.", "###########."});
}

TEST(ImageCanvasGeometry, FarOffFiguresDrawTheirVisiblePartOnly) {
  ImageCanvas canvas = BlackPenOnWhite(6, 6);
  // The ends lie 4000000000 apart, more than a 32-bit int holds, so a length taken as a plain int
  // difference would overflow.
  canvas.MoveTo(-2000000000, 0);
  canvas.LineTo(2000000000, 0);
  canvas.MoveTo(INT_MIN, INT_MIN);
  // Start and end lie on the line y = x, so the visible part must run exactly through (1, 1) and
  // (2, 2); row 0 is already black.
  canvas.LineTo(INT_MAX, INT_MAX);
  canvas.Pen.Width = 3;
  canvas.MoveTo(INT_MAX, 4);
  canvas.LineTo(INT_MIN, 4);
  ExpectFrame(canvas, 0, 0, {"######", ".#....", "..#...", "######", "######", "######"});

  ImageCanvas shapes = BlackPenOnWhite(4, 2);
  // The outline falls far outside the four by two pixels, which leaves just the filling to be
  // seen.
  shapes.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  ExpectFrame(shapes, 0, 0, {"rrrr", "rrrr"});
  shapes.Brush.Color = Green;
  shapes.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  shapes.Pen.Width = 7;
  // Swapped corners and a wide pen must not bring the outline into view: the picture stays as
  // green as the ellipse before left it.
  shapes.Ellipse(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
  ExpectFrame(shapes, 0, 0, {"gggg", "gggg"});
}

TEST(ImageCanvasGeometry, PensBeyondTheWidestDrawAtTheWidest) {
  // A damaged setting costs no more than the widest pen and overflows no width arithmetic.
  auto draw = [](int width) {
    ImageCanvas canvas = BlackPenOnWhite(160, 160);
    canvas.Pen.Width = width;
    canvas.MoveTo(20, 30);
    canvas.LineTo(140, 40);
    canvas.Pen.Mode = CanvasPenMode::Xor;  // figures gathered in a mask first
    const CanvasPoint zigzag[] = {{10, 150}, {80, 90}, {150, 150}};
    canvas.Polyline(zigzag);
    canvas.Rectangle(40, 60, 120, 100);
    canvas.Ellipse(60, 20, 100, 140);
    return canvas.Image();
  };
  const QImage widest = draw(MaxDrawnPenWidth);
  // Proves that the width still matters at the limit. If the drawing ignored it, the comparisons
  // below would pass without testing anything.
  ASSERT_FALSE(widest == draw(MaxDrawnPenWidth - 1));
  for (int width : {MaxDrawnPenWidth + 1, 1000, INT_MAX}) EXPECT_TRUE(draw(width) == widest) << width;
  const QImage thinnest = draw(1);
  // Zero and negative widths count as a width of one, down to INT_MIN, whose negation does not fit
  // in an int.
  for (int width : {0, -5, INT_MIN}) EXPECT_TRUE(draw(width) == thinnest) << width;
}

}  // namespace

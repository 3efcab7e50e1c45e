// The pen modes as operations on the picture's pixels: known results, and XOR figures that a
// second drawing takes away again, as the rubber band and the ruler rely on.
#include <gtest/gtest.h>

#include "tests/platform_win/frame_text.h"

namespace {

// A picture where every pixel differs from its neighbours, so a wrongly combined pixel shows.
ImageCanvas BusyPicture() {
  ImageCanvas canvas(40, 30);
  // A step right adds 0x070B0D and a step down 0x1D0305, so pixel (1, 1) is 0x240E12. The sums
  // outgrow 24 bits towards the right edge, and the mask cuts them back to a colour.
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      canvas.SetPixel(x, y, (uint32_t(x) * 0x070B0D + uint32_t(y) * 0x1D0305) & 0xFFFFFF);
  return canvas;
}

// What the map's rubber band, ruler and overview rectangle draw, plus the other figures.
void DrawFigures(Canvas& canvas, int penWidth, CanvasPenStyle style) {
  // Only width and style are set here. Mode, colour and brush stay as the caller chose them, and
  // the new width and style remain on the canvas afterwards.
  canvas.Pen.Width = penWidth;
  canvas.Pen.Style = style;
  // The diagonals and the ellipse cross this rectangle, so some pixels are combined several times
  // in one pass. Xor still undoes them, because a second pass repeats each combination.
  canvas.Rectangle(3, 3, 30, 22);
  canvas.MoveTo(3, 3);
  canvas.LineTo(30, 22);
  canvas.MoveTo(3, 22);
  canvas.LineTo(30, 3);
  const CanvasPoint bend[] = {{5, 25}, {20, 27}, {36, 10}, {38, 28}};
  canvas.Polyline(bend);
  canvas.Ellipse(10, 5, 25, 18);
}

// Expected values follow bit by bit: for xor, 0x10 ^ 0xFF = 0xEF in the line's lowest byte and
// 0x20 ^ 0xFF = 0xDF in the interior's middle byte.
struct ModeCase {
  const char* Name;
  CanvasPenMode Mode;
  uint32_t Line;      // pen 0x0000FF over 0x302010
  uint32_t Interior;  // brush 0x00FF00 over 0x302010
};

TEST(ImageCanvasModes, PenModesCombineThePenWithThePicture) {
  const ModeCase cases[] = {
      {"copy", CanvasPenMode::Copy, 0x0000FF, 0x00FF00},
      {"xor", CanvasPenMode::Xor, 0x3020EF, 0x30DF10},
      {"not-xor: the complement of xor", CanvasPenMode::NotXor, 0xCFDF10, 0xCF20EF},
      {"merge: or", CanvasPenMode::Merge, 0x3020FF, 0x30FF10},
  };
  for (const ModeCase& c : cases) {
    for (int width : {1, 3}) {
      SCOPED_TRACE(std::string(c.Name) + " width " + std::to_string(width));
      ImageCanvas canvas(12, 12);
      canvas.Brush = {0x302010, CanvasBrushStyle::Solid};
      canvas.FillRect(canvas.ClipRect());
      canvas.Pen = {0x0000FF, width, CanvasPenStyle::Solid, c.Mode};
      canvas.Brush.Color = 0x00FF00;
      canvas.MoveTo(1, 1);
      canvas.LineTo(10, 1);
      // Even at width 3 the figures keep apart: the line covers rows 0 to 2 and the upper edge
      // rows 3 to 5. Each sampled pixel is thus combined once, and (6, 7) lies clear of the
      // outline.
      canvas.Rectangle(1, 4, 11, 11);
      EXPECT_EQ(canvas.GetPixel(5, 1), c.Line);
      EXPECT_EQ(canvas.GetPixel(4, 4), c.Line);  // the outline
      EXPECT_EQ(canvas.GetPixel(6, 7), c.Interior);
    }
  }
}

TEST(ImageCanvasModes, FillingAndPixelsAlwaysCopy) {
  ImageCanvas canvas(12, 4);
  canvas.Brush = {0x302010, CanvasBrushStyle::Solid};
  canvas.FillRect(canvas.ClipRect());
  canvas.Pen.Mode = CanvasPenMode::Xor;
  canvas.Brush.Color = 0x00FF00;
  // If the xor mode applied here, this corner would become 0x30DF10 and the single pixel below
  // 0x3020EF.
  canvas.FillRect({0, 0, 2, 2});
  canvas.SetPixel(5, 0, 0x0000FF);
  EXPECT_EQ(canvas.GetPixel(1, 1), 0x00FF00u);
  EXPECT_EQ(canvas.GetPixel(5, 0), 0x0000FFu);
}

TEST(ImageCanvasModes, DrawingTwiceInXorOrNotXorRestoresThePicture) {
  for (CanvasPenMode mode : {CanvasPenMode::Xor, CanvasPenMode::NotXor}) {
    for (auto [width, style] : {std::pair{1, CanvasPenStyle::Dot}, std::pair{1, CanvasPenStyle::Solid},
                                std::pair{4, CanvasPenStyle::Solid}}) {
      for (CanvasBrushStyle brush : {CanvasBrushStyle::Solid, CanvasBrushStyle::Clear}) {
        SCOPED_TRACE("mode " + std::to_string(int(mode)) + " width " + std::to_string(width) + " style " +
                     std::to_string(int(style)) + " brush " + std::to_string(int(brush)));
        ImageCanvas canvas = BusyPicture();
        // A deep copy is needed, since the drawing that follows changes the canvas's own picture.
        const QImage before = canvas.Image().copy();
        // Colour and mode are what count here; DrawFigures sets width and style itself.
        canvas.Pen = {0x0000FF, 1, CanvasPenStyle::Solid, mode};
        canvas.Brush = {0x123456, brush};
        DrawFigures(canvas, width, style);
        // Without this check, figures that drew nothing at all would pass as restored.
        EXPECT_NE(canvas.Image(), before);
        DrawFigures(canvas, width, style);
        EXPECT_EQ(canvas.Image(), before);
        // The file name holds the test's name but not the combination, so a later failure
        // overwrites the picture of an earlier one.
        if (canvas.Image() != before) canvas.Image().save(QString::fromStdString(PngNameForTest()));
      }
    }
  }
}

TEST(ImageCanvasModes, AWidePolylineCombinesEachPixelOnce) {
  // A wide figure's overlapping tips must not cancel out where the lines meet.
  ImageCanvas canvas(12, 10);
  canvas.Pen = {White, 3, CanvasPenStyle::Solid, CanvasPenMode::Xor};
  const CanvasPoint corner[] = {{2, 2}, {8, 2}, {8, 7}};
  // Both segments cover columns 7 to 9 of rows 1 to 3 around the corner (8, 2). Combined one after
  // the other, they would turn that square white again.
  canvas.Polyline(corner);
  ExpectFrame(canvas, 0, 0,
              {"............", ".#########..", ".#########..", ".#########..", ".......###..", ".......###..",
               ".......###..", ".......###..", ".......###..", "............"});
}

// Or-ing the same bits in again changes nothing, so a second pass has no effect, whereas in xor
// mode it would remove the figures.
TEST(ImageCanvasModes, MergingTwiceIsMergingOnce) {
  ImageCanvas once = BusyPicture(), twice = BusyPicture();
  for (ImageCanvas* canvas : {&once, &twice}) canvas->Pen = {0x0000FF, 1, CanvasPenStyle::Solid, CanvasPenMode::Merge};
  DrawFigures(once, 3, CanvasPenStyle::Solid);
  DrawFigures(twice, 3, CanvasPenStyle::Solid);
  DrawFigures(twice, 3, CanvasPenStyle::Solid);
  EXPECT_EQ(once.Image(), twice.Image());
}

}  // namespace

// Text on the image canvas: placed by the top of its cell, opaque on a solid brush and
// transparent on a clear one, in the font's colour without antialiasing; its measures.
#include <gtest/gtest.h>

#include "platform/win/canvas_font.h"
#include "tests/platform_win/frame_text.h"

namespace {

struct Ink {
  int Left = INT_MAX, Top = INT_MAX, Right = -1, Bottom = -1, Count = 0;
};

Ink InkOf(const ImageCanvas& canvas, uint32_t color) {
  Ink ink;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      if (canvas.GetPixel(x, y) == color) {
        ink.Left = std::min(ink.Left, x), ink.Top = std::min(ink.Top, y);
        ink.Right = std::max(ink.Right, x), ink.Bottom = std::max(ink.Bottom, y);
        ++ink.Count;
      }
  return ink;
}

ImageCanvas GreenCanvas() {
  ImageCanvas canvas(80, 40);
  canvas.Brush = {Green, CanvasBrushStyle::Solid};
  canvas.FillRect(canvas.ClipRect());
  canvas.Font = {"Arial", 10, false, false, false, false, Blue};
  return canvas;
}

const char* const Sample = "\xC9gy \xE8\xED\xF5";  // "Égy číő" in code page 1250

TEST(ImageCanvasText, OpaqueTextFillsItsCellWithTheBrushAndTransparentTextLeavesTheBackground) {
  ImageCanvas opaque = GreenCanvas(), transparent = GreenCanvas();
  opaque.Brush.Color = Red;
  transparent.Brush.Style = CanvasBrushStyle::Clear;
  for (ImageCanvas* canvas : {&opaque, &transparent}) canvas->TextOut(10, 12, Sample);

  const int w = opaque.TextWidth(Sample), h = opaque.TextHeight(Sample);
  const Ink cell = InkOf(opaque, Red);
  EXPECT_EQ(cell.Left, 10);
  EXPECT_EQ(cell.Top, 12);
  EXPECT_EQ(cell.Right, 10 + w - 1);
  EXPECT_EQ(cell.Bottom, 12 + h - 1);
  EXPECT_EQ(InkOf(transparent, Red).Count, 0);

  // The same glyph pixels in both, in the font's colour only: no blended edge pixels.
  const Ink glyphs = InkOf(opaque, Blue);
  EXPECT_GT(glyphs.Count, 20);
  EXPECT_EQ(InkOf(transparent, Blue).Count, glyphs.Count);
  int others = 0;
  for (int y = 0; y < opaque.Height(); ++y)
    for (int x = 0; x < opaque.Width(); ++x) {
      const uint32_t p = opaque.GetPixel(x, y), q = transparent.GetPixel(x, y);
      if (p != Red && p != Green && p != Blue) ++others;
      if ((p == Blue) != (q == Blue)) ++others;
      if (q != Green && q != Blue) ++others;
    }
  EXPECT_EQ(others, 0);
  if (others != 0) opaque.Image().save(QString::fromStdString(PngNameForTest()));
}

TEST(ImageCanvasText, TextIsPlacedByTheTopOfItsCellAndMovesThePenPosition) {
  // Capitals without accents: an accent may reach a pixel above the cell, as fonts go.
  const char* const Sample = "Igy";
  ImageCanvas high = GreenCanvas(), low = GreenCanvas();
  high.Brush.Style = low.Brush.Style = CanvasBrushStyle::Clear;
  high.TextOut(4, 3, Sample);
  low.TextOut(4, 10, Sample);
  const Ink a = InkOf(high, Blue), b = InkOf(low, Blue);
  EXPECT_EQ(b.Top - a.Top, 7);
  EXPECT_EQ(b.Left, a.Left);
  EXPECT_GE(a.Top, 3);
  EXPECT_LE(a.Bottom, 3 + high.TextHeight(Sample) - 1);
  EXPECT_LE(a.Right, 4 + high.TextWidth(Sample));
  EXPECT_EQ(high.PenPos, (CanvasPoint{4 + high.TextWidth(Sample), 3}));
}

TEST(ImageCanvasText, MeasuresFollowTextSizeAndPixelsPerInch) {
  ImageCanvas screen(10, 10, 96), large(10, 10, 120);
  screen.Font.Name = large.Font.Name = "Arial";
  EXPECT_EQ(screen.TextWidth(""), 0);
  EXPECT_GT(screen.TextWidth("WW"), screen.TextWidth("W"));
  EXPECT_GT(large.TextHeight("I"), screen.TextHeight("I"));
  const int tenPoints = screen.TextHeight("I");
  EXPECT_EQ(FontPixelHeight(10, 96), 13);

  screen.Font.Size = 20;
  EXPECT_GT(screen.TextHeight("I"), tenPoints);
  screen.Font.Size = 0;  // the printed map's labels can come to size 0: the default height
  EXPECT_EQ(screen.TextHeight("I"), tenPoints);
  screen.Font.Size = -10;
  EXPECT_EQ(screen.TextHeight("I"), tenPoints);
  screen.Font.Size = 2000000000;  // a corrupt setting
  EXPECT_LE(screen.TextHeight("I"), 2 * MaxFontPixelHeight);
  screen.TextOut(0, 0, "x");
}

TEST(ImageCanvasText, TextFarOutsideThePictureDrawsNothing) {
  ImageCanvas canvas = GreenCanvas();
  const QImage before = canvas.Image().copy();
  canvas.TextOut(INT_MAX - 3, INT_MAX - 3, Sample);
  canvas.TextOut(INT_MIN, INT_MIN, Sample);
  canvas.TextOut(-500, 5, Sample);
  EXPECT_EQ(canvas.Image(), before);
  EXPECT_EQ(canvas.PenPos.Y, 5);
}

}  // namespace

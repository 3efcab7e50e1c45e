#include "mapview/flag_drawing.h"

#include "engine/flag_shape.h"

namespace {

// One pixel column from row bottom upwards, `pixels` high, in the pen's colour.
void Column(Canvas& canvas, int x, int bottom, int pixels) {
  canvas.MoveTo(x, bottom);
  canvas.LineTo(x, bottom - pixels);  // the end pixel is left out
}

}  // namespace

void DrawFlag(Canvas& canvas, int x, int y, uint32_t backgroundColor, uint32_t lowerColor, uint32_t upperColor) {
  canvas.Pen.Mode = CanvasPenMode::Copy;
  canvas.Pen.Style = CanvasPenStyle::Solid;
  canvas.Pen.Width = 1;
  canvas.Pen.Color = ~backgroundColor & 0x00FFFFFFu;  // 255 minus each of red, green and blue
  Column(canvas, x - 1, y, 13);
  Column(canvas, x, y, 13);
  for (int i = 1; i <= 9; ++i) {
    const int base = y - FlagClothBase[i - 1];
    canvas.Pen.Color = upperColor & 0x00FFFFFFu;
    Column(canvas, x + i, base, 8);
    canvas.Pen.Color = lowerColor & 0x00FFFFFFu;
    Column(canvas, x + i, base, FlagLowerHeight[i - 1]);
  }
}

void CopyNonBlackPixels(int w, int h, Canvas& dest, const Canvas& source) {
  for (int x = 0; x <= w - 2; ++x)
    for (int y = 0; y <= h - 2; ++y) {
      const uint32_t color = source.GetPixel(x, y);
      if (color != 0 && color != NoPixelColor) dest.SetPixel(x, y, color);
    }
}

/*
 * Implements the drawing calls over one shared GraphicsKernel. Setters store colours, styles and
 * the viewport there; drawing calls read them, turn viewport-relative coordinates into absolute
 * ones and hand these to the raster functions. State carries over from call to call until
 * InitGraph resets it.
 */
#include <algorithm>
#include <utility>

#include "platform/dos/graphics_kernel.h"

namespace {

// Turns a style into the 16 bits that line drawing uses: 0xCCCC is 1100 repeated, two pixels drawn
// and two skipped. The last return covers a value outside the enumeration.
uint16_t StylePattern(LineStyle style, uint16_t userPattern) {
  switch (style) {
    case LineStyle::Solid: return 0xFFFF;
    case LineStyle::Dotted: return 0xCCCC;
    case LineStyle::Center: return 0xFC78;
    case LineStyle::Dashed: return 0xF8F8;
    case LineStyle::UserBit: return userPattern;
  }
  return 0xFFFF;
}

}  // namespace

// Built on the first call, so it is ready whichever file asks first.
GraphicsKernel& Kernel() {
  static GraphicsKernel kernel;
  return kernel;
}

// Assigns into the existing object, so references from Kernel() and Screen() stay valid and see
// the reset state.
void InitGraph() { Kernel() = GraphicsKernel(); }
const Framebuffer& Screen() { return Kernel().Screen; }

bool SetViewPort(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool clip) {
  if (x1 < 0 || y1 < 0 || x1 > x2 || y1 > y2 || x2 > MaxX || y2 > MaxY) return false;
  GraphicsKernel& k = Kernel();
  k.View = {x1, y1, x2, y2, clip};
  k.CurrentX = k.CurrentY = 0;
  return true;
}

ViewPortSettings GetViewSettings() { return Kernel().View; }

void ClearViewPort() {
  GraphicsKernel& k = Kernel();
  RasterBar(k.Screen, {k.View.X1, k.View.Y1, k.View.X2, k.View.Y2}, k.View.X1, k.View.Y1, k.View.X2, k.View.Y2, 0);
  k.CurrentX = k.CurrentY = 0;
}

void ClearDevice() {
  GraphicsKernel& k = Kernel();
  k.Screen.Fill(0);
  k.CurrentX = k.CurrentY = 0;
}

void SetColor(int colour) { Kernel().Colour = colour & 15; }
uint8_t GetColor() { return Kernel().Colour; }
void SetBkColor(int colour) { Kernel().Background = colour & 15; }
uint8_t GetBkColor() { return Kernel().Background; }
void SetFillStyle(FillStyle style, int colour) { Kernel().Fill = {style, static_cast<uint8_t>(colour & 15)}; }
FillSettings GetFillSettings() { return Kernel().Fill; }
void SetLineStyle(LineStyle style, uint16_t pattern, LineThickness thickness) {
  Kernel().Line = {style, StylePattern(style, pattern), thickness};
}
LineSettings GetLineSettings() { return Kernel().Line; }

void MoveTo(int32_t x, int32_t y) {
  Kernel().CurrentX = x;
  Kernel().CurrentY = y;
}

void LineTo(int32_t x, int32_t y) {
  GraphicsKernel& k = Kernel();
  // Must come before MoveTo, which overwrites the starting point.
  k.DrawLine(k.CurrentX, k.CurrentY, x, y);
  MoveTo(x, y);
}

int32_t GetX() { return Kernel().CurrentX; }
int32_t GetY() { return Kernel().CurrentY; }

void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { Kernel().DrawLine(x1, y1, x2, y2); }

void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  GraphicsKernel& k = Kernel();
  k.DrawLine(x1, y1, x2, y1);
  k.DrawLine(x2, y1, x2, y2);
  k.DrawLine(x2, y2, x1, y2);
  k.DrawLine(x1, y2, x1, y1);
}

void Bar(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  GraphicsKernel& k = Kernel();
  RasterBar(k.Screen, k.Clip(), k.AbsoluteX(x1), k.AbsoluteY(y1), k.AbsoluteX(x2), k.AbsoluteY(y2), k.FillColour());
}

void Bar3D(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t depth, bool top) {
  // Sorted so that the depth lines start from the true right and top edges. Corners (50, 40) and
  // (10, 20) with depth 5 put the right face through (50, 20), (55, 15), (55, 35) and (50, 40).
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  Bar(x1, y1, x2, y2);
  Rectangle(x1, y1, x2, y2);
  if (depth <= 0) return;
  GraphicsKernel& k = Kernel();
  // Widened so that adding the depth to a coordinate cannot overflow 32 bits.
  const int64_t d = depth;
  if (top) {
    k.DrawLine(x1, y1, x1 + d, y1 - d);
    k.DrawLine(x1 + d, y1 - d, x2 + d, y1 - d);
  }
  k.DrawLine(x2, y1, x2 + d, y1 - d);
  k.DrawLine(x2 + d, y1 - d, x2 + d, y2 - d);
  k.DrawLine(x2, y2, x2 + d, y2 - d);
}

void FillEllipse(int32_t x, int32_t y, int32_t xRadius, int32_t yRadius) {
  GraphicsKernel& k = Kernel();
  RasterFilledEllipse(k.Screen, k.Clip(), k.AbsoluteX(x), k.AbsoluteY(y), xRadius, yRadius, k.Colour, k.FillColour());
}

void PutPixel(int32_t x, int32_t y, int colour) {
  GraphicsKernel& k = Kernel();
  const int64_t ax = k.AbsoluteX(x), ay = k.AbsoluteY(y);
  // Screen.Set checks only the screen's edges, so the viewport has to be tested here.
  if (OnScreen(k.Clip()).Contains(ax, ay)) k.Screen.Set(ax, ay, colour & 15);
}

uint8_t GetPixel(int32_t x, int32_t y) {
  const GraphicsKernel& k = Kernel();
  // Reading ignores the viewport's clipping: with its corner at (100, 50), GetPixel(-1, 0) reads
  // the screen pixel (99, 50).
  return k.Screen.At(k.AbsoluteX(x), k.AbsoluteY(y));
}

#pragma once
// The state behind graphics.h's free functions, one instance for the run, shared by the files
// that implement them.
#include <cstdint>

#include "platform/dos/graphics.h"
#include "platform/dos/palette.h"
#include "platform/dos/raster.h"

struct GraphicsKernel {
  Framebuffer Screen;
  ViewPortSettings View{0, 0, MaxX, MaxY, true};
  uint8_t Colour = White;
  uint8_t Background = Black;
  LineSettings Line{LineStyle::Solid, 0xFFFF, LineThickness::Normal};
  FillSettings Fill{FillStyle::Solid, White};
  TextSettings Text{TextFont::Default, 1, HorizontalJustify::Left, VerticalJustify::Top};
  int32_t CurrentX = 0, CurrentY = 0;  // viewport-relative

  // Absolute screen coordinates of a viewport-relative point.
  int64_t AbsoluteX(int64_t x) const { return View.X1 + x; }
  int64_t AbsoluteY(int64_t y) const { return View.Y1 + y; }
  // Where drawing may reach: the viewport when clipping is on, else the screen.
  ClipRect Clip() const {
    return View.Clip ? ClipRect{View.X1, View.Y1, View.X2, View.Y2} : ClipRect{0, 0, MaxX, MaxY};
  }
  uint8_t FillColour() const { return Fill.Style == FillStyle::Empty ? 0 : Fill.Colour; }
  // A line in the colour and line style between viewport-relative points.
  void DrawLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    RasterLine(Screen, Clip(), AbsoluteX(x1), AbsoluteY(y1), AbsoluteX(x2), AbsoluteY(y2), Colour, Line.Pattern,
               Line.Thickness == LineThickness::Thick);
  }
};

GraphicsKernel& Kernel();

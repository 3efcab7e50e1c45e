#pragma once
// The rubber band and the ruler while they are dragged: the band is the rectangle from its
// anchor to the mouse with both diagonals, the ruler one line; both in a dotted one-pixel pen in
// not-xor mode, so drawing a figure twice takes it away again. They are drawn over the screen's
// copy of the map picture, never into the picture itself.
#include <cstdint>

#include "platform/win/canvas.h"

enum class DragKind : uint8_t { None, Band, Ruler };

struct DragFigure {
  DragKind Kind = DragKind::None;
  CanvasPoint Anchor, Current;  // picture pixels
  uint32_t Color = 0x0000FF;    // 0x00BBGGRR; red

  bool operator==(const DragFigure&) const = default;

  // Draws the figure; the canvas's pen and brush are left as the figure set them.
  void Draw(Canvas& canvas) const;
  // Every pixel the figure can touch, right and bottom edge outside; empty for None.
  CanvasRect Bounds() const;
};

// The band's colour for a band from anchor to (x, y): yellow while either side is under 20
// pixels, red while either is under 50, teal from 50 in both directions. The sizes tell whether
// releasing the band does nothing, only re-centres, or also zooms.
uint32_t BandColor(CanvasPoint anchor, int x, int y);

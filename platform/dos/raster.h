#pragma once
// Rasterisation in absolute screen coordinates of 64 bits, clipped to a rectangle before any pixel
// is visited: a shape reaching far outside the screen costs no more than the part that shows, no
// coordinate arithmetic can overflow, and no pixel outside the clip rectangle is written.
#include <cstdint>

#include "platform/dos/framebuffer.h"

// Inclusive corners; empty when X1 > X2 or Y1 > Y2.
struct ClipRect {
  int64_t X1, Y1, X2, Y2;
  bool Empty() const { return X1 > X2 || Y1 > Y2; }
  bool Contains(int64_t x, int64_t y) const { return x >= X1 && x <= X2 && y >= Y1 && y <= Y2; }
};

// The clip rectangle intersected with the screen.
ClipRect OnScreen(const ClipRect& clip);

// The line from (x0, y0) to (x1, y1), both ends included. One pixel per step along the longer
// axis, the other coordinate rounded to the nearest pixel (halves towards larger values), so the
// pixels do not depend on which end comes first. The pattern gives one bit per step from
// (x0, y0), bit 15 first (0xFFFF is solid); a thick line has two more pixels across the shorter
// axis, one on each side.
void RasterLine(Framebuffer& screen, const ClipRect& clip, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
                uint8_t colour, uint16_t pattern, bool thick);

// Every pixel of the rectangle between the corners, both included, in either order.
void RasterBar(Framebuffer& screen, const ClipRect& clip, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
               uint8_t colour);

// The ellipse around (cx, cy) with the radii (of any sign; 0 gives a line): the pixels inside
// (x/(rx + 1/2))^2 + (y/(ry + 1/2))^2 <= 1. Those with a neighbour outside (left, right, above or
// below) form the outline; the rest are filled.
void RasterFilledEllipse(Framebuffer& screen, const ClipRect& clip, int64_t cx, int64_t cy, int64_t rx, int64_t ry,
                         uint8_t outlineColour, uint8_t fillColour);

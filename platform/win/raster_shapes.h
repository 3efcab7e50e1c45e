#pragma once
// Pixel geometry of the image canvas, free of any colour: which pixels a line, a round pen tip,
// an ellipse or a frame covers. All coordinates are pixels; pixel (x, y) is the unit square
// whose top-left corner is (x, y).
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/win/canvas_types.h"

// The pixels of a one-pixel line from (x0, y0) towards (x1, y1): indices 0 .. Length() - 1,
// index 0 at the start and the end point itself left out (Length() == 0 for a point). The line
// steps one pixel along its longer axis per index; the other coordinate is the exact one
// rounded, halves away from the start. Any int coordinates are fine (no overflow).
class LinePixels {
 public:
  LinePixels(int x0, int y0, int x1, int y1);
  int64_t Length() const { return length_; }
  CanvasPoint At(int64_t index) const;
  // The indices whose pixels can lie inside the box min .. max (inclusive) along the longer axis,
  // as [first, last); empty when first >= last. Lets long lines cost only their visible part.
  // withEnd admits index Length(), the end point, which wide pens cover.
  std::pair<int64_t, int64_t> IndicesWithin(int64_t minX, int64_t minY, int64_t maxX, int64_t maxY,
                                            bool withEnd = false) const;

 private:
  int64_t x0_, y0_, dx_, dy_;  // dx_, dy_: absolute
  int sx_, sy_;
  bool xMajor_;
  int64_t length_;
};

// Offsets of the pixels a round pen of this width covers around its centre pixel (width >= 2).
std::vector<CanvasPoint> PenTip(int width);

// The pixels of the ellipse inscribed in the box (right and bottom outside) on row y:
// [first, last), empty when first >= last. A pixel belongs when its centre lies inside.
std::pair<int, int> EllipseRow(const CanvasRect& box, int y);

// The rectangle with its corners put in order.
CanvasRect Normalized(const CanvasRect& rect);
// The rectangle grown by d pixels on every side (shrunk for a negative d).
CanvasRect Inflated(const CanvasRect& rect, int d);
CanvasRect Intersection(const CanvasRect& a, const CanvasRect& b);
bool IsEmpty(const CanvasRect& rect);

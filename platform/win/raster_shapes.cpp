/*
 * Works out pixel coverage with plain arithmetic and keeps no state beyond a line's fixed
 * geometry. A long line is meant to be walked by taking an index range from IndicesWithin and
 * passing each index to At, so no pixel list is built. Boxes exclude their right and bottom edges,
 * and one whose edges meet or cross is empty.
 */
#include "platform/win/raster_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Differences are taken in 64 bits because two ints can lie 4294967295 apart. xMajor_ and length_
// are computed from dx_ and dy_, so they must stay declared after them. A perfect diagonal counts
// as x-major.
LinePixels::LinePixels(int x0, int y0, int x1, int y1)
    : x0_(x0),
      y0_(y0),
      dx_(std::llabs(int64_t{x1} - x0)),
      dy_(std::llabs(int64_t{y1} - y0)),
      sx_(x1 >= x0 ? 1 : -1),
      sy_(y1 >= y0 ? 1 : -1),
      xMajor_(dx_ >= dy_),
      length_(std::max(dx_, dy_)) {}

CanvasPoint LinePixels::At(int64_t index) const {
  // The minor coordinate is floor((2 * index * minor + major) / (2 * major)): the exact value
  // rounded with halves going on. The product needs more than 64 bits for far-apart ends.
  const int64_t major = xMajor_ ? dx_ : dy_;
  const int64_t minor = xMajor_ ? dy_ : dx_;
  // A single point has no longer axis to divide by.
  if (major == 0) return {static_cast<int>(x0_), static_cast<int>(y0_)};
  // Within the picture's reach the sum fits 64 bits; far-off ends need the wide type.
  const bool small = index < (int64_t{1} << 30) && minor < (int64_t{1} << 30) && major < (int64_t{1} << 30);
  // Below 2^30 the product stays under 2^61. From (0, 0) to (5, 2), index 2 gives (8 + 5) / 10 =
  // 1, so the pixel is (2, 1). Steps count from the start and take their sign afterwards, so
  // halves round alike in both directions.
  const int64_t step = small ? (2 * index * minor + major) / (2 * major)
                             : static_cast<int64_t>((static_cast<__int128>(2) * index * minor + major) / (2 * major));
  const int64_t x = xMajor_ ? x0_ + sx_ * index : x0_ + sx_ * step;
  const int64_t y = xMajor_ ? y0_ + sy_ * step : y0_ + sy_ * index;
  return {static_cast<int>(x), static_cast<int>(y)};
}

std::pair<int64_t, int64_t> LinePixels::IndicesWithin(int64_t minX, int64_t minY, int64_t maxX, int64_t maxY,
                                                      bool withEnd) const {
  const int64_t origin = xMajor_ ? x0_ : y0_;
  const int64_t low = xMajor_ ? minX : minY;
  const int64_t high = xMajor_ ? maxX : maxY;
  const int direction = xMajor_ ? sx_ : sy_;
  // Indices grow away from the start, so a leftward line meets the box's high edge first: from x
  // 10 to 0 with box 2..5, the range is [5, 9), which is x 5 down to 2.
  int64_t first = direction > 0 ? low - origin : origin - high;
  int64_t last = (direction > 0 ? high - origin : origin - low) + 1;
  first = std::max<int64_t>(first, 0);
  last = std::min<int64_t>(last, withEnd ? length_ + 1 : length_);
  return {first, last};
}

std::vector<CanvasPoint> PenTip(int width) {
  // Odd widths centre on the pixel; even widths reach one pixel further up and left.
  std::vector<CanvasPoint> tip;
  const int low = -(width / 2);
  const int high = (width - 1) / 2;
  const double centre = (low + high) / 2.0;
  const double radius = width / 2.0;
  for (int dy = low; dy <= high; ++dy)
    for (int dx = low; dx <= high; ++dx) {
      const double ex = dx - centre, ey = dy - centre;
      // Width 4 spans -2..1 about -0.5; its corners are at squared distance 4.5, over 4, and drop
      // out, leaving 12 pixels. Width 3 keeps all 9.
      if (ex * ex + ey * ey <= radius * radius) tip.push_back({dx, dy});
    }
  return tip;
}

std::pair<int, int> EllipseRow(const CanvasRect& box, int y) {
  const CanvasRect b = Normalized(box);
  if (y < b.Top || y >= b.Bottom || b.Left >= b.Right) return {0, 0};
  const double a = (double(b.Right) - b.Left) / 2.0;
  const double h = (double(b.Bottom) - b.Top) / 2.0;
  const double cx = (double(b.Left) + b.Right) / 2.0;
  const double cy = (double(b.Top) + b.Bottom) / 2.0;
  // The row is measured at its pixel centres. In a 4 x 4 box, row 0 gives ny = -0.75 and a
  // half-width of about 1.32, so the result is [1, 3).
  const double ny = (y + 0.5 - cy) / h;
  const double rest = 1.0 - ny * ny;
  if (rest < -1e-9) return {0, 0};
  const double half = a * std::sqrt(std::max(rest, 0.0));
  const double eps = 1e-9;
  // eps keeps centres that lie exactly on the curve from being lost to rounding.
  const auto first = static_cast<int64_t>(std::ceil(cx - half - 0.5 - eps));
  const auto last = static_cast<int64_t>(std::floor(cx + half - 0.5 + eps)) + 1;
  return {static_cast<int>(std::max<int64_t>(first, b.Left)), static_cast<int>(std::min<int64_t>(last, b.Right))};
}

CanvasRect Normalized(const CanvasRect& r) {
  return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right), std::max(r.Top, r.Bottom)};
}

CanvasRect Inflated(const CanvasRect& r, int d) {
  // Edges stop at the int limits instead of wrapping.
  auto move = [](int v, int64_t by) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{v} + by, INT32_MIN, INT32_MAX));
  };
  return {move(r.Left, -d), move(r.Top, -d), move(r.Right, d), move(r.Bottom, d)};
}

CanvasRect Intersection(const CanvasRect& a, const CanvasRect& b) {
  // Boxes that do not meet give crossed edges (0..5 and 8..10 give 8..5), which IsEmpty reports.
  // Normalizing such a result would turn the gap between them into a real box.
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

bool IsEmpty(const CanvasRect& r) { return r.Left >= r.Right || r.Top >= r.Bottom; }

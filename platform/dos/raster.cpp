#include "platform/dos/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

using Int128 = __int128;

// Floor of n / d for d > 0.
int64_t FloorDiv(Int128 n, Int128 d) {
  Int128 q = n / d;
  if (n % d != 0 && n < 0) --q;
  return static_cast<int64_t>(q);
}

void Plot(Framebuffer& screen, const ClipRect& clip, int64_t x, int64_t y, uint8_t colour) {
  if (clip.Contains(x, y)) screen.Set(x, y, colour);
}

void Span(Framebuffer& screen, const ClipRect& clip, int64_t y, int64_t xa, int64_t xb, uint8_t colour) {
  if (y < clip.Y1 || y > clip.Y2) return;
  for (int64_t x = std::max(xa, clip.X1); x <= std::min(xb, clip.X2); ++x) screen.Set(x, y, colour);
}

bool PatternBit(uint16_t pattern, int64_t step) { return (pattern >> (15 - step % 16)) & 1; }

// Largest integer r with r * r <= n, for 0 <= n < 2^118.
int64_t ISqrt(Int128 n) {
  auto r = static_cast<int64_t>(std::sqrt(static_cast<long double>(n)));
  while (r > 0 && static_cast<Int128>(r) * r > n) --r;
  while (static_cast<Int128>(r + 1) * (r + 1) <= n) ++r;
  return r;
}

// Half the width of the ellipse's row dy: the largest dx inside, or -1 outside the rows.
// Inside: 4 dx^2 b^2 + 4 dy^2 a^2 <= a^2 b^2 with a = 2 rx + 1, b = 2 ry + 1.
int64_t HalfWidth(int64_t rx, int64_t ry, int64_t dy) {
  dy = std::abs(dy);
  if (dy > ry) return -1;
  const int64_t a = 2 * rx + 1, b = 2 * ry + 1;
  if (a < (int64_t{1} << 28) && b < (int64_t{1} << 28)) {
    const Int128 rest = static_cast<Int128>(a) * a * (static_cast<Int128>(b) * b - static_cast<Int128>(4) * dy * dy);
    return ISqrt(rest) / (2 * b);
  }
  // Radii beyond any screen: long double is exact enough for the rows that can show.
  const long double q = 2.0L * static_cast<long double>(dy) / static_cast<long double>(b);
  return static_cast<int64_t>(std::floor(static_cast<long double>(a) / 2.0L * std::sqrt(std::max(0.0L, 1.0L - q * q))));
}

}  // namespace

ClipRect OnScreen(const ClipRect& clip) {
  return {std::max<int64_t>(clip.X1, 0), std::max<int64_t>(clip.Y1, 0), std::min<int64_t>(clip.X2, MaxX),
          std::min<int64_t>(clip.Y2, MaxY)};
}

void RasterLine(Framebuffer& screen, const ClipRect& clipRect, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
                uint8_t colour, uint16_t pattern, bool thick) {
  const ClipRect clip = OnScreen(clipRect);
  if (clip.Empty()) return;
  const bool xMajor = std::abs(x1 - x0) >= std::abs(y1 - y0);
  // Walk along the major axis u; v is the minor one. Swapping the ends keeps du >= 0.
  int64_t u0 = xMajor ? x0 : y0, v0 = xMajor ? y0 : x0, u1 = xMajor ? x1 : y1, v1 = xMajor ? y1 : x1;
  const int64_t patternStart = u0;
  if (u1 < u0) {
    std::swap(u0, u1);
    std::swap(v0, v1);
  }
  const int64_t du = u1 - u0, dv = v1 - v0;
  const int64_t from = std::max(u0, xMajor ? clip.X1 : clip.Y1), to = std::min(u1, xMajor ? clip.X2 : clip.Y2);
  for (int64_t u = from; u <= to; ++u) {
    if (!PatternBit(pattern, std::abs(u - patternStart))) continue;
    const int64_t v =
        du == 0 ? v0 : v0 + FloorDiv(static_cast<Int128>(2) * (u - u0) * dv + du, static_cast<Int128>(2) * du);
    for (int64_t side = thick ? -1 : 0; side <= (thick ? 1 : 0); ++side) {
      if (xMajor)
        Plot(screen, clip, u, v + side, colour);
      else
        Plot(screen, clip, v + side, u, colour);
    }
  }
}

void RasterBar(Framebuffer& screen, const ClipRect& clipRect, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
               uint8_t colour) {
  const ClipRect clip = OnScreen(clipRect);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  for (int64_t y = std::max(y1, clip.Y1); y <= std::min(y2, clip.Y2); ++y) Span(screen, clip, y, x1, x2, colour);
}

void RasterFilledEllipse(Framebuffer& screen, const ClipRect& clipRect, int64_t cx, int64_t cy, int64_t rx, int64_t ry,
                         uint8_t outlineColour, uint8_t fillColour) {
  const ClipRect clip = OnScreen(clipRect);
  rx = std::abs(rx);
  ry = std::abs(ry);
  for (int64_t y = std::max(cy - ry, clip.Y1); y <= std::min(cy + ry, clip.Y2); ++y) {
    const int64_t dy = y - cy;
    const int64_t half = HalfWidth(rx, ry, dy);
    // Pixels with all four neighbours inside are filled; the rest of the row is outline.
    const int64_t inner = std::min({half - 1, HalfWidth(rx, ry, dy - 1), HalfWidth(rx, ry, dy + 1)});
    if (inner < 0) {
      Span(screen, clip, y, cx - half, cx + half, outlineColour);
      continue;
    }
    Span(screen, clip, y, cx - half, cx - inner - 1, outlineColour);
    Span(screen, clip, y, cx - inner, cx + inner, fillColour);
    Span(screen, clip, y, cx + inner + 1, cx + half, outlineColour);
  }
}

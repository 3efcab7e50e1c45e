/*
 * Turns a canvas font into a QFont sized in pixels, so the result depends on the given resolution
 * alone.
 */
#include "platform/win/canvas_font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/win/cp1250_qstring.h"

int FontPixelHeight(int points, int pixelsPerInch) {
  if (points == 0) return DefaultFontPixelHeight;
  // Converted to double before abs, as the lowest int has no positive counterpart.
  const double pixels = std::abs(double(points)) * std::max(pixelsPerInch, 1) / 72.0;
  // Clamped before the cast, so the value fits an int.
  return static_cast<int>(std::clamp(std::floor(pixels + 0.5), 1.0, double(MaxFontPixelHeight)));
}

QFont ToQFont(const CanvasFont& font, int pixelsPerInch) {
  QFont q(Cp1250ToQString(font.Name));
  q.setPixelSize(FontPixelHeight(font.Size, pixelsPerInch));
  q.setBold(font.Bold);
  q.setItalic(font.Italic);
  q.setUnderline(font.Underline);
  q.setStrikeOut(font.StrikeOut);
  q.setStyleStrategy(QFont::NoAntialias);
  q.setKerning(false);
  return q;
}

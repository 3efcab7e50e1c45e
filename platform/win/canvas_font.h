#pragma once
// Canvas values in Qt's terms: colours and fonts.
//
// Font sizes are points, turned into a character height in pixels with the canvas's pixels per
// inch, rounded to the nearest pixel (10 points at 96 pixels per inch: 13 pixels). Size 0 asks
// for the platform's default height, 13 pixels (in logical units where a page is mapped); a
// negative size is read as its magnitude. Heights are kept within 1 .. MaxFontPixelHeight so a
// corrupt setting cannot ask for an absurd font. Glyphs are drawn without antialiasing.
#include <QColor>
#include <QFont>
#include <cstdint>

#include "platform/win/canvas_types.h"

inline constexpr int DefaultFontPixelHeight = 13;
inline constexpr int MaxFontPixelHeight = 2000;

// 0x00BBGGRR -> opaque 0xFFRRGGBB and back.
inline QRgb ToQRgb(uint32_t color) {
  return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}
inline uint32_t FromQRgb(QRgb rgb) { return ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu); }
inline QColor ToQColor(uint32_t color) { return QColor::fromRgb(ToQRgb(color)); }

int FontPixelHeight(int points, int pixelsPerInch);
QFont ToQFont(const CanvasFont& font, int pixelsPerInch);

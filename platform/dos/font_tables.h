#pragma once
// The font tables that the build generates (font_generator/) from Debian's console font
// Uni2-VGA8 and the Hershey fonts; their definitions live in the build tree.
#include <array>
#include <cstdint>

// One 8 x 8 glyph: a byte per pixel row from the top, the most significant bit the leftmost pixel.
using Glyph8x8 = std::array<uint8_t, 8>;
using GlyphTable128 = std::array<Glyph8x8, 128>;

// The screen adapter's own 8 x 8 font: code page 437 shapes for all 256 codes (a shape the
// console font lacks, and code 0, are blank).
extern const std::array<Glyph8x8, 256> RomFont8x8;
// The program's own upper half: for each code 128..255 the letter that DataCharset gives it, and
// the adapter's shape for a code that carries no letter.
extern const GlyphTable128 DataCharsetUpperHalf;

// The small stroked font: ASCII 32..126 of the Hershey simplex Roman face in its own units
// (x from the glyph's left edge, y upwards from the baseline, capitals 21 high, descenders to -7).
struct StrokePoint {
  int8_t X, Y;
  bool PenUp;  // move here without drawing: a stroke starts
};
struct StrokeGlyph {
  uint16_t First, Count;  // points SmallFontPoints[First .. First + Count - 1]
  uint8_t Width;          // advance, side bearings included
};
inline constexpr int SmallFontFirstCode = 32, SmallFontLastCode = 126;
extern const std::array<StrokeGlyph, SmallFontLastCode - SmallFontFirstCode + 1> SmallFontGlyphs;
extern const StrokePoint SmallFontPoints[];

#pragma once
// The small stroked font: DataCharset text drawn as line strokes. ASCII comes from the Hershey
// simplex Roman face (font_tables.h); each national letter is the face's base letter with a
// stroked accent, and ß has strokes of its own; a code that carries no letter is a blank.
#include <cstdint>
#include <vector>

// Font units: x from the glyph's left edge, y upwards from the baseline.
struct StrokeSegment {
  int X1, Y1, X2, Y2;
  bool operator==(const StrokeSegment&) const = default;
};
struct StrokedGlyph {
  std::vector<StrokeSegment> Segments;
  int Width;  // advance in units
};

inline constexpr int SmallFontCapHeight = 21;  // units
// Pixels per unit are CharSize / SmallFontUnitsPerSize: at size 4 capitals are 7 pixels high.
inline constexpr int SmallFontUnitsPerSize = 12;

const StrokedGlyph& SmallFontGlyph(uint8_t code);

/*
 * Looks up 8 x 8 glyphs: codes below 128 in the fixed ROM table, the others in a replaceable table
 * that starts as the ROM's upper half.
 */
#include "platform/dos/bitmap_font.h"

#include <algorithm>

namespace {

GlyphTable128 UpperHalfOfRom() {
  GlyphTable128 table;
  std::copy(RomFont8x8.begin() + 128, RomFont8x8.end(), table.begin());
  return table;
}

GlyphTable128& Vector() {
  static GlyphTable128 table = UpperHalfOfRom();
  return table;
}

}  // namespace

const GlyphTable128& AdapterUpperHalf() {
  // A separate copy, which stays the same when the vector's table is replaced.
  static const GlyphTable128 table = UpperHalfOfRom();
  return table;
}

const Glyph8x8& DefaultFontGlyph(uint8_t code) { return code < 128 ? RomFont8x8[code] : Vector()[code - 128]; }
void SetCharGeneratorTable(const GlyphTable128& upperHalf) { Vector() = upperHalf; }
const GlyphTable128& CharGeneratorTable() { return Vector(); }
void InstallExtendedFont() { SetCharGeneratorTable(DataCharsetUpperHalf); }

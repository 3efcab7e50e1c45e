#pragma once
// The graphics kernel's default 8 x 8 font. Codes 0..127 are the screen adapter's own shapes;
// codes 128..255 come from the table that the character generator's vector (interrupt 1Fh on
// the DOS machine) names. The vector starts at the adapter's upper half (code page 437 shapes);
// InstallExtendedFont turns it to the program's own table of DataCharset letters, so that every
// text drawn in the default font shows the data's letters. The vector outlives InitGraph.
#include <cstdint>

#include "platform/dos/font_tables.h"

const Glyph8x8& DefaultFontGlyph(uint8_t code);

// The vector: the kernel copies the table, glyph k describing code 128 + k.
void SetCharGeneratorTable(const GlyphTable128& upperHalf);
const GlyphTable128& CharGeneratorTable();
const GlyphTable128& AdapterUpperHalf();

// Points the vector at DataCharsetUpperHalf (font_tables.h).
void InstallExtendedFont();

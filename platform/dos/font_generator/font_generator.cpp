// Build-time generator of platform/dos/font_tables.h's tables:
//   font_generator <console font .psf or .psf.gz> <Hershey .jhf> <output .cpp>
// The console font must be 8 x 8 with a Unicode table (PSF1 or PSF2). Glyphs are chosen by
// Unicode: code page 437 shapes for the adapter's font, and for each DataCharset code its letter.
// A DataCharset letter the font lacks fails the build; a missing code page 437 symbol is blank.
#include <zlib.h>

extern "C" {
#include <hersheyfont.h>
}

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/datafiles/data_charset_unicode.h"
#include "platform/dos/font_tables.h"

namespace {

// Code page 437 as the screen adapter draws it: the symbols of codes 1..31 and 127 included.
constexpr char32_t Cp437[256] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A,
    0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190,
    0x221F, 0x2194, 0x25B2, 0x25BC, 0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029,
    0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045,
    0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F, 0x0060, 0x0061,
    0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D,
    0x007E, 0x2302, 0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561,
    0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C,
    0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564,
    0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
    0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Near shapes for symbols some console fonts file under another code point.
const std::map<char32_t, char32_t> Substitutes = {
    {0x25BA, 0x25B6},
    {0x25C4, 0x25C0},
    {0x2219, 0x00B7},
    {0x00A0, 0x0020},
};

using Glyph = std::vector<uint8_t>;  // 8 rows

// ByUnicode holds indexes into Glyphs, so several code points can share one shape, and Glyphs must
// not be reordered or shortened once the map is filled.
struct ConsoleFont {
  std::vector<Glyph> Glyphs;
  std::map<char32_t, size_t> ByUnicode;  // the first glyph listed for a code point
};

// Collects the whole file in memory, 4096 bytes at a time, until gzread gives 0 at the end or a
// negative number on an error. An empty file gives an empty vector, which ParsePsf then rejects as
// not a PSF font.
std::vector<uint8_t> ReadMaybeCompressed(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");  // reads plain files as they are
  if (!file) throw std::runtime_error("cannot open " + path);
  std::vector<uint8_t> bytes;
  uint8_t buffer[4096];
  int n;
  while ((n = gzread(file, buffer, sizeof buffer)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
  // Noted before gzclose so that the handle is closed on the failing path too; the exception comes
  // only after that.
  const bool failed = n < 0;
  gzclose(file);
  if (failed) throw std::runtime_error("cannot read " + path);
  return bytes;
}

// The caller must make sure that b holds at least at + 4 bytes. The top byte is made unsigned
// before its shift because a uint8_t promotes to int, where a value of 0x80 or more would reach
// the sign bit. The bytes 72 B5 4A 86 give 0x864AB572, the PSF2 magic number.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// PSF1: 4-byte header (36 04, mode, height), 256 or 512 glyphs, then per glyph 16-bit code
// points ending in FFFF, FFFE starting sequences. PSF2: 32-byte header, then per glyph UTF-8
// code points ending in FF, FE starting sequences. Sequences (combined forms) are skipped.
ConsoleFont ParsePsf(const std::vector<uint8_t>& b) {
  ConsoleFont font;
  size_t count, glyphBytes, offset;
  bool psf2;
  // The size is tested first in both branches, so the header fields below can be read without
  // further checks.
  if (b.size() >= 4 && b[0] == 0x36 && b[1] == 0x04) {
    psf2 = false;
    // Bit 0 of the mode byte selects 512 glyphs; bit 1, tested below, tells that a Unicode table
    // follows the glyphs.
    count = (b[2] & 1) ? 512 : 256;
    glyphBytes = b[3];
    offset = 4;
    if (!(b[2] & 2)) throw std::runtime_error("the console font has no Unicode table");
    if (glyphBytes != 8) throw std::runtime_error("the console font is not 8 pixels high");
  } else if (b.size() >= 32 && Le32(b, 0) == 0x864AB572) {
    psf2 = true;
    // The glyphs start where the header says, not at a fixed 32, so a longer header is passed
    // over.
    offset = Le32(b, 8);
    if (!(Le32(b, 12) & 1)) throw std::runtime_error("the console font has no Unicode table");
    count = Le32(b, 16);
    glyphBytes = Le32(b, 20);
    if (Le32(b, 24) != 8 || Le32(b, 28) != 8 || glyphBytes != 8)
      throw std::runtime_error("the console font is not 8 x 8");
  } else {
    throw std::runtime_error("not a PSF font");
  }
  // With count at most 4096 and glyphBytes already known to be 8, the bitmaps take no more than
  // 32768 bytes. A PSF1 font of 256 glyphs needs 4 + 256 * 8 = 2052 bytes before its Unicode
  // table.
  if (count > 4096 || offset + count * glyphBytes > b.size()) throw std::runtime_error("truncated font");
  // Each glyph is copied as exactly 8 bytes; WriteGlyph relies on that when it reads rows 0 to 7.
  for (size_t g = 0; g < count; ++g)
    font.Glyphs.emplace_back(b.begin() + offset + g * glyphBytes, b.begin() + offset + (g + 1) * glyphBytes);
  size_t at = offset + count * glyphBytes;
  // The table has no glyph numbers: its entries follow glyph order, and each terminator moves on
  // to the next g. A table that stops early is accepted, and the glyphs left over are then in
  // Glyphs but cannot be found by code point.
  for (size_t g = 0; g < count && at < b.size(); ++g) {
    // Reset for each glyph: once a sequence starts, the rest of that glyph's entry is read but not
    // recorded, up to the terminator.
    bool sequence = false;
    while (at < b.size()) {
      char32_t cp;
      if (!psf2) {
        if (at + 1 >= b.size()) throw std::runtime_error("truncated Unicode table");
        cp = b[at] | b[at + 1] << 8;
        at += 2;
        if (cp == 0xFFFF) break;
        if (cp == 0xFFFE) {
          sequence = true;
          continue;
        }
      } else {
        const uint8_t lead = b[at];
        // FF and FE never occur in UTF-8, so they can serve as markers. They must be tested before
        // the length is worked out, since both are above 0xF0 and would pass for the start of a
        // four-byte character.
        if (lead == 0xFF) {
          ++at;
          break;
        }
        if (lead == 0xFE) {
          sequence = true;
          ++at;
          continue;
        }
        // The lead byte gives the number of bytes that follow, and the mask 0x3F >> extra keeps
        // its payload bits. For E2 96 88, extra is 2 and the mask 0x0F, so cp goes from 0x2 to
        // 0x96 to 0x2588.
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        if (at + extra >= b.size()) throw std::runtime_error("truncated Unicode table");
        cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int i = 1; i <= extra; ++i) cp = cp << 6 | (b[at + i] & 0x3F);
        at += 1 + extra;
      }
      // emplace leaves an existing entry alone, which is what makes the first glyph win when a
      // code point is listed twice.
      if (!sequence) font.ByUnicode.emplace(cp, g);
    }
  }
  return font;
}

// Looks for the code point itself, then for its one substitute: U+25BA falls back to U+25B6 only
// when the font lacks the former. Null means that neither is there. The pointer leads into
// font.Glyphs, so it lasts only as long as the font stays alive and unchanged.
const Glyph* Find(const ConsoleFont& font, char32_t cp) {
  auto it = font.ByUnicode.find(cp);
  if (it == font.ByUnicode.end()) {
    auto sub = Substitutes.find(cp);
    if (sub != Substitutes.end()) it = font.ByUnicode.find(sub->second);
  }
  return it == font.ByUnicode.end() ? nullptr : &font.Glyphs[it->second];
}

// Writes one row of a table initialiser; a null glyph becomes eight 0x00 bytes, a blank shape. The
// comment runs to the end of the output line, so it must not contain a line break.
void WriteGlyph(std::ostream& out, const Glyph* glyph, const std::string& comment) {
  out << "    {{";
  for (int row = 0; row < 8; ++row) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", glyph ? (*glyph)[row] : 0);
    out << (row ? ", " : "") << hex;
  }
  out << "}},  // " << comment << "\n";
}

std::string CodeComment(int code, char32_t cp) {
  char text[32];
  std::snprintf(text, sizeof text, "%02X U+%04X", code, static_cast<unsigned>(cp));
  return text;
}

// Writes the three tables in turn and throws on a font that cannot fill them, possibly after part
// of the text is out. The caller therefore passes a memory stream and drops it on failure.
void WriteTables(std::ostream& out, const ConsoleFont& font, hershey_font* hershey) {
  out << "// Generated by platform/dos/font_generator from the console font and the Hershey font.\n"
         "#include \"platform/dos/font_tables.h\"\n\n"
         "const std::array<Glyph8x8, 256> RomFont8x8 = {{\n";
  // Kept after the first table is written because the second one takes its fallback shapes from
  // here.
  std::vector<const Glyph*> rom(256);
  for (int code = 0; code < 256; ++code) {
    // Code 0 skips the lookup and stays blank even if the font has a glyph for U+0000.
    rom[code] = code == 0 ? nullptr : Find(font, Cp437[code]);
    WriteGlyph(out, rom[code], CodeComment(code, Cp437[code]));
  }
  out << "}};\n\nconst GlyphTable128 DataCharsetUpperHalf = {{\n";
  for (int code = 128; code < 256; ++code) {
    const char32_t letter = DataCharsetToUnicode(static_cast<uint8_t>(code));
    const Glyph* glyph = rom[code];
    // A letter of 0 marks a code without one; it keeps the adapter's shape, which may itself be
    // null and so blank.
    if (letter != 0) {
      glyph = Find(font, letter);
      if (!glyph) throw std::runtime_error("the console font lacks the letter " + CodeComment(code, letter));
    }
    WriteGlyph(out, glyph, CodeComment(code, letter ? letter : Cp437[code]) + (letter ? " letter" : ""));
  }
  out << "}};\n\n";

  // The glyph records and their points are built side by side, since a record needs the count that
  // is known only after its points are written.
  std::ostringstream glyphs, points;
  // Index of the current glyph's first point in the shared array. If the first glyph had 0 points
  // and the next 8, their records would start at 0 and 0, and the third at 8.
  size_t first = 0;
  for (int c = SmallFontFirstCode; c <= SmallFontLastCode; ++c) {
    const hershey_glyph* g = hershey_font_glyph(hershey, static_cast<unsigned char>(c));
    size_t count = 0;
    for (const hershey_path* path = g->paths; path; path = path->next)
      for (unsigned i = 0; i < path->nverts; ++i, ++count) {
        const auto [x, y] = path->verts[i];
        // StrokePoint keeps each coordinate in an int8_t, so a larger value could not be stored in
        // the generated table.
        if (x < -128 || x > 127 || y < -128 || y > 127) throw std::runtime_error("Hershey vertex out of range");
        // The first vertex of each path lifts the pen; without that mark separate strokes would be
        // joined by a line.
        points << "    {" << x << ", " << y << ", " << (i == 0 ? "true" : "false") << "},\n";
      }
    if (g->width > 255) throw std::runtime_error("Hershey glyph too wide");
    // The quote after the character matters for code 92: a backslash ending a // comment would
    // pull the next row into the comment.
    glyphs << "    {" << first << ", " << count << ", " << g->width << "},  // '" << static_cast<char>(c) << "'\n";
    first += count;
  }
  out << "const std::array<StrokeGlyph, SmallFontLastCode - SmallFontFirstCode + 1> SmallFontGlyphs = {{\n"
      << glyphs.str() << "}};\n\nconst StrokePoint SmallFontPoints[] = {\n"
      << points.str() << "};\n";
}

}  // namespace

// Returns 2 for a wrong argument count, 1 for any reported failure and 0 on success. All the text
// is built in memory before the output is touched, so a bad font leaves an existing target as it
// was.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <console font> <hershey .jhf> <output .cpp>\n", argv[0]);
    return 2;
  }
  try {
    const ConsoleFont font = ParsePsf(ReadMaybeCompressed(argv[1]));
    hershey_font* hershey = hershey_jhf_font_load(argv[2]);
    if (!hershey) throw std::runtime_error(std::string("cannot load the Hershey font ") + argv[2]);
    std::ostringstream text;
    // The Hershey font is a plain C handle with no destructor, so it is freed here before the
    // exception travels on to the outer handler.
    try {
      WriteTables(text, font, hershey);
    } catch (...) {
      hershey_font_free(hershey);
      throw;
    }
    hershey_font_free(hershey);
    // Written beside the target and renamed, so that a failed run leaves no half file behind.
    const std::filesystem::path target = argv[3];
    const std::filesystem::path temporary = target.string() + ".tmp";
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      out << text.str();
      // The flush brings out write errors while they can still be reported; a file that failed to
      // open is caught here too. The end of the block closes the stream before the rename.
      if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, target);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "font_generator: %s\n", e.what());
    return 1;
  }
  return 0;
}

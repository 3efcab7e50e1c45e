#pragma once
// A data set of place names for the place-name entry: regions 2 and 3 enabled, region 4 not.
// "mind.idx" in the master alphabet:
//   0 Abádszalók 3   1 Abda 2     2 Abony 2   3 Abrud 4   4 Ajka 3     5 Alba 4
//   6 Bak 2          7 Bakony 4   8 Bács 3    9 Cece 2    10 Kisbak 3
// (name, region); letter starts: a 0, b 6, c 9, k 10, no other letter.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "dos/core/data_files_init.h"
#include "dos/core/startup_files.h"
#include "dos/dos_program.h"
#include "engine/datafiles/data_charset_unicode.h"
#include "platform/dos/bitmap_font.h"
#include "platform/dos/framebuffer.h"
#include "platform/dos/utf8.h"
#include "tests/dos/dos_fixture.h"
#include "tools/dataset/data_set_builder.h"

struct PlaceNames {
  DosFixture Files;
  DosProgram Program;
  // DataCharset name -> (region, settlement record).
  std::map<std::string, std::pair<int, int>> Places;

  PlaceNames() {
    DataSetBuilder set;
    const std::pair<int, const char*> names[] = {{2, "Abda"},       {2, "Abony"}, {2, "Bak"},   {2, "Cece"},
                                                 {3, "Abádszalók"}, {3, "Ajka"},  {3, "Bács"},  {3, "Kisbak"},
                                                 {4, "Abrud"},      {4, "Alba"},  {4, "Bakony"}};
    MapUnit x = 100;
    for (const auto& [region, name] : names) {
      RegionBuilder& r = set.Region(region);
      const LocalPoint p = r.Settlement(x, x, {{r.Languages()[0], name}});
      x = static_cast<MapUnit>(x + 100);
      Places[Data(name)] = {region, r.SettlementOf(p)};
    }
    set.Write(Files.Dir.Path());
    Files.WriteText("zoma3.ini", "2011000");
    DataFilesInit(Program.State, Files.Dir.Path());
    LoadStartupFiles(Program.State);
  }

  // A UTF-8 name in the DataCharset, as the files store it.
  static std::string Data(std::string_view utf8) {
    std::string out;
    const std::u32string letters = DecodeUtf8(utf8).value();
    for (char32_t c : letters) out += static_cast<char>(UnicodeToDataCharset(c).value());
    return out;
  }
  std::pair<int, int> Place(std::string_view utf8) const { return Places.at(Data(utf8)); }
};

// The text's glyphs in the default font at (x, y) of the frame, in the colour, and nothing else in
// that colour inside their cells.
inline ::testing::AssertionResult FrameShowsText(const Framebuffer& frame, int x, int y, std::string_view text,
                                                 uint8_t colour) {
  for (size_t i = 0; i < text.size(); ++i) {
    const Glyph8x8& glyph = DefaultFontGlyph(static_cast<uint8_t>(text[i]));
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column) {
        const int px = x + 8 * static_cast<int>(i) + column, py = y + row;
        if (((glyph[row] & (0x80 >> column)) != 0) != (frame.At(px, py) == colour))
          return ::testing::AssertionFailure() << "\"" << text << "\" differs at (" << px << ", " << py << ")";
      }
  }
  return ::testing::AssertionSuccess();
}

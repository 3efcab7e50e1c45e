#include "dos/core/data_tables.h"

namespace {

struct RegionLayout {
  const char* Prefix;
  const char* Letters;  // name languages, native first
};

// Regions 1..6.
constexpr RegionLayout Layouts[DosRegionCount] = {{"e_", "RHG"}, {"h1", "H"},  {"h2", "H"},
                                                  {"1_", "R"},   {"2_", "RH"}, {"s_", "SH"}};

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

RegionDescriptorTable MakeRegionDescriptors() {
  RegionDescriptorTable table;
  for (int r = 1; r <= DosRegionCount; ++r) {
    const RegionLayout& layout = Layouts[r - 1];
    const std::string prefix = layout.Prefix;
    // "h1" and "h2" take an underscore before every name but the point file ("h1pontok.dat",
    // "h1_telep.dat"); the other prefixes end in one already.
    const std::string p = prefix.back() == '_' ? prefix : prefix + "_";
    RegionDescriptorRecord& d = table[static_cast<size_t>(r)];
    d.SettlementFile = p + "telep.dat";
    d.ShapePointFile = p + "kont.dat";
    d.RoadFile = p + "utak.dat";
    d.PointFile = prefix + "pontok.dat";
    d.NameVariantFile = p + "nevek.dat";
    d.RoadNameFile = p + "utnev.dat";
    d.CountyFile = p + "megye.dat";
    const std::string letters = layout.Letters;
    d.LanguageCount = static_cast<uint8_t>(letters.size());
    d.DefaultLetter = letters.front();
    for (size_t k = 0; k < letters.size(); ++k) {
      const std::string lower(1, LowerAscii(letters[k]));
      d.Slots[k + 1] = {letters[k], p + "idx_" + lower + ".idx", p + "bet_" + lower + ".bet"};
    }
  }
  return table;
}

AlphabetTableArray MakeAlphabetTable() {
  AlphabetTableArray table;
  // The master alphabet in the DataCharset, 68 positions; position k of Upper is the capital of
  // position k of Lower ("\xE1", sharp s, has the capital "S"). A literal is split after each
  // \x escape, which would otherwise swallow a following letter a..f.
  // clang-format off
  table[0].Lower =
      " ->0123456789a\xA0" "\x85" "\x83" "\x84" "bc\xB5" "d\xB7" "e\x82" "fghi\xA1" "\x8C" "jklmn\xBD" "o\xA2"
      "\x94" "\x93" "\xBF" "pqr\xC5" "\xC7" "s\x91" "\xC9" "\xE1" "t\xA4" "\xCB" "u\xA3" "\x81" "\x96" "vwxy\xCF"
      "z\xD1" "'.*";
  table[0].Upper =
      " ->0123456789A\x8F" "\x86" "\xA6" "\x8E" "BC\xB6" "D\xB8" "E\x90" "FGHI\x8D" "\x8B" "JKLMN\xBE" "O\x95"
      "\x99" "\xA7" "\xC0" "PQR\xC6" "\xC8" "S\x92" "\xCA" "ST\xA5" "\xCC" "U\x97" "\x9A" "\x98" "VWXY\xD0"
      "Z\xD2" "'.*";
  // clang-format on
  table[1].Letter = 'R';
  table[2].Letter = 'H';
  table[3].Letter = 'G';
  table[4].Letter = 'S';
  return table;
}

SpeedTableArray InitSpeedTable() { return {20, 35, 48, 60, 80, 8, 0, 0, 0, 0, 20}; }

TextFileNames MakeHelpFileNames() { return {"", "segit_r.txt", "segit_m.txt", "segit_n.txt", "segit_s.txt"}; }

TextFileNames MakeIntroFileNames() { return {"", "bevez_r.txt", "bevez_m.txt", "bevez_n.txt", "bevez_s.txt"}; }

std::optional<int> NameIndexFileOf(int region, int slot) {
  static constexpr int FirstFile[DosRegionCount + 1] = {0, 1, 4, 5, 6, 7, 9};
  if (region < 1 || region > DosRegionCount) return std::nullopt;
  const int languages = static_cast<int>(std::char_traits<char>::length(Layouts[region - 1].Letters));
  if (slot < 1 || slot > languages) slot = 1;
  return FirstFile[region] + slot - 1;
}

/*
 * Derives the names of a region's data, index and letter-start files from its prefix in
 * RegionSetups.
 */
#include "engine/region_table.h"

// at() throws std::out_of_range for a region outside 1..6.
static std::string Prefix(int region) { return std::string(RegionSetups.at(static_cast<size_t>(region - 1)).Prefix); }

std::array<std::string, 7> RegionFileNames(int region) {
  const std::string p = Prefix(region);
  // The point files of the two Hungarian regions follow the prefix directly ("h1pontok.dat").
  const bool hungarian = region == 2 || region == 3;
  // The other prefixes already end in "_": region 1 gives "e_telep.dat", region 2 "h1_telep.dat".
  const std::string sep = hungarian ? "_" : "";
  // The order must match enum RegionFile.
  return {p + "pontok.dat",      p + sep + "telep.dat", p + sep + "nevek.dat", p + sep + "utak.dat",
          p + sep + "utnev.dat", p + sep + "kont.dat",  p + sep + "megye.dat"};
}

static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string NameIndexFileName(int region, char languageLetter) {
  const std::string p = Prefix(region);
  // Adds "_" only where the prefix lacks it: region 2 with 'H' gives "h1_idx_h.idx".
  return p + (p.back() == '_' ? "" : "_") + "idx_" + Lower(languageLetter) + ".idx";
}

std::string LetterStartFileName(int region, char languageLetter) {
  const std::string p = Prefix(region);
  return p + (p.back() == '_' ? "" : "_") + "bet_" + Lower(languageLetter) + ".bet";
}

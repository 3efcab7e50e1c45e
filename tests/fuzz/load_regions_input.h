#pragma once
// The input of the region-loading fuzz target: the files of one region and the crossing file in
// one byte string, so that the fuzzer mutates them together.
//   byte 0  region selector: region 1 + byte mod 6
//   byte 1  the region's current name language while it loads: 1 + byte mod its language count
//   byte 2  the current name language for the renaming after the load, likewise
//   then for each slot of SlotKinds in order: a little-endian word n and n bytes of the file.
// A short input leaves the remaining files empty; a length beyond the end takes what is left.
// The other five regions keep the files of the base data set written at start.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/region_table.h"
#include "tests/fixtures/generated_data_set.h"

// Every region of the base set has a few dozen points, so that one region's files stay small.
inline constexpr GeneratedDataSetSize FuzzBaseSize{30, 150, 190, 6, 1};
inline constexpr uint32_t FuzzBaseSeed = 1;

enum FuzzSlot {
  PointsSlot,
  SettlementsSlot,
  VariantsSlot,
  RoadsSlot,
  RoadNamesSlot,
  ShapesSlot,
  CrossingsSlot,
  FirstLanguageSlot,  // then name index and letter-start file of each language in the region's order
  SlotCount = FirstLanguageSlot + 6
};

struct FuzzInput {
  int Region = 1;
  uint8_t LoadLanguage = 0, ReloadLanguage = 0;
  std::array<std::span<const uint8_t>, SlotCount> Files;
};

inline FuzzInput SplitFuzzInput(std::span<const uint8_t> data) {
  FuzzInput input;
  auto byteAt = [&](size_t i) -> uint8_t { return i < data.size() ? data[i] : 0; };
  input.Region = 1 + byteAt(0) % RegionCount;
  input.LoadLanguage = byteAt(1);
  input.ReloadLanguage = byteAt(2);
  size_t at = std::min<size_t>(3, data.size());
  for (auto& file : input.Files) {
    if (data.size() - at < 2) break;
    const size_t n = std::min<size_t>(data[at] | data[at + 1] << 8, data.size() - at - 2);
    file = data.subspan(at + 2, n);
    at += 2 + n;
  }
  return input;
}

// The file each slot of a region fills; empty for the language slots the region lacks.
inline std::array<std::string, SlotCount> SlotFileNames(int region) {
  std::array<std::string, SlotCount> names;
  const auto files = RegionFileNames(region);
  names[PointsSlot] = files[PointsFile];
  names[SettlementsSlot] = files[SettlementsFile];
  names[VariantsSlot] = files[VariantsFile];
  names[RoadsSlot] = files[RoadsFile];
  names[RoadNamesSlot] = files[RoadNamesFile];
  names[ShapesSlot] = files[ShapesFile];
  names[CrossingsSlot] = "atkelok.dat";
  const std::string_view languages = RegionSetups[static_cast<size_t>(region - 1)].Languages;
  for (size_t k = 0; k < languages.size(); ++k) {
    names[FirstLanguageSlot + 2 * k] = NameIndexFileName(region, languages[k]);
    names[FirstLanguageSlot + 2 * k + 1] = LetterStartFileName(region, languages[k]);
  }
  return names;
}

// The input that SplitFuzzInput turns back into these files (each at most 65535 bytes).
inline std::vector<uint8_t> JoinFuzzInput(uint8_t regionSelector, uint8_t loadLanguage, uint8_t reloadLanguage,
                                          const std::array<std::vector<uint8_t>, SlotCount>& files) {
  std::vector<uint8_t> out{regionSelector, loadLanguage, reloadLanguage};
  for (const auto& file : files) {
    const size_t n = std::min<size_t>(file.size(), 65535);
    out.push_back(static_cast<uint8_t>(n & 0xFF));
    out.push_back(static_cast<uint8_t>(n >> 8));
    out.insert(out.end(), file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
  }
  return out;
}

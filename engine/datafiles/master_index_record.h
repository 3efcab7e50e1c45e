#pragma once
// "mind.idx": 3-byte records over all regions and languages, sorted in the master alphabet.
//   0 byte RegionSlot  10 x region + the 1-based position of the name's language in the region
//   1 word NameIndex   record of that region's k-th name index
#include <cstddef>
#include <span>

#include "engine/datafiles/byte_io.h"

struct MasterIndexRecord {
  static constexpr size_t Size = 3;
  static constexpr const char* Kind = "master index";
  uint8_t RegionSlot = 11;
  uint16_t NameIndex = 0;

  int Region() const { return RegionSlot / 10; }
  int LanguagePosition() const { return RegionSlot % 10; }

  static MasterIndexRecord Decode(std::span<const uint8_t, Size> b) { return {b[0], GetWord(b, 1)}; }
  void Encode(std::span<uint8_t, Size> b) const {
    b[0] = RegionSlot;
    PutWord(b, 1, NameIndex);
  }
  bool operator==(const MasterIndexRecord&) const = default;
};

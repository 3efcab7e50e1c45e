/*
 * Packs a set of points into 64-bit words, so a membership test reads one word.
 */
#pragma once
// One bit per global point number 0..31099.
#include <array>
#include <cstdint>

#include "engine/datafiles/point_types.h"
#include "engine/datafiles/record_limits.h"

class PointBitset {
 public:
  bool Test(GlobalPoint point) const {
    const uint32_t p = point.Value();
    // Point 70 is bit 6 of word 1; numbers beyond the table read as unset.
    return p < PointTableSize && (words_[p >> 6] >> (p & 63) & 1) != 0;
  }
  void Set(GlobalPoint point) {
    const uint32_t p = point.Value();
    if (p < PointTableSize) words_[p >> 6] |= uint64_t{1} << (p & 63);
  }
  void Clear() { words_.fill(0); }

 private:
  std::array<uint64_t, (PointTableSize + 63) / 64> words_{};
};

/*
 * Packs the bits into 64-bit words, so point 130 is bit 2 of word 2; a number past the table reads
 * as unset and sets nothing.
 */
#pragma once
// One bit per global point number 0..31099.
#include <array>
#include <cstdint>

#include "engine/datafiles/record_limits.h"

class PointBitset {
 public:
  bool Test(uint32_t p) const { return p < PointTableSize && (words_[p >> 6] >> (p & 63) & 1) != 0; }
  void Set(uint32_t p) {
    if (p < PointTableSize) words_[p >> 6] |= uint64_t{1} << (p & 63);
  }
  void Clear() { words_.fill(0); }

 private:
  std::array<uint64_t, (PointTableSize + 63) / 64> words_{};
};

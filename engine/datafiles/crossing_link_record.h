#pragma once
// "koztes.dat" (read by ZOMADOS only): 5-byte records, no header; record n at byte 5n.
//   0 byte Region     the region through which the two crossings are joined (1..6)
//   1 byte CrossingA  2 byte CrossingB   crossing numbers, 1-based records of "atkelok.dat";
//                                        the order of the two does not matter
//   3 word Minutes    travel time between the two crossings through that region, whole minutes
#include <cstddef>
#include <span>

#include "engine/datafiles/byte_io.h"

struct CrossingLink {
  static constexpr size_t Size = 5;
  static constexpr const char* Kind = "crossing link";
  uint8_t Region = 1;
  uint8_t CrossingA = 1, CrossingB = 1;
  uint16_t Minutes = 0;

  static CrossingLink Decode(std::span<const uint8_t, Size> b) { return {b[0], b[1], b[2], GetWord(b, 3)}; }
  void Encode(std::span<uint8_t, Size> b) const {
    b[0] = Region;
    b[1] = CrossingA;
    b[2] = CrossingB;
    PutWord(b, 3, Minutes);
  }
  bool operator==(const CrossingLink&) const = default;
};

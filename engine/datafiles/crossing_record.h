#pragma once
// "atkelok.dat": 7-byte records, crossing n (1-based) is record n - 1.
//   0 byte RegionA  1 byte RegionB  (1..6)   2 word PointA  4 word PointB  (region-local)
//   6 byte Class    road class of the link
#include <cstddef>
#include <span>

#include "engine/datafiles/byte_io.h"
#include "engine/datafiles/point_types.h"

struct CrossingRecord {
  static constexpr size_t Size = 7;
  static constexpr const char* Kind = "crossing";
  uint8_t RegionA = 1, RegionB = 1;
  LocalPoint PointA, PointB;
  uint8_t Class = 0;

  static CrossingRecord Decode(std::span<const uint8_t, Size> b) {
    return {b[0], b[1], LocalPoint(GetWord(b, 2)), LocalPoint(GetWord(b, 4)), b[6]};
  }
  void Encode(std::span<uint8_t, Size> b) const {
    b[0] = RegionA;
    b[1] = RegionB;
    PutWord(b, 2, PointA.Value());
    PutWord(b, 4, PointB.Value());
    b[6] = Class;
  }
  bool operator==(const CrossingRecord&) const = default;
};
static_assert(std::is_trivially_copyable_v<CrossingRecord> && sizeof(CrossingRecord) == 8);

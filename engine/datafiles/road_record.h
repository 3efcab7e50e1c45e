#pragma once
// Roads file: 10-byte records; every road runs both ways.
//   0 word From   2 word To    region-local points (1-based)
//   4 byte Length tenths of a km, 0 = not measured      5 byte Class  road class
//   6 byte RoadNameIndex  road-number record, 255 = none
//   7 byte ShapeCount     shape points between the ends  8 word FirstShape  first shape record
#include <cstddef>
#include <span>

#include "engine/datafiles/byte_io.h"
#include "engine/datafiles/point_types.h"

inline constexpr uint8_t NoRoadName = 255;

struct RoadRecord {
  static constexpr size_t Size = 10;
  static constexpr const char* Kind = "road";
  LocalPoint From, To;
  uint8_t Length = 0;  // tenths of a km
  uint8_t Class = 0;
  uint8_t RoadNameIndex = NoRoadName;
  uint8_t ShapeCount = 0;
  uint16_t FirstShape = 0;

  static RoadRecord Decode(std::span<const uint8_t, Size> b) {
    return {LocalPoint(GetWord(b, 0)), LocalPoint(GetWord(b, 2)), b[4], b[5], b[6], b[7], GetWord(b, 8)};
  }
  void Encode(std::span<uint8_t, Size> b) const {
    PutWord(b, 0, From.Value());
    PutWord(b, 2, To.Value());
    b[4] = Length;
    b[5] = Class;
    b[6] = RoadNameIndex;
    b[7] = ShapeCount;
    PutWord(b, 8, FirstShape);
  }
  bool operator==(const RoadRecord&) const = default;
};
static_assert(std::is_trivially_copyable_v<RoadRecord> && sizeof(RoadRecord) == 10);

#pragma once
// Road-numbers file: 6-byte records, a String[5] road number as signposted (DataCharset).
#include <cstddef>
#include <span>
#include <string>

#include "engine/datafiles/byte_io.h"

struct RoadNameRecord {
  static constexpr size_t Size = 6;
  static constexpr const char* Kind = "road number";
  std::string Number;

  static RoadNameRecord Decode(std::span<const uint8_t, Size> b) { return {GetShortString(b, 0, 5)}; }
  void Encode(std::span<uint8_t, Size> b) const { PutShortString(b, 0, 5, Number); }
  bool operator==(const RoadNameRecord&) const = default;
};

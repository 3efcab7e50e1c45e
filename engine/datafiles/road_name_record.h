#pragma once
// Road-numbers file: 6-byte records, a String[5] road number as signposted (DataCharset).
#include <cstddef>
#include <span>
#include <string>

#include "engine/datafiles/byte_io.h"

// ZOMA's road-number table holds 256 records; a longer file is read only that far. A road's
// RoadNameIndex is a byte and 255 names none, so records 255 on are never named.
inline constexpr size_t RoadNameTableSize = 256;

struct RoadNameRecord {
  static constexpr size_t Size = 6;
  static constexpr const char* Kind = "road number";
  std::string Number;

  static RoadNameRecord Decode(std::span<const uint8_t, Size> b) { return {GetShortString(b, 0, 5)}; }
  void Encode(std::span<uint8_t, Size> b) const { PutShortString(b, 0, 5, Number); }
  bool operator==(const RoadNameRecord&) const = default;
};

#pragma once
// Settlements file: 20-byte records.
//   0 word PointIndex   points-file record of its point (local point PointIndex + 1);
//                       65535 or beyond the points file: no point on the map
//   2 byte Class        0 village .. 4 city        3 byte County  counties-file record
//   4 String[3] AreaCode                           8 String[6] PostalCode
//  15 word NameRef      NameCount 1: name record in the native index; else first name variant
//  17 byte NameCount    1 .. the region's number of languages
//  18 word AdminCentre  settlement record of the village's centre; 65535 none
#include <cstddef>
#include <span>
#include <string>

#include "engine/datafiles/byte_io.h"
#include "engine/datafiles/point_types.h"

struct SettlementRecord {
  static constexpr size_t Size = 20;
  static constexpr const char* Kind = "settlement";
  uint16_t PointIndex = NoneWord;
  uint8_t Class = 0;
  uint8_t County = 0;
  std::string AreaCode;    // DataCharset, up to 3
  std::string PostalCode;  // DataCharset, up to 6
  uint16_t NameRef = 0;
  uint8_t NameCount = 1;
  uint16_t AdminCentre = NoneWord;

  static SettlementRecord Decode(std::span<const uint8_t, Size> b) {
    return {GetWord(b, 0),           b[2],           b[3],  GetShortString(b, 4, 3),
            GetShortString(b, 8, 6), GetWord(b, 15), b[17], GetWord(b, 18)};
  }
  void Encode(std::span<uint8_t, Size> b) const {
    PutWord(b, 0, PointIndex);
    b[2] = Class;
    b[3] = County;
    PutShortString(b, 4, 3, AreaCode);
    PutShortString(b, 8, 6, PostalCode);
    PutWord(b, 15, NameRef);
    b[17] = NameCount;
    PutWord(b, 18, AdminCentre);
  }
  bool operator==(const SettlementRecord&) const = default;
};

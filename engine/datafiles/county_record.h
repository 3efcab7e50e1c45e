/*
 * Holds one county as two strings and converts it to and from its fixed layout: 1 + 5 bytes for
 * Code, then 1 + 40 for Name.
 */
#pragma once
// Counties file: 47-byte records, 0 String[5] Code, 6 String[40] Name (DataCharset).
#include <cstddef>
#include <span>
#include <string>

#include "engine/datafiles/byte_io.h"

struct CountyRecord {
  static constexpr size_t Size = 47;
  static constexpr const char* Kind = "county";
  std::string Code, Name;

  static CountyRecord Decode(std::span<const uint8_t, Size> b) {
    return {GetShortString(b, 0, 5), GetShortString(b, 6, 40)};
  }
  // Longer text is cut to its field.
  void Encode(std::span<uint8_t, Size> b) const {
    PutShortString(b, 0, 5, Code);
    PutShortString(b, 6, 40, Name);
  }
  bool operator==(const CountyRecord&) const = default;
};

#pragma once
// Name-variants file: 3-byte records.
//   0 char LanguageLetter 'R', 'H', 'G' or 'S'    1 word NameIndex  record of that language's index
#include <cstddef>
#include <span>

#include "engine/datafiles/byte_io.h"

struct NameVariant {
  static constexpr size_t Size = 3;
  static constexpr const char* Kind = "name variant";
  char LanguageLetter = 'H';
  uint16_t NameIndex = 0;

  static NameVariant Decode(std::span<const uint8_t, Size> b) { return {static_cast<char>(b[0]), GetWord(b, 1)}; }
  void Encode(std::span<uint8_t, Size> b) const {
    b[0] = static_cast<uint8_t>(LanguageLetter);
    PutWord(b, 1, NameIndex);
  }
  bool operator==(const NameVariant&) const = default;
};

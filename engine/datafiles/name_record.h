#pragma once
// Name index: 28-byte records, sorted by the upper-case name in the language's alphabet.
//   0 String[25] Name   DataCharset; bytes 1..10 stored scrambled (NameScramble)
//  26 word Settlement   settlement record bearing the name; its two bytes are the scramble key
// The record keeps its raw bytes: the scrambled field is decoded by the reader that wants the
// name (ZOMA converts it to code page 1250, ZOMADOS shows it as it is).
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/datafiles/byte_io.h"

// Exclusive-or of bytes 1..10 with the low byte of (byte 26 + byte 27); its own inverse.
void NameScramble(std::span<uint8_t, 28> bytes);

struct NameRecord {
  static constexpr size_t Size = 28;
  static constexpr const char* Kind = "name";
  std::array<uint8_t, Size> Bytes{};  // as stored, scrambled

  uint16_t Settlement() const { return GetWord(Bytes, 26); }
  // The stored name unscrambled, still in the DataCharset, trailing blanks kept.
  std::string PlainName() const;
  // A record for the name (DataCharset, cut to 25) and settlement, scrambled for storing.
  static NameRecord Make(std::string_view dataCharsetName, uint16_t settlement);

  static NameRecord Decode(std::span<const uint8_t, Size> b) {
    NameRecord r;
    for (size_t i = 0; i < Size; ++i) r.Bytes[i] = b[i];
    return r;
  }
  void Encode(std::span<uint8_t, Size> b) const {
    for (size_t i = 0; i < Size; ++i) b[i] = Bytes[i];
  }
  bool operator==(const NameRecord&) const = default;
};

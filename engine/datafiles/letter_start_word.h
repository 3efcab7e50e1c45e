#pragma once
// Letter-start files (".bet", "mind.bet"): one word per alphabet position; word k belongs to
// position k + 1 and holds the first index record whose upper-case initial is that letter,
// 65535 when no name begins with it. At most 100 words.
#include <cstddef>
#include <span>

#include "engine/datafiles/byte_io.h"
#include "engine/datafiles/point_types.h"

inline constexpr size_t MaxAlphabetLetters = 100;

struct LetterStartWord {
  static constexpr size_t Size = 2;
  static constexpr const char* Kind = "letter start";
  uint16_t FirstRecord = NoneWord;

  static LetterStartWord Decode(std::span<const uint8_t, Size> b) { return {GetWord(b, 0)}; }
  void Encode(std::span<uint8_t, Size> b) const { PutWord(b, 0, FirstRecord); }
  bool operator==(const LetterStartWord&) const = default;
};

#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/datafiles/point_types.h"

// The first index record of names whose initial is at alphabet position p (1-based); none when
// the word is 65535 or p lies outside the table.
inline std::optional<uint16_t> FirstNameOfLetter(std::span<const uint16_t> letterStart, size_t p) {
  if (p < 1 || p > letterStart.size() || letterStart[p - 1] == NoneWord) return std::nullopt;
  return letterStart[p - 1];
}

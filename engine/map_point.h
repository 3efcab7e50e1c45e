#pragma once
#include <cstdint>
#include <string>

#include "engine/datafiles/point_types.h"

inline constexpr uint8_t NotASettlement = 255;

// One loaded point of the point table.
struct MapPoint {
  MapUnit X = 0, Y = 0;
  uint8_t Class = NotASettlement;  // SettlementClass 0..4 at a settlement's own point, else 255
  std::string Name;                // code page 1250, up to 25 characters plus a fallback mark
};

#pragma once
// One label of the route search; labels live in a pool that ClearSearch empties in one step
// and refer to each other by pool index.
#include <cstdint>
#include <string_view>

#include "engine/datafiles/point_types.h"

inline constexpr uint32_t NoNode = UINT32_MAX;

struct SearchNode {
  GlobalPoint Point = 0;
  long double Cost = 0;  // always a six-byte real's value: stored through RoundToReal48
  uint8_t Length = 0;    // tenths of a km of the road that reaches the point
  uint8_t RoadClass = 0;
  char Name[6] = {};     // that road's number or default name
  uint32_t Pred = NoNode;
  uint32_t NextInQueue = NoNode;

  std::string_view NameText() const { return Name; }
};

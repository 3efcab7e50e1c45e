#pragma once
// One label of the route search; labels live in a pool that ClearSearch empties in one step
// and refer to each other by pool index. The listing reads the road's name through the graph,
// only for the labels of the way it lists.
#include <cstdint>

#include "engine/datafiles/point_types.h"

inline constexpr uint32_t NoNode = UINT32_MAX;

struct SearchNode {
  double Cost = 0;             // always a six-byte real's value, which a double holds exactly
  uint32_t Pred = NoNode;      // the label the way comes from
  uint32_t Edge = UINT32_MAX;  // the road that reaches the point (its name: TMatrix::RoadName); none at the start
  GlobalPoint Point;
  uint8_t Length = 0;  // tenths of a km of that road
  uint8_t RoadClass = 0;
};

#pragma once
// One road section of the graph between two global points, kept for the whole run.
#include <cstdint>
#include <span>
#include <string>

#include "engine/datafiles/point_types.h"
#include "engine/datafiles/shape_point_record.h"

inline constexpr uint32_t NoEdge = UINT32_MAX;

struct RoadEdge {
  GlobalPoint From, To;
  uint16_t Length = 0;  // tenths of a km, 1..255 (a stored 0 becomes 10)
  uint8_t RoadClass = 0;
  char Name[6] = {};           // road number, up to 5 characters, NUL-terminated; empty for none
  uint32_t NextTo = NoEdge;    // next edge with the same To, in insertion order
  uint32_t NextFrom = NoEdge;  // next edge with the same From, in insertion order
  uint32_t FirstShape = 0;     // into the graph's shape pool
  uint16_t ShapeCount = 0;

  std::string_view NameText() const { return Name; }
};

// A road's shape points in file order (From end towards To end), end points excluded. Empty
// for a straight road.
using ShapeList = std::span<const ShapePointRecord>;

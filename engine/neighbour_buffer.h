#pragma once
// The roads met at one point, as the collectors of the road graph list them: outgoing roads
// first, then incoming ones, each in insertion order. The data keep to 30 roads at a point;
// the buffer reserves that many and grows past it rather than dropping or overrunning roads.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/datafiles/point_types.h"
#include "engine/road_edge.h"

struct NeighbourSlot {
  GlobalPoint Point;   // the other end
  uint8_t Length = 0;  // tenths of a km (CollectNeighbours)
  uint8_t RoadClass = 0;
  std::string Name;       // road number or the class's default name (CollectNeighbours)
  ShapeList Shape;        // (CollectUnvisitedNeighbours)
  bool Reversed = false;  // Shape runs from Point towards the collected point
};

class NeighbourBuffer {
 public:
  static constexpr size_t DataLimit = 30;
  NeighbourBuffer() { slots_.reserve(2 * DataLimit); }
  size_t Count() const { return count_; }
  void Reset() { count_ = 0; }
  // Slot i, 1-based as the callers count.
  const NeighbourSlot& Slot(size_t i) const { return slots_[i - 1]; }
  NeighbourSlot& Slot(size_t i) { return slots_[i - 1]; }
  NeighbourSlot& Append() {
    if (count_ == slots_.size()) slots_.emplace_back();
    NeighbourSlot& slot = slots_[count_++];
    slot = NeighbourSlot{};
    return slot;
  }

 private:
  std::vector<NeighbourSlot> slots_;  // slots beyond count_ are kept to avoid reallocating
  size_t count_ = 0;
};

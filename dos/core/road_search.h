#pragma once
// ZOMADOS' shortest-time search on a region's road graph. The times are the least total of
// whole minutes from the source to every point, roads used both ways: the fixpoint of
// relaxing every road until nothing changes, here reached with a label-setting search (a
// binary heap of (minutes, point)), which gives the same times.
//
// Costs: minutes 1..255 per road; a total of 65535 or more is not held (65535 means
// unreachable), so a point farther than 65534 minutes is unreachable rather than given a sum
// that wrapped.
//
// The path is walked back from the target: at each point the neighbours are tried in
// descending order of point number, and the first one whose time plus the road's minutes
// equals the point's time is taken. Of two equally fast ways the path therefore follows, at
// every point, the highest-numbered neighbour that closes the gap.
#include <cstdint>
#include <vector>

#include "dos/core/road_graph.h"

inline constexpr uint16_t Unreachable = 65535;

struct RoadSearchResults {
  std::vector<uint16_t> RoadTimes;     // by point 1..n (entry 0 unused); Unreachable = none
  std::vector<LocalPoint> PathPoints;  // the path found, target first, source last
  std::vector<uint32_t> Heap;          // scratch of the search, kept for its capacity

  // The time of a point, Unreachable for one outside the last search's 1..n.
  uint16_t TimeOf(LocalPoint p) const {
    return p.Value() >= 1 && p.Value() < RoadTimes.size() ? RoadTimes[p.Value()] : Unreachable;
  }
};

// Fills RoadTimes[1..n]. A source outside 1..n leaves every point unreachable.
void ComputeRoadTimes(const RoadGraph& graph, LocalPoint source, RoadSearchResults& results);

// Runs ComputeRoadTimes and walks the path back into PathPoints; returns the count of its
// points. Count 1: the target is unreachable (or outside 1..n), or it is the source; PathPoints
// then holds the target alone. A path of more than 500 points is refused with RoadLimitError
// PathPoints (RoadTimes stay filled, PathPoints is emptied).
size_t FindRoadPath(const RoadGraph& graph, LocalPoint source, LocalPoint target, RoadSearchResults& results);

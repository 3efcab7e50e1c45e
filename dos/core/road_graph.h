#pragma once
// The road graph of one region for ZOMADOS' shortest-time search: a sparse symmetric graph over
// the region-local points 1..PointCount, each pair of points joined by a road held once per
// direction with its travel time in whole minutes. Built from the region's road file for each
// search and dropped right after it.
//
// Layout (contiguous, no node per road): the roads at point p are Neighbour[k], Minutes[k] for
// k in FirstOut[p] .. FirstOut[p + 1] - 1, in descending order of neighbour number, which is
// the order in which the walk-back of the search tries them. FirstOut has PointCount + 2
// entries; entry 0 is unused (FirstOut[0] = FirstOut[1] = 0).
#include <array>
#include <cassert>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/datafiles/point_types.h"
#include "engine/datafiles/road_record.h"

struct DosState;

inline constexpr uint16_t MaxRegionPoints = 7100;  // points of one region held by the search
inline constexpr size_t MaxPathPoints = 500;       // points of one path found
inline constexpr size_t RoadBlockRecords = 1000;   // road records read at a time

struct RoadGraph {
  LocalPoint PointCount{0};
  std::vector<uint32_t> FirstOut;
  std::vector<LocalPoint> Neighbour;
  std::vector<uint8_t> Minutes;  // 1..255

  // p in 1..PointCount.
  std::span<const LocalPoint> NeighboursOf(LocalPoint p) const {
    assert(p >= LocalPoint{1} && p <= PointCount);
    return {Neighbour.data() + FirstOut[p.Value()], FirstOut[p.Value() + 1u] - FirstOut[p.Value()]};
  }
  std::span<const uint8_t> MinutesOf(LocalPoint p) const {
    assert(p >= LocalPoint{1} && p <= PointCount);
    return {Minutes.data() + FirstOut[p.Value()], FirstOut[p.Value() + 1u] - FirstOut[p.Value()]};
  }
  size_t RoadCount() const { return Neighbour.size() / 2; }
};

// A limit of the search's tables that a region or a path goes beyond. The search refuses it
// (nothing is computed) and the caller treats it like a route that cannot be found.
enum class RoadLimit { RegionPoints, PathPoints };

class RoadLimitError : public std::runtime_error {
 public:
  explicit RoadLimitError(RoadLimit limit);
  RoadLimit Limit;
};

// Collects roads and merges the ones between the same two points: the graph keeps one road per
// pair, with the smaller time.
class RoadGraphBuilder {
 public:
  // Throws RoadLimitError RegionPoints above MaxRegionPoints.
  explicit RoadGraphBuilder(size_t pointCount);
  // Either order of the ends. False, and nothing entered, when an end is 0 or above the point
  // count. A road from a point to itself is accepted but not entered: it never shortens a way,
  // and in the graph it would give the point a time of its own.
  bool Add(LocalPoint a, LocalPoint b, uint8_t minutes);
  RoadGraph Finish();

 private:
  LocalPoint pointCount_;
  std::vector<uint32_t> pairs_;  // lower point << 16 | higher point
  std::vector<uint8_t> minutes_;
};

// Whole minutes a road takes at the speed of its class: trunc(Length / 10 km / (speed / 60
// km/min)) = trunc(6 * Length / speed), computed in integers so that a road whose time is a
// whole number of minutes gets exactly that number (10 km at 8 km/h: 75). Classes 0..5 and 10
// use their speed; every other class, and a speed of 0, give 1 minute; a result of 0 becomes 1.
uint8_t RoadMinutes(uint8_t length, uint8_t roadClass, const std::array<uint8_t, 11>& speedTable);

// The region's graph: n := the number of records of its point file (RegionPoints refused
// above 7100); the roads are the records from RoadRangeFirst on, read in blocks of 1000 while
// the block's first record is at most RoadRangeLast (records 0..10999 with the start-up range);
// a road with an end outside 1..n is left out. A file that cannot be opened or read is a
// DosRunError.
RoadGraph BuildRoadGraph(const DosState& state, int region);

// The graph's invariants: offsets ascending, neighbours in 1..n and not the point itself, in
// strictly descending order at each point, every road present both ways with the same minutes,
// minutes at least 1.
bool IsValidRoadGraph(const RoadGraph& graph);

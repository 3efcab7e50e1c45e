/*
 * Turns a region's road records into a compact adjacency table. BuildRoadGraph feeds each record
 * through RoadMinutes into a RoadGraphBuilder, which packs the two ends into one sortable number.
 * Finish then sorts the roads, drops duplicates, counts the roads at each point and fills the
 * ranges. The path search relies on the resulting order and on minutes never being 0, and
 * IsValidRoadGraph checks both, in builds with assertions on.
 */
#include "dos/core/road_graph.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <numeric>

#include "dos/core/dos_files.h"
#include "dos/core/dos_state.h"

namespace {

const char* LimitText(RoadLimit limit) {
  return limit == RoadLimit::RegionPoints ? "a region of more than 7100 points" : "a path of more than 500 points";
}

}  // namespace

RoadLimitError::RoadLimitError(RoadLimit limit) : std::runtime_error(LimitText(limit)), Limit(limit) {}

RoadGraphBuilder::RoadGraphBuilder(size_t pointCount) : pointCount_{0} {
  // The limit is tested before the cast below, so the count cannot be cut to 16 bits unnoticed.
  if (pointCount > MaxRegionPoints) throw RoadLimitError(RoadLimit::RegionPoints);
  pointCount_ = LocalPoint(static_cast<uint16_t>(pointCount));
}

bool RoadGraphBuilder::Add(LocalPoint a, LocalPoint b, uint8_t minutes) {
  // With the ends in ascending order, both directions of a road get the same key, and testing a
  // against 0 and b against the count covers both ends.
  if (a > b) std::swap(a, b);
  if (a == LocalPoint{0} || b > pointCount_) return false;
  if (a == b) return true;
  // The road 5 to 3 is held as 3 * 65536 + 5 = 196613, so numeric order sorts by lower point, then
  // by higher point.
  pairs_.push_back(static_cast<uint32_t>(a.Value()) << 16 | b.Value());
  // At least one minute per road makes times fall strictly on the walk back from the target, which
  // therefore cannot circle.
  minutes_.push_back(minutes == 0 ? 1 : minutes);
  return true;
}

RoadGraph RoadGraphBuilder::Finish() {
  // Roads ordered by their pair, the smaller time first within a pair; the first of each pair
  // is the one kept.
  std::vector<uint32_t> order(pairs_.size());
  // Indices are sorted instead of the roads, so pairs_ and minutes_ stay parallel.
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(), [&](uint32_t x, uint32_t y) {
    return pairs_[x] != pairs_[y] ? pairs_[x] < pairs_[y] : minutes_[x] < minutes_[y];
  });
  std::vector<uint32_t> kept;
  kept.reserve(order.size());
  for (size_t i = 0; i < order.size(); ++i)
    if (i == 0 || pairs_[order[i]] != pairs_[order[i - 1]]) kept.push_back(order[i]);

  RoadGraph graph;
  const size_t n = pointCount_.Value();
  graph.PointCount = pointCount_;
  graph.FirstOut.assign(n + 2, 0);
  for (uint32_t road : kept) {
    // The count of point p goes into entry p + 1, which is why the table needs an entry n + 1.
    ++graph.FirstOut[(pairs_[road] >> 16) + 1];
    ++graph.FirstOut[(pairs_[road] & 0xFFFF) + 1];
  }
  // The running sum turns counts into offsets. For the roads 1-2 and 1-3 among 3 points, 0 0 2 1 1
  // becomes 0 0 2 3 4: point 1 has slots 0 and 1, point 2 slot 2, point 3 slot 3.
  std::partial_sum(graph.FirstOut.begin(), graph.FirstOut.end(), graph.FirstOut.begin());
  graph.Neighbour.resize(kept.size() * 2);
  graph.Minutes.resize(kept.size() * 2);
  // In ascending pair order every point meets its neighbours in ascending order (the lower
  // ones, as the higher end of their pairs, before the higher ones); filling each point's range
  // from its end backwards leaves it in descending neighbour order.
  std::vector<uint32_t> end = graph.FirstOut;
  for (uint32_t road : kept) {
    const auto a = LocalPoint(static_cast<uint16_t>(pairs_[road] >> 16));
    const auto b = LocalPoint(static_cast<uint16_t>(pairs_[road] & 0xFFFF));
    // The end offset lies one past the range, so it is lowered before use.
    const uint32_t ka = --end[a.Value() + 1u];
    graph.Neighbour[ka] = b;
    graph.Minutes[ka] = minutes_[road];
    const uint32_t kb = --end[b.Value() + 1u];
    graph.Neighbour[kb] = a;
    graph.Minutes[kb] = minutes_[road];
  }
  assert(IsValidRoadGraph(graph));
  return graph;
}

uint8_t RoadMinutes(uint8_t length, uint8_t roadClass, const std::array<uint8_t, 11>& speedTable) {
  // This test also keeps a class above 10 from indexing past the 11 speeds.
  if (roadClass > 10 || (roadClass >= 6 && roadClass <= 9)) return 1;
  const unsigned speed = speedTable[roadClass];
  if (speed == 0) return 1;
  // Length in tenths of a km, speed in km/h: minutes = (Length / 10) / (speed / 60).
  const unsigned minutes = 6u * length / speed;
  // Length 5 at speed 50 gives 30 / 50 = 0 and becomes 1; length 255 at speed 5 gives 306 and is
  // held at 255, the most a byte takes.
  return static_cast<uint8_t>(std::clamp(minutes, 1u, 255u));
}

RoadGraph BuildRoadGraph(const DosState& state, int region) {
  const RegionDescriptorRecord& files = state.RegionDescriptor.at(static_cast<size_t>(region));
  const size_t n = DosRecordCount<PointRecord>(state.Dir, files.PointFile);
  RoadGraphBuilder builder(n);
  DosRecordFile<RoadRecord> roads(state.Dir, files.RoadFile);
  return DosFileOperation(files.RoadFile, [&] {
    for (size_t position = state.RoadRangeFirst; position <= state.RoadRangeLast && position < roads.Count();
         position += RoadBlockRecords) {
      // Add's result is dropped, so a road with a bad end is skipped and the build goes on.
      for (const RoadRecord& road : roads.ReadRun(position, RoadBlockRecords))
        builder.Add(road.From, road.To, RoadMinutes(road.Length, road.Class, state.SpeedTable));
    }
    return builder.Finish();
  });
}

bool IsValidRoadGraph(const RoadGraph& graph) {
  const size_t n = graph.PointCount.Value();
  // The size is tested first because the entries read next, up to n + 1, depend on it.
  if (graph.FirstOut.size() != n + 2 || graph.FirstOut[0] != 0 || graph.FirstOut[1] != 0) return false;
  if (graph.Neighbour.size() != graph.FirstOut[n + 1] || graph.Minutes.size() != graph.Neighbour.size()) return false;
  // Ascending offsets must be settled before the spans below are formed, as a falling pair would
  // wrap the unsigned length.
  for (size_t p = 1; p <= n; ++p)
    if (graph.FirstOut[p + 1] < graph.FirstOut[p]) return false;
  for (LocalPoint p{1}; p <= graph.PointCount; ++p) {
    const auto neighbours = graph.NeighboursOf(p);
    const auto minutes = graph.MinutesOf(p);
    for (size_t k = 0; k < neighbours.size(); ++k) {
      const LocalPoint q = neighbours[k];
      if (q < LocalPoint{1} || q > graph.PointCount || q == p || minutes[k] == 0) return false;
      if (k > 0 && neighbours[k - 1] <= q) return false;
      // The way back: q's range is in descending order, so a binary search finds p.
      const auto back = graph.NeighboursOf(q);
      const auto it = std::lower_bound(back.begin(), back.end(), p, std::greater<LocalPoint>());
      if (it == back.end() || *it != p || graph.MinutesOf(q)[static_cast<size_t>(it - back.begin())] != minutes[k])
        return false;
    }
  }
  return true;
}

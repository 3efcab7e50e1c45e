#include "dos/core/road_search.h"

#include <algorithm>
#include <functional>

namespace {

// Heap entries: minutes in the high half, point in the low half, so the smallest entry is the
// nearest point (ties by lower point number, which does not change any time).
uint32_t Entry(uint16_t minutes, LocalPoint p) { return static_cast<uint32_t>(minutes) << 16 | p.Value(); }

}  // namespace

void ComputeRoadTimes(const RoadGraph& graph, LocalPoint source, RoadSearchResults& results) {
  const LocalPoint n = graph.PointCount;
  results.RoadTimes.assign(static_cast<size_t>(n.Value()) + 1, Unreachable);
  if (source < LocalPoint{1} || source > n) return;
  std::vector<uint16_t>& times = results.RoadTimes;
  std::vector<uint32_t>& heap = results.Heap;
  heap.clear();
  times[source.Value()] = 0;
  heap.push_back(Entry(0, source));
  const auto later = std::greater<uint32_t>();
  while (!heap.empty()) {
    std::pop_heap(heap.begin(), heap.end(), later);
    const uint32_t top = heap.back();
    heap.pop_back();
    const auto p = LocalPoint(static_cast<uint16_t>(top & 0xFFFF));
    const auto t = static_cast<uint16_t>(top >> 16);
    if (t != times[p.Value()]) continue;  // an older, longer entry of p
    const auto neighbours = graph.NeighboursOf(p);
    const auto minutes = graph.MinutesOf(p);
    for (size_t k = 0; k < neighbours.size(); ++k) {
      const uint32_t sum = static_cast<uint32_t>(t) + minutes[k];
      const LocalPoint q = neighbours[k];
      if (sum < times[q.Value()]) {  // never 65535 or more: times[q] is at most 65535
        times[q.Value()] = static_cast<uint16_t>(sum);
        heap.push_back(Entry(times[q.Value()], q));
        std::push_heap(heap.begin(), heap.end(), later);
      }
    }
  }
}

size_t FindRoadPath(const RoadGraph& graph, LocalPoint source, LocalPoint target, RoadSearchResults& results) {
  ComputeRoadTimes(graph, source, results);
  std::vector<LocalPoint>& path = results.PathPoints;
  path.assign(1, target);
  if (results.TimeOf(target) == Unreachable) return 1;
  const std::vector<uint16_t>& times = results.RoadTimes;
  LocalPoint previous{0};  // nothing is excluded for the first step
  while (path.back() != source) {
    const LocalPoint p = path.back();
    const auto neighbours = graph.NeighboursOf(p);
    const auto minutes = graph.MinutesOf(p);
    LocalPoint next{0};
    for (size_t k = 0; k < neighbours.size(); ++k) {
      const LocalPoint q = neighbours[k];
      if (q != previous && times[q.Value()] != Unreachable && times[q.Value()] + minutes[k] == times[p.Value()]) {
        next = q;
        break;
      }
    }
    // Every reachable point other than the source has a neighbour closing its gap, and times
    // fall strictly along the walk (minutes are at least 1), so it ends at the source.
    if (next == LocalPoint{0}) {
      path.assign(1, target);
      return 1;
    }
    if (path.size() == MaxPathPoints) {
      path.clear();
      throw RoadLimitError(RoadLimit::PathPoints);
    }
    path.push_back(next);
    previous = p;
  }
  return path.size();
}

#include "dos/core/crossing_graph.h"

#include <algorithm>

#include "dos/core/dos_files.h"
#include "dos/core/road_graph.h"
#include "dos/core/road_search.h"
#include "engine/datafiles/crossing_link_record.h"

namespace {

constexpr size_t LinkBlockRecords = 50;

using CrossingTimeTable = std::array<uint16_t, MaxCrossings + 1>;  // by crossing 1..80

size_t HeldCrossings(const DosState& state) { return std::min<size_t>(state.CrossingCount, MaxCrossings); }

// The minutes from `point` to each crossing's point in `region` (Unreachable where the crossing
// has no side there or no road leads to it); the value through PointB wins when both sides lie
// in the region. The region's graph is dropped on return.
void TimesToCrossings(DosState& state, uint8_t region, LocalPoint point, CrossingTimeTable& times) {
  times.fill(Unreachable);
  {
    const RoadGraph graph = BuildRoadGraph(state, region);
    ComputeRoadTimes(graph, point, state.Search);
  }
  for (size_t k = 1; k <= HeldCrossings(state); ++k) {
    const CrossingRecord& c = state.CrossingTable[k];
    if (c.RegionA == region) times[k] = state.Search.TimeOf(c.PointA);
    if (c.RegionB == region) times[k] = state.Search.TimeOf(c.PointB);
  }
}

bool AnyReached(const DosState& state, const CrossingTimeTable& times) {
  return std::any_of(times.begin() + 1, times.begin() + 1 + static_cast<ptrdiff_t>(HeldCrossings(state)),
                     [](uint16_t t) { return t != Unreachable; });
}

// Appends the leg of `region` from entry to exit (a single point when they are the same). False
// when a point lies outside the region's points, no road path joins them, or the tables are full.
bool AppendRoadLeg(DosState& state, uint8_t region, LocalPoint entry, LocalPoint exit, RouteTables& route) {
  size_t count = 0;
  {
    const RoadGraph graph = BuildRoadGraph(state, region);
    const auto inGraph = [&](LocalPoint p) { return p >= LocalPoint{1} && p <= graph.PointCount; };
    if (!inGraph(entry) || !inGraph(exit)) return false;
    count = FindRoadPath(graph, entry, exit, state.Search);
  }
  if (count <= 1 && entry != exit) return false;
  // The path comes exit first.
  const std::vector<LocalPoint> travel(state.Search.PathPoints.rbegin(), state.Search.PathPoints.rend());
  return AppendLeg(route, region, travel);
}

}  // namespace

CrossingGraph CrossingGraphCreate(size_t crossingCount) {
  CrossingGraph graph;
  graph.NodeCount = static_cast<uint8_t>(std::min(crossingCount, MaxCrossings) + 2);
  for (auto& row : graph.Minutes) row.fill(Unreachable);
  return graph;
}

bool CrossingGraphAdd(CrossingGraph& graph, size_t a, size_t b, uint16_t minutes) {
  if (a == 0 || b == 0 || a > graph.NodeCount || b > graph.NodeCount) return false;
  if (a == b) return true;
  uint16_t& link = graph.Minutes[a][b];
  link = std::min(link, minutes);
  graph.Minutes[b][a] = link;
  return true;
}

size_t LoadCrossingLinks(const DosState& state, CrossingGraph& graph) {
  DosRecordFile<CrossingLink> file(state.Dir, CrossingLinkFile);
  size_t entered = 0;
  for (size_t first = 0; first < file.Count(); first += LinkBlockRecords)
    for (const CrossingLink& link : file.ReadRun(first, LinkBlockRecords)) {
      const size_t a = std::min(link.CrossingA, link.CrossingB), b = std::max(link.CrossingA, link.CrossingB);
      if (a == 0 || b > graph.CrossingNodes()) continue;
      // Through no region, or to a crossing that leads nowhere (read as damaged): no link.
      if (link.Region < 1 || link.Region > DosRegionCount) continue;
      if (state.CrossingTable[a].RegionA == 0 || state.CrossingTable[b].RegionA == 0) continue;
      entered += CrossingGraphAdd(graph, a, b, link.Minutes);
    }
  return entered;
}

CrossingGraph BuildCrossingGraph(const DosState& state) {
  CrossingGraph graph = CrossingGraphCreate(HeldCrossings(state));
  LoadCrossingLinks(state, graph);
  return graph;
}

void ComputeCrossingTimes(const CrossingGraph& graph, uint8_t source, CrossingSearchResults& results) {
  auto& times = results.CrossingTimes;
  times.fill(Unreachable);
  const size_t n = graph.NodeCount;
  if (source < 1 || source > n) return;
  std::array<bool, MaxCrossingNodes + 1> done{};
  times[source] = 0;
  for (;;) {
    size_t p = 0;  // the nearest node not done yet
    for (size_t q = 1; q <= n; ++q)
      if (!done[q] && times[q] != Unreachable && (p == 0 || times[q] < times[p])) p = q;
    if (p == 0) return;
    done[p] = true;
    for (size_t q = 1; q <= n; ++q) {
      const uint16_t link = graph.Minutes[p][q];
      if (done[q] || link == Unreachable) continue;
      const uint32_t sum = uint32_t{times[p]} + link;
      if (sum < times[q]) times[q] = static_cast<uint16_t>(sum);  // below 65535: times[q] is at most that
    }
  }
}

size_t FindCrossingPath(const CrossingGraph& graph, uint8_t source, uint8_t target, CrossingSearchResults& results) {
  ComputeCrossingTimes(graph, source, results);
  const auto& times = results.CrossingTimes;
  std::vector<uint8_t>& path = results.CrossingPath;
  path.assign(1, target);
  const size_t n = graph.NodeCount;
  if (target < 1 || target > n || times[target] == Unreachable) return 1;
  std::array<bool, MaxCrossingNodes + 1> visited{};
  visited[target] = true;
  std::vector<size_t> nextToTry{n};  // per node of the path: the neighbour to try next
  while (path.back() != source) {
    const uint8_t p = path.back();
    size_t q = nextToTry.back();
    for (; q >= 1; --q) {
      const uint16_t link = graph.Minutes[q][p];
      if (!visited[q] && link != Unreachable && times[q] != Unreachable && uint32_t{times[q]} + link == times[p]) break;
    }
    if (q == 0) {  // a node reached over links of 0 minutes with no way on: step back
      path.pop_back();
      nextToTry.pop_back();
      if (path.empty()) {  // cannot happen for a reachable target; kept as a bound
        path.assign(1, target);
        return 1;
      }
      continue;
    }
    nextToTry.back() = q - 1;
    visited[q] = true;
    path.push_back(static_cast<uint8_t>(q));
    nextToTry.push_back(n);
  }
  return path.size();
}

size_t FindBoundedCrossingPath(const CrossingGraph& graph, uint8_t source, uint8_t target, size_t maxNodes,
                               CrossingSearchResults& results) {
  std::vector<uint8_t>& path = results.CrossingPath;
  path.assign(1, target);
  const size_t n = graph.NodeCount;
  if (source < 1 || source > n || target < 1 || target > n || maxNodes < 1) return 1;
  // best[h][v]: the least minutes from the source to v over at most h links.
  const size_t maxLinks = maxNodes - 1;
  using Row = std::array<uint16_t, MaxCrossingNodes + 1>;
  std::vector<Row> best(maxLinks + 1);
  best[0].fill(Unreachable);
  best[0][source] = 0;
  for (size_t h = 1; h <= maxLinks; ++h) {
    best[h] = best[h - 1];
    for (size_t u = 1; u <= n; ++u) {
      if (best[h - 1][u] == Unreachable) continue;
      for (size_t v = 1; v <= n; ++v) {
        const uint16_t link = graph.Minutes[u][v];
        if (link == Unreachable || u == v) continue;
        const uint32_t sum = uint32_t{best[h - 1][u]} + link;
        if (sum < best[h][v]) best[h][v] = static_cast<uint16_t>(sum);
      }
    }
  }
  results.CrossingTimes = best[maxLinks];
  if (target == source || best[maxLinks][target] == Unreachable) return 1;
  // Back from the target with the fewest links that keep the time: such a walk never repeats a
  // node (a repeat would close a loop that could be left out with fewer links).
  size_t h = maxLinks;
  uint8_t v = target;
  while (v != source) {
    while (h > 0 && best[h - 1][v] == best[h][v]) --h;
    size_t u = n;
    for (; u >= 1; --u) {
      const uint16_t link = graph.Minutes[u][v];
      if (u != v && link != Unreachable && best[h - 1][u] != Unreachable &&
          uint32_t{best[h - 1][u]} + link == best[h][v])
        break;
    }
    if (u == 0) {  // cannot happen: best[h][v] came from such a link
      path.assign(1, target);
      return 1;
    }
    v = static_cast<uint8_t>(u);
    --h;
    path.push_back(v);
  }
  return path.size();
}

bool CrossBorder(const DosState& state, size_t crossing, uint8_t& region, LocalPoint& exitPoint,
                 LocalPoint& entryPoint) {
  if (crossing < 1 || crossing > HeldCrossings(state)) return false;
  const CrossingRecord& r = state.CrossingTable[crossing];
  if (r.RegionA == region) {
    exitPoint = r.PointA;
    entryPoint = r.PointB;
    region = r.RegionB;
  } else if (r.RegionB == region) {
    exitPoint = r.PointB;
    entryPoint = r.PointA;
    region = r.RegionA;
  } else {
    return false;
  }
  return true;
}

CrossRouteOutcome RouteAcrossRegions(DosState& state, LocalPoint startPoint, LocalPoint destinationPoint) {
  const uint8_t startRegion = state.StartRegion, destinationRegion = state.DestinationRegion;
  try {
    CrossingTimeTable startToCrossing, destinationToCrossing;
    TimesToCrossings(state, startRegion, startPoint, startToCrossing);
    TimesToCrossings(state, destinationRegion, destinationPoint, destinationToCrossing);
    if (!AnyReached(state, startToCrossing) || !AnyReached(state, destinationToCrossing))
      return CrossRouteOutcome::NotFound;

    CrossingSearchResults search;
    {
      CrossingGraph graph = BuildCrossingGraph(state);
      for (size_t k = 1; k <= graph.CrossingNodes(); ++k) {
        if (startToCrossing[k] != Unreachable) CrossingGraphAdd(graph, k, graph.StartNode(), startToCrossing[k]);
        if (destinationToCrossing[k] != Unreachable)
          CrossingGraphAdd(graph, k, graph.DestinationNode(), destinationToCrossing[k]);
      }
      FindCrossingPath(graph, graph.StartNode(), graph.DestinationNode(), search);
      // The fastest chain may pass more crossings than the route tables hold: then the fastest
      // of those that fit.
      if (search.CrossingPath.size() > MaxCrossingPathNodes &&
          FindBoundedCrossingPath(graph, graph.StartNode(), graph.DestinationNode(), MaxCrossingPathNodes, search) <= 1)
        return CrossRouteOutcome::TooManyCrossings;
    }
    const std::vector<uint8_t>& path = search.CrossingPath;  // destination node first
    if (path.size() <= 1) return CrossRouteOutcome::NotFound;
    if (path.size() > MaxCrossingPathNodes) return CrossRouteOutcome::Refused;

    RouteTables route;
    uint8_t region = startRegion;
    LocalPoint entry = startPoint;
    for (size_t i = path.size() - 2; i >= 1; --i) {  // the crossings in travel order
      const uint8_t legRegion = region;
      LocalPoint exit{0}, nextEntry{0};
      if (!CrossBorder(state, path[i], region, exit, nextEntry)) return CrossRouteOutcome::Refused;
      if (!AppendRoadLeg(state, legRegion, entry, exit, route)) return CrossRouteOutcome::Refused;
      entry = nextEntry;
    }
    if (region != destinationRegion || !AppendRoadLeg(state, destinationRegion, entry, destinationPoint, route))
      return CrossRouteOutcome::Refused;
    state.Route = route;
  } catch (const RoadLimitError&) {
    return CrossRouteOutcome::Refused;
  }
  state.CurrentRegion = state.Route.LegRegions[1];
  return CrossRouteOutcome::Found;
}

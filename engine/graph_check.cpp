// The road graph's one validator: the loader runs it after every load in the sanitizer build,
// and the tests run it on every graph they build.
#include <string>

#include "engine/search_workspace.h"
#include "engine/t_matrix.h"

// Returns nothing for a sound graph, otherwise the text of the first fault found. The order of the
// checks matters: table sizes and edge ends are proved first, because the chain walks index by
// them, and the search tables are compared last, against chains already known to be right.
std::optional<std::string> TMatrix::CheckGraph() const {
  const auto at = [](const char* what, size_t n) { return std::string(what) + " " + std::to_string(n); };
  if (outgoing_.size() != PointTableSize || incoming_.size() != PointTableSize ||
      lastOutgoing_.size() != PointTableSize || lastIncoming_.size() != PointTableSize)
    return "chain tables not of the point table's size";
  for (size_t e = 0; e < edges_.size(); ++e) {
    const RoadEdge& edge = edges_[e];
    if (edge.From.Value() >= PointTableSize || edge.To.Value() >= PointTableSize)
      return at("end beyond the table: edge", e);
    // The sum is taken in size_t, so a large start plus its count does not wrap round to a small
    // number. An edge without shape points may start exactly at the pool's end.
    if (static_cast<size_t>(edge.FirstShape) + edge.ShapeCount > shapes_.size())
      return at("shape beyond the pool: edge", e);
  }
  // Each chain runs through the point's edges in loading order, ends at its tail, and the two
  // kinds of chain together hold every edge once each.
  size_t outTotal = 0, inTotal = 0;
  for (GlobalPoint p{0}; p.Value() < PointTableSize; ++p) {
    const auto walk = [&](uint32_t head, uint32_t tail, bool out, size_t& total) -> std::optional<std::string> {
      uint32_t previous = NoEdge;
      for (uint32_t e = head; e != NoEdge; e = out ? edges_[e].NextFrom : edges_[e].NextTo) {
        if (e >= edges_.size()) return at("chain leaves the edges at point", p.Value());
        // Strictly rising edge numbers also prove that the walk ends, since a chain that looped
        // would have to step back to a number already passed.
        if (previous != NoEdge && e <= previous) return at("chain out of loading order at point", p.Value());
        if ((out ? edges_[e].From : edges_[e].To) != p) return at("chain holds a foreign edge at point", p.Value());
        previous = e;
        ++total;
      }
      // For an empty chain previous is still NoEdge, so the stored tail must be NoEdge as well.
      if (previous != tail) return at("chain tail wrong at point", p.Value());
      return std::nullopt;
    };
    if (auto fault = walk(outgoing_[p], lastOutgoing_[p], true, outTotal)) return fault;
    if (auto fault = walk(incoming_[p], lastIncoming_[p], false, inTotal)) return fault;
  }
  // No edge can be counted twice in a chain or turn up in another point's chain, so equal totals
  // mean that none is missing.
  if (outTotal != edges_.size() || inTotal != edges_.size()) return "chains miss an edge";

  const SearchWorkspace& w = *workspace_;
  // Search tables not marked current are not compared, and the graph passes on its chains alone.
  if (!w.AdjacencyCurrent) return std::nullopt;
  if (w.IndexOf.size() != PointTableSize || w.PointOf.size() != PointTableSize ||
      w.AdjacencyStart.size() != PointTableSize + 1)
    return "search tables not of the point table's size";
  if (w.AdjacencyStart[0] != 0 || w.AdjacencyStart[PointTableSize] != w.Adjacency.size() ||
      w.AdjacencyEdge.size() != w.Adjacency.size() || w.AdjacencyFrom.size() != w.Adjacency.size())
    return "adjacency sizes disagree";
  for (SearchIndex i{0}; i.Value() < PointTableSize; ++i) {
    const GlobalPoint p = w.PointOf[i];
    // Every index must come back to itself through its point, so no two indices can share a point.
    if (p.Value() >= PointTableSize || w.IndexOf[p] != i)
      return at("search numbering not one to one at index", i.Value());
    // The roads of index i fill the places first to end - 1: starts 0, 2, 2 give index 0 two roads
    // and index 1 none.
    const uint32_t first = w.AdjacencyStart[i], end = w.AdjacencyStart[i.Value() + 1u];
    if (end < first) return at("adjacency starts descend at index", i.Value());
    // The roads at p in CollectNeighbours' order: outgoing, then incoming.
    uint32_t k = first;
    // Compares the next unread adjacency place with edge e and steps on, so the sequence of calls
    // fixes the expected order.
    const auto agree = [&](uint32_t e, GlobalPoint other) {
      if (k == end) return false;
      const AdjacentRoad& road = w.Adjacency[k];
      const bool same = w.AdjacencyEdge[k] == e && w.AdjacencyFrom[k] == i && road.Other.Value() < PointTableSize &&
                        w.PointOf[road.Other] == other && road.Length == static_cast<uint8_t>(edges_[e].Length) &&
                        road.RoadClass == edges_[e].RoadClass;
      ++k;
      return same;
    };
    for (uint32_t e = outgoing_[p]; e != NoEdge; e = edges_[e].NextFrom)
      if (!agree(e, edges_[e].To)) return at("adjacency disagrees with the chains at point", p.Value());
    for (uint32_t e = incoming_[p]; e != NoEdge; e = edges_[e].NextTo)
      if (!agree(e, edges_[e].From)) return at("adjacency disagrees with the chains at point", p.Value());
    if (k != end) return at("adjacency holds roads the chains do not at point", p.Value());
  }
  return std::nullopt;
}

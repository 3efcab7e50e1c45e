/*
 * Keeps the road network as one growing list of edges, threaded into an outgoing and an incoming
 * chain per point, and derives from it a flat, renumbered copy for the route search. AddRoad
 * appends to the chains and RollBackTo takes the newest edges off again; both clear
 * AdjacencyCurrent, and BuildAdjacency sets it once the copy matches the edges. The neighbour and
 * shape queries walk the chains directly and do not need the copy. Edges refer to one another by
 * index, so the list may move in memory as it grows.
 */
#include "engine/t_matrix.h"

#include <algorithm>
#include <cassert>
#include <new>

#include "engine/datafiles/data_error.h"
#include "engine/lang_texts.h"
#include "engine/no_memory_error.h"
#include "engine/search_workspace.h"

TMatrix::TMatrix() {
  // Any table that cannot be allocated, the search's workspace included, ends in the one exception
  // that callers expect.
  try {
    outgoing_.assign(PointTableSize, NoEdge);
    incoming_.assign(PointTableSize, NoEdge);
    lastOutgoing_.assign(PointTableSize, NoEdge);
    lastIncoming_.assign(PointTableSize, NoEdge);
    NodeOf.assign(PointTableSize, NoNode);
    workspace_ = std::make_unique<SearchWorkspace>();
  } catch (const std::bad_alloc&) {
    throw ENincsMemoria();
  }
}

// Defaulted here because the header only declares SearchWorkspace, and unique_ptr needs the
// complete type to delete it. A moved-from matrix has no workspace, so AddRoad and RollBackTo must
// not be called on it.
TMatrix::~TMatrix() = default;
TMatrix::TMatrix(TMatrix&&) noexcept = default;
TMatrix& TMatrix::operator=(TMatrix&&) noexcept = default;

SearchWorkspace::SearchWorkspace() {
  PointLabel.assign(PointTableSize, NoNode);
  Points.Word.fill(Unreached);
  Points.Way.fill(NoRoad);
  LabelPoint.assign(PointTableSize + 1, SearchIndex{0});
  ScanList.assign(PointTableSize + 1, SearchIndex{0});
  BuildList.assign(PointTableSize + 1, SearchIndex{0});
}

static bool EntersGraph(uint8_t roadClass) { return roadClass <= 4 || roadClass == 10; }

void TMatrix::AddRoad(GlobalPoint from, GlobalPoint to, const RoadRecord& road, std::string_view name,
                      std::span<const ShapePointRecord> shapeFile) {
  assert(outgoing_.size() == PointTableSize && edges_.size() < NoEdge);
  if (!EntersGraph(road.Class)) return;
  // Both range checks come before the first change to shapes_, edges_ or the chains, so a refused
  // road leaves the graph as it was.
  if (from.Value() >= PointTableSize || to.Value() >= PointTableSize)
    throw DataError("roads", -1, DataErrorKind::OutOfRange);
  // Widened to size_t before the addition. FirstShape 10 with ShapeCount 3 uses records 10..12 and
  // needs a shapeFile of at least 13.
  if (road.ShapeCount > 0 && static_cast<size_t>(road.FirstShape) + road.ShapeCount > shapeFile.size())
    throw DataError("shape points", road.FirstShape, DataErrorKind::OutOfRange);

  RoadEdge edge;
  edge.From = from;
  edge.To = to;
  // A recorded length of 0 is stored as 10, and the neighbour slots and the search's copy take
  // over that value.
  edge.Length = road.Length == 0 ? 10 : road.Length;
  edge.RoadClass = road.Class;
  // At most 5 characters and the terminator are stored. An empty name leaves Name[0] zero, which
  // RoadName takes as the sign of an unnamed road.
  const size_t n = std::min<size_t>(name.size(), 5);
  std::copy_n(name.data(), n, edge.Name);
  edge.Name[n] = '\0';
  // The edge's FirstShape counts in shapes_, not in the region's file: with 200 points already
  // held, file records 10..12 become 200..202.
  edge.FirstShape = static_cast<uint32_t>(shapes_.size());
  edge.ShapeCount = road.ShapeCount;
  if (road.ShapeCount > 0) {
    const auto shape = shapeFile.subspan(road.FirstShape, road.ShapeCount);
    shapes_.insert(shapes_.end(), shape.begin(), shape.end());
  }

  const auto e = static_cast<uint32_t>(edges_.size());
  edges_.push_back(edge);
  // The search's copy lacks the new edge from here on.
  workspace_->AdjacencyCurrent = false;
  // The tail table makes appending independent of the chain's length and keeps loading order. If a
  // point's first road is edge 0 and its next is edge 7, the head stays 0, edge 0's NextFrom
  // becomes 7 and the tail becomes 7.
  if (lastOutgoing_[edge.From] == NoEdge)
    outgoing_[edge.From] = e;
  else
    edges_[lastOutgoing_[edge.From]].NextFrom = e;
  lastOutgoing_[edge.From] = e;
  if (lastIncoming_[edge.To] == NoEdge)
    incoming_[edge.To] = e;
  else
    edges_[lastIncoming_[edge.To]].NextTo = e;
  lastIncoming_[edge.To] = e;
}

// Outgoing roads are tried first, so a road running a to b wins over one running b to a, and among
// parallel roads the first loaded wins. The points come in the road's own From-to-To order, so
// with Forward false they run from b to a.
ShapeList TMatrix::FindRoadShape(GlobalPoint a, GlobalPoint b) {
  for (uint32_t e = FirstOutgoing(a); e != NoEdge; e = edges_[e].NextFrom)
    if (edges_[e].To == b) {
      Forward = true;
      return ShapeOf(edges_[e]);
    }
  for (uint32_t e = FirstIncoming(a); e != NoEdge; e = edges_[e].NextTo)
    if (edges_[e].From == b) {
      Forward = false;
      return ShapeOf(edges_[e]);
    }
  return {};
}

void TMatrix::CollectNeighbours(GlobalPoint p) {
  // Slots are numbered from 1 and earlier ones are kept, so the naming pass below starts at the
  // first slot added by this call.
  const size_t first = Neighbours.Count() + 1;
  auto add = [&](const RoadEdge& edge, GlobalPoint other) {
    NeighbourSlot& slot = Neighbours.Append();
    slot.Point = other;
    slot.Length = static_cast<uint8_t>(edge.Length);
    slot.RoadClass = edge.RoadClass;
    slot.Name = edge.NameText();
  };
  for (uint32_t e = FirstOutgoing(p); e != NoEdge; e = edges_[e].NextFrom) add(edges_[e], edges_[e].To);
  for (uint32_t e = FirstIncoming(p); e != NoEdge; e = edges_[e].NextTo) add(edges_[e], edges_[e].From);
  // Unnamed dirt, county and in-settlement roads take their class's name in the current language.
  const LangTexts& texts = Texts();
  for (size_t i = first; i <= Neighbours.Count(); ++i) {
    NeighbourSlot& slot = Neighbours.Slot(i);
    if (!slot.Name.empty()) continue;
    const std::string* name = slot.RoadClass == 0    ? &texts.DefaultRoadNameDirt
                              : slot.RoadClass == 1  ? &texts.DefaultRoadNameCounty
                              : slot.RoadClass == 10 ? &texts.DefaultRoadNameInSettlement
                                                     : nullptr;
    if (name) slot.Name = name->substr(0, 5);
  }
}

std::string_view TMatrix::RoadName(const SearchNode& node) const {
  // A label that no road leads to carries no valid edge index.
  if (node.Edge >= edges_.size()) return {};
  const RoadEdge& road = edges_[node.Edge];
  if (road.Name[0] != '\0') return road.NameText();
  const LangTexts& texts = Texts();
  const std::string* name = road.RoadClass == 0    ? &texts.DefaultRoadNameDirt
                            : road.RoadClass == 1  ? &texts.DefaultRoadNameCounty
                            : road.RoadClass == 10 ? &texts.DefaultRoadNameInSettlement
                                                   : nullptr;
  // The view is made before the cut, so the result points into the language text and not into a
  // temporary string.
  return name ? std::string_view(*name).substr(0, 5) : std::string_view();
}

// Leaves Visited as it is: two parallel roads to the same unvisited point give two slots. Length
// and Name are not filled in here. Reversed marks a shape that is stored from the other point
// towards p.
void TMatrix::CollectUnvisitedNeighbours(GlobalPoint p) {
  auto add = [&](const RoadEdge& edge, GlobalPoint other, bool reversed) {
    NeighbourSlot& slot = Neighbours.Append();
    slot.Point = other;
    slot.RoadClass = edge.RoadClass;
    slot.Shape = ShapeOf(edge);
    slot.Reversed = reversed;
  };
  for (uint32_t e = FirstOutgoing(p); e != NoEdge; e = edges_[e].NextFrom)
    if (!Visited.Test(edges_[e].To)) add(edges_[e], edges_[e].To, false);
  for (uint32_t e = FirstIncoming(p); e != NoEdge; e = edges_[e].NextTo)
    if (!Visited.Test(edges_[e].From)) add(edges_[e], edges_[e].From, true);
}

bool TMatrix::AreAdjacent(GlobalPoint a, GlobalPoint b) {
  // Discards whatever slots the caller had collected in Neighbours.
  Neighbours.Reset();
  CollectNeighbours(a);
  for (size_t i = 1; i <= Neighbours.Count(); ++i)
    if (Neighbours.Slot(i).Point == b) return true;
  return false;
}

void TMatrix::Unlink(uint32_t e) {
  const RoadEdge& edge = edges_[e];
  // e is the last edge of both its chains: find its predecessor in each and make it the tail.
  auto cut = [&](PointIndexed<uint32_t, GlobalPoint>& head, PointIndexed<uint32_t, GlobalPoint>& tail, GlobalPoint p,
                 auto next) {
    if (head[p] == e) {
      head[p] = tail[p] = NoEdge;
      return;
    }
    // The chains have no back links, so the predecessor is found from the head. In the chain 3, 8,
    // 12, removing 12 stops at 8, which becomes the tail.
    uint32_t prev = head[p];
    while (next(edges_[prev]) != e) prev = next(edges_[prev]);
    next(edges_[prev]) = NoEdge;
    tail[p] = prev;
  };
  cut(outgoing_, lastOutgoing_, edge.From, [](RoadEdge& r) -> uint32_t& { return r.NextFrom; });
  cut(incoming_, lastIncoming_, edge.To, [](RoadEdge& r) -> uint32_t& { return r.NextTo; });
}

void TMatrix::RollBackTo(Size size) {
  workspace_->AdjacencyCurrent = false;
  // Newest first, because Unlink can only remove an edge that ends both its chains; it must also
  // run while the edge is still in edges_.
  while (edges_.size() > size.Edges) {
    Unlink(static_cast<uint32_t>(edges_.size() - 1));
    edges_.pop_back();
  }
  // Shape points were appended in the same order as their edges, so those of the removed roads lie
  // at the end. The minimum keeps resize from ever lengthening the list.
  shapes_.resize(std::min(shapes_.size(), size.Shapes));
}

void TMatrix::BuildAdjacency() {
  assert(edges_.size() < SearchWorkspace::NoRoad && shapes_.size() < UINT32_MAX);
  SearchWorkspace& w = *workspace_;
  // Edge indexes grow in loading order, which is the order of every chain.
  PointIndexed<uint32_t, GlobalPoint> outCount(PointTableSize + 1, 0), inCount(PointTableSize + 1, 0);
  for (const RoadEdge& edge : edges_) {
    assert(edge.From.Value() < PointTableSize && edge.To.Value() < PointTableSize);
    ++outCount[edge.From];
    ++inCount[edge.To];
  }
  // The points' roads by global number first, in CollectNeighbours' order; the other ends are
  // global points until the search's numbering is known.
  struct RoadAt {
    GlobalPoint Other;
    uint8_t Length;
    uint8_t RoadClass;
  };
  PointIndexed<uint32_t, GlobalPoint> start(PointTableSize + 1, 0), nextOut(PointTableSize), nextIn(PointTableSize);
  uint32_t at = 0;
  // Gives every point one block, outgoing roads before incoming. If point 0 has 2 outgoing and 1
  // incoming, its outgoing fill from 0, its incoming from 2, and point 1's block starts at 3.
  for (size_t p = 0; p < PointTableSize; ++p) {
    start[p] = at;
    nextOut[p] = at;
    nextIn[p] = at + outCount[p];
    at += outCount[p] + inCount[p];
  }
  start[PointTableSize] = at;
  std::vector<RoadAt> byPoint(at);
  std::vector<uint32_t> edgeOf(at);
  // Each edge is entered twice, once at either end. Going through the edges in ascending order
  // gives every block the order of its chains.
  for (uint32_t e = 0; e < edges_.size(); ++e) {
    const RoadEdge& edge = edges_[e];
    const auto length = static_cast<uint8_t>(edge.Length);
    edgeOf[nextOut[edge.From]] = e;
    byPoint[nextOut[edge.From]++] = {edge.To, length, edge.RoadClass};
    edgeOf[nextIn[edge.To]] = e;
    byPoint[nextIn[edge.To]++] = {edge.From, length, edge.RoadClass};
  }
  const auto roadsAt = [&](GlobalPoint p) {
    return std::span(byPoint).subspan(start[p], start[p.Value() + 1u] - start[p]);
  };

  // The search numbers the points breadth first through the network, so that the points a scan
  // reaches lie close together in its tables (the global numbers follow the files, not the map).
  // Only the tables' layout changes: every point keeps its roads in their order.
  w.IndexOf.assign(PointTableSize, SearchWorkspace::NoIndex);
  w.PointOf.clear();
  w.PointOf.reserve(PointTableSize);
  // PointOf is both the numbering and the breadth-first queue, and an IndexOf other than NoIndex
  // marks a point as already queued. If point 0's roads lead to 7 and then 3, these three points
  // get the numbers 0, 1 and 2 in the order 0, 7, 3.
  const auto number = [&](GlobalPoint p) {
    w.IndexOf[p] = SearchIndex(static_cast<uint16_t>(w.PointOf.size()));
    w.PointOf.push_back(p);
  };
  // Every point still unnumbered starts a new round, so separate networks and points without roads
  // get numbers too. PointOf therefore ends with PointTableSize entries, which the loop over all
  // indexes below relies on.
  for (GlobalPoint root{0}; root.Value() < PointTableSize; ++root) {
    if (w.IndexOf[root] != SearchWorkspace::NoIndex) continue;
    size_t next = w.PointOf.size();
    number(root);
    for (; next < w.PointOf.size(); ++next)
      for (const RoadAt& road : roadsAt(w.PointOf[next]))
        if (w.IndexOf[road.Other] == SearchWorkspace::NoIndex) number(road.Other);
  }
  w.AdjacencyStart.assign(PointTableSize + 1, 0);
  w.Adjacency.clear();
  w.Adjacency.reserve(at);
  w.AdjacencyEdge.clear();
  w.AdjacencyEdge.reserve(at);
  w.AdjacencyFrom.clear();
  w.AdjacencyFrom.reserve(at);
  for (SearchIndex index{0}; index.Value() < PointTableSize; ++index) {
    w.AdjacencyStart[index] = static_cast<uint32_t>(w.Adjacency.size());
    const GlobalPoint p = w.PointOf[index];
    for (uint32_t i = start[p]; i != start[p.Value() + 1u]; ++i) {
      // The three lists are parallel: one position gives the road's other end, its edge and the
      // point it is listed under.
      w.Adjacency.push_back({w.IndexOf[byPoint[i].Other], byPoint[i].Length, byPoint[i].RoadClass});
      w.AdjacencyEdge.push_back(edgeOf[i]);
      w.AdjacencyFrom.push_back(index);
    }
  }
  // The closing entry lets the last point's roads be bounded like any other's, by the start of the
  // next.
  w.AdjacencyStart[PointTableSize] = static_cast<uint32_t>(w.Adjacency.size());
  // Set last, so that an allocation failing part-way does not mark unfinished tables as current.
  w.AdjacencyCurrent = true;
}

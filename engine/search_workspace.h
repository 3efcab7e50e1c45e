#pragma once
// The route search's working state, kept apart from the graph's public face so that only the
// search and the graph see it. The search numbers the points its own way (a SearchIndex per
// global point, breadth first through the network), so that a scan reads one short run of
// memory.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/datafiles/point_indexed.h"
#include "engine/datafiles/point_types.h"
#include "engine/datafiles/record_limits.h"

// A point by the search's numbering: 0 .. PointTableSize - 1, and PointTableSize for the spare
// slot of the point tables.
using SearchIndex = PointNumber<struct SearchIndexKind>;

// One road at a point, as the scans read it: four bytes.
struct AdjacentRoad {
  SearchIndex Other;  // the road's other end
  uint8_t Length;     // tenths of a km
  uint8_t RoadClass;
};
static_assert(sizeof(AdjacentRoad) == 4);

struct SearchWorkspace {
  static constexpr SearchIndex NoIndex{0xFFFF};
  static constexpr uint32_t NoRoad = UINT32_MAX;

  // The search's compact copy of the graph's chains: the roads at index i are
  // Adjacency[AdjacencyStart[i] .. AdjacencyStart[i + 1]), each with its other end's index, in
  // CollectNeighbours' order (outgoing ones, then incoming ones, each in loading order). Built by
  // the first search after a change of the graph. What only the labels need is beside it, by the
  // same position: the edge, and the index of the point it leaves.
  PointIndexed<SearchIndex, GlobalPoint> IndexOf;  // of every global point below PointTableSize
  PointIndexed<GlobalPoint, SearchIndex> PointOf;  // of every index below PointTableSize
  PointIndexed<uint32_t, SearchIndex> AdjacencyStart;
  std::vector<AdjacentRoad> Adjacency;
  std::vector<uint32_t> AdjacencyEdge;
  std::vector<SearchIndex> AdjacencyFrom;
  bool AdjacencyCurrent = false;

  // The search's state of each point, by its search index, in one word: twice its cost (in
  // whole units of the search's fixed-point scale, or a double's bits when it runs in extended
  // precision) and, in the lowest bit, Idle: set while its label waits in no work list, so that
  // an improved label's word is its doubled cost alone. A point without a label has the word
  // Unreached, the largest cost, idle. Beside it its way back: the road entry by which its best
  // way reaches it (NoRoad at the start), which also names the label it came from; and apart,
  // its label (NoNode before its first). Word and way have one slot more, at PointTableSize:
  // the word stays unreached, Best's word for a target outside the table; the way takes the
  // writes of candidates that improve nothing, so that the scans need not branch on them.
  // Labelled points are reset after every search. Words and ways in one object, so that the
  // scans reach both from one address.
  static constexpr uint64_t Idle = 1;
  static constexpr uint64_t Unreached = UINT64_MAX;
  struct PointState {
    std::array<uint64_t, PointTableSize + 1> Word;
    std::array<uint32_t, PointTableSize + 1> Way;
  };
  PointState Points;
  PointIndexed<uint32_t, SearchIndex> PointLabel;
  // The index of each label's point, in label order, and one spare entry.
  std::vector<SearchIndex> LabelPoint;
  uint32_t LabelCount = 0;
  // The work lists, of search indexes. A point waits in at most one list at a time, so each
  // holds at most PointTableSize points; the build list has room for one more, written and not
  // counted by a candidate that appends nothing.
  std::vector<SearchIndex> ScanList, BuildList;
  size_t ScanCount = 0, BuildCount = 0;

  SearchWorkspace();  // throws std::bad_alloc
};

#pragma once
// The road network in memory and the current route request. Every road of every loaded region
// is an edge between two global points with its shape points; each point has an outgoing chain
// (edges whose From it is) and an incoming chain (edges whose To it is), both in insertion
// order: region by region in loading order, each region's roads in file order, then crossings.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/datafiles/record_limits.h"
#include "engine/datafiles/road_record.h"
#include "engine/datafiles/shape_point_record.h"
#include "engine/neighbour_buffer.h"
#include "engine/point_bitset.h"
#include "engine/road_edge.h"
#include "engine/search_node.h"

class TBeallitas;
class EngineWindow;
class SearchDisplay;
class MessageService;
struct MapPoint;

enum RouteMode : uint8_t { Shortest = 0, Fastest = 1, Cheapest = 2 };

class TMatrix {
 public:
  TMatrix();  // throws ENincsMemoria when its tables cannot be had

  // Adds road (From and To already global points) with its road number (first 5 characters
  // kept). Its shape points are records FirstShape .. FirstShape + ShapeCount - 1 of shapeFile.
  // Classes 5..9 and above 10 never enter. Throws DataError OutOfRange when the shape points lie
  // beyond shapeFile or an end is not a point number below 31100; nothing is added then.
  void AddRoad(const RoadRecord& road, std::string_view name, std::span<const ShapePointRecord> shapeFile = {});

  // The shape of a road joining a and b (empty for none or a straight road); sets Forward to
  // true when the road runs From a, false when From b, and leaves it when no road joins them.
  ShapeList FindRoadShape(GlobalPoint a, GlobalPoint b);
  bool Forward = false;

  // Append one slot per road at p to Neighbours.
  void CollectNeighbours(GlobalPoint p);
  void CollectUnvisitedNeighbours(GlobalPoint p);
  bool AreAdjacent(GlobalPoint a, GlobalPoint b);
  NeighbourBuffer Neighbours;

  // The graph's size, and undoing the roads added since a size was taken, for a region whose
  // load fails part-way.
  struct Size {
    size_t Edges, Shapes;
  };
  Size CurrentSize() const { return {edges_.size(), shapes_.size()}; }
  void RollBackTo(Size size);

  size_t EdgeCount() const { return edges_.size(); }
  const RoadEdge& Edge(uint32_t e) const { return edges_[e]; }
  ShapeList ShapeOf(const RoadEdge& edge) const { return {shapes_.data() + edge.FirstShape, edge.ShapeCount}; }
  uint32_t FirstOutgoing(GlobalPoint p) const { return p < PointTableSize ? outgoing_[p] : NoEdge; }
  uint32_t FirstIncoming(GlobalPoint p) const { return p < PointTableSize ? incoming_[p] : NoEdge; }
  bool HasOutgoing(GlobalPoint p) const { return FirstOutgoing(p) != NoEdge; }
  bool HasIncoming(GlobalPoint p) const { return FirstIncoming(p) != NoEdge; }

  // The least-cost way from start to target under Mode, with weights from settings. Labels stay
  // for the leg's listing until ClearSearch. False (after MsgNoRoute and RouteValid := false)
  // when target cannot be reached, or when the settings give a meaningless weight (a speed of 0
  // or below, or costs that give a weight below 0): such weights never enter the search. Start equal to target
  // answers true at once with no labels: an empty leg. Otherwise the search first clears what an
  // earlier search or the road drawing left in the labels and Visited.
  bool SearchLeg(GlobalPoint start, GlobalPoint target, const TBeallitas& settings);
  void ClearSearch();
  uint32_t SearchRoot = NoNode;
  std::vector<uint32_t> NodeOf;  // label of point p, valid while Visited holds p
  std::vector<SearchNode> Nodes;
  const SearchNode& NodeOfPoint(GlobalPoint p) const { return Nodes[NodeOf[p]]; }
  // The road number of the road by which a label's way reaches its point, or its class's
  // default name in the current language for an unnamed dirt, county or in-settlement road, as
  // CollectNeighbours names it; empty for the start's label.
  std::string_view RoadName(const SearchNode& node) const;
  size_t ScanCount = 0;  // labels scanned by the last search, each scan counted

  // Set by the map control: point coordinates for the search display, the windows to tell.
  const std::vector<MapPoint>* PointTable = nullptr;
  SearchDisplay* Display = nullptr;
  MessageService* Messages = nullptr;
  EngineWindow* Window = nullptr;

  // Points labelled by the current search; the road drawing reuses it to mark drawn points.
  PointBitset Visited;

  // The route request.
  static constexpr int MaxWaypoints = 10;
  GlobalPoint StartPoint = 0, EndPoint = 0;  // 0 = none
  std::string StartName, EndName;
  uint8_t WaypointCount = 0;
  std::array<GlobalPoint, MaxWaypoints> Waypoints{};  // Waypoints[i - 1] is waypoint i
  std::array<std::string, MaxWaypoints> WaypointNames;
  RouteMode Mode = Shortest;
  bool RouteValid = false;

 private:
  void Unlink(uint32_t e);

  std::vector<RoadEdge> edges_;
  std::vector<ShapePointRecord> shapes_;
  // Chain heads and tails per point; NoEdge where the point has no such road.
  std::vector<uint32_t> outgoing_, incoming_, lastOutgoing_, lastIncoming_;

  // The search's compact copy of the chains, by the search's own numbering of the points
  // (searchIndex_ of a global point, searchPoint_ of an index): the roads at index i are
  // adjacency_[adjacencyStart_[i] .. adjacencyStart_[i + 1]), each with its other end's index,
  // in CollectNeighbours' order (outgoing ones, then incoming ones, each in loading order).
  // Built by the first search after a change of the graph, so that a scan reads one short run
  // of memory instead of chasing the chains. A road entry is four bytes; what only the labels
  // need is beside it, by the same index: the edge, and the index of the point it leaves.
  struct AdjacentRoad {
    GlobalPoint Other;  // the search index of the road's other end
    uint8_t Length;     // tenths of a km
    uint8_t RoadClass;
  };
  void BuildAdjacency();
  static constexpr GlobalPoint NoIndex = 0xFFFF;
  static constexpr uint32_t NoRoad = UINT32_MAX;
  std::vector<GlobalPoint> searchIndex_, searchPoint_;
  std::vector<uint32_t> adjacencyStart_;
  std::vector<AdjacentRoad> adjacency_;
  std::vector<uint32_t> adjacencyEdge_;
  std::vector<GlobalPoint> adjacencyFrom_;
  bool adjacencyCurrent_ = false;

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
  std::unique_ptr<PointState> points_;
  std::vector<uint32_t> pointLabel_;
  // The index of each label's point, in label order, and one spare entry.
  std::vector<GlobalPoint> labelPoint_;
  uint32_t labelCount_ = 0;
  struct SearchRun;  // one search's scale, weights, Best and place in the passes
  // The work lists, of search indexes. A point waits in at most one list at a time, so each holds at most
  // PointTableSize points; the build list has room for one more, written and not counted by a
  // candidate that appends nothing.
  std::vector<GlobalPoint> scanList_, buildList_;
  size_t scanCount_ = 0, buildCount_ = 0;
};

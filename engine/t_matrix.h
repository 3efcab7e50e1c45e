#pragma once
// The road network in memory and the current route request. Every road of every loaded region
// is an edge between two global points with its shape points; each point has an outgoing chain
// (edges whose From it is) and an incoming chain (edges whose To it is), both in insertion
// order: region by region in loading order, each region's roads in file order, then crossings.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/datafiles/point_indexed.h"
#include "engine/datafiles/record_limits.h"
#include "engine/datafiles/road_record.h"
#include "engine/datafiles/shape_point_record.h"
#include "engine/neighbour_buffer.h"
#include "engine/point_bitset.h"
#include "engine/road_edge.h"
#include "engine/search_node.h"

class TBeallitas;
class EngineWindow;
struct SearchWorkspace;
class SearchDisplay;
class MessageService;
struct MapPoint;

enum RouteMode : uint8_t { Shortest = 0, Fastest = 1, Cheapest = 2 };

class TMatrix {
 public:
  TMatrix();  // throws ENincsMemoria when its tables cannot be had
  ~TMatrix();
  TMatrix(TMatrix&&) noexcept;
  TMatrix& operator=(TMatrix&&) noexcept;

  // Adds a road from `from` to `to` with its road number (first 5 characters kept); the record
  // gives its length, class and shape, its ends are the global points its region gives its own
  // From and To (the record's ends are not read). Its shape points are records FirstShape ..
  // FirstShape + ShapeCount - 1 of shapeFile. Classes 5..9 and above 10 never enter. Throws
  // DataError OutOfRange when the shape points lie beyond shapeFile or an end is not a point
  // number below 31100; nothing is added then.
  void AddRoad(GlobalPoint from, GlobalPoint to, const RoadRecord& road, std::string_view name,
               std::span<const ShapePointRecord> shapeFile = {});

  // The graph's invariants: every edge's ends below the point table's size, each point's chains
  // holding exactly its edges in loading order with their tails, and, once built, the search's
  // copy agreeing with the chains (start offsets ascending, every road's other end a point of the
  // search's numbering, each point's roads those of its chains in their order). The first broken
  // one, in words, or none.
  std::optional<std::string> CheckGraph() const;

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
  uint32_t FirstOutgoing(GlobalPoint p) const { return p.Value() < PointTableSize ? outgoing_[p] : NoEdge; }
  uint32_t FirstIncoming(GlobalPoint p) const { return p.Value() < PointTableSize ? incoming_[p] : NoEdge; }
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
  PointIndexed<uint32_t, GlobalPoint> NodeOf;  // label of point p, valid while Visited holds p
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
  GlobalPoint StartPoint, EndPoint;  // 0 = none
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
  PointIndexed<uint32_t, GlobalPoint> outgoing_, incoming_, lastOutgoing_, lastIncoming_;

  void BuildAdjacency();
  // The search's tables (search_workspace.h), seen only by the search and the graph.
  std::unique_ptr<SearchWorkspace> workspace_;
};

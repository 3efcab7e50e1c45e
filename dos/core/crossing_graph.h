#pragma once
// The route of ZOMADOS between places in two different regions, found in two stages. First the
// fastest chain of border crossings: a small graph whose nodes are the crossings 1..C of
// "atkelok.dat" (CrossingTable), node C + 1 the start point and node C + 2 the destination point;
// its links are the travel times between two crossings through one region ("koztes.dat") and the
// times from the start point to the crossings of the start region and from the destination
// point to those of the destination region (two road searches). Second, the route is walked
// crossing by crossing: each region passed gives the leg from where the route enters it to
// where it leaves it, by a road search in that region.
//
// Only one graph is held at a time: the start and destination road graphs are dropped before
// the crossing graph is built, each leg's road graph before the next one.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dos/core/dos_state.h"

inline constexpr size_t MaxCrossingNodes = MaxCrossings + 2;
inline constexpr size_t MaxCrossingPathNodes = MaxLegs + 1;  // a chain of at most 5 crossings

// Links between nodes 1..NodeCount, symmetric, one time per pair: Minutes[a][b] in whole
// minutes, Unreachable (65535) where no link is. A time of 65535 could never be part of a route
// (totals of 65535 or more are not held), so it is no link either. Row and column 0 are unused.
struct CrossingGraph {
  uint8_t NodeCount = 0;  // N = C + 2
  std::array<std::array<uint16_t, MaxCrossingNodes + 1>, MaxCrossingNodes + 1> Minutes;

  uint8_t CrossingNodes() const { return static_cast<uint8_t>(NodeCount - 2); }
  uint8_t StartNode() const { return static_cast<uint8_t>(NodeCount - 1); }
  uint8_t DestinationNode() const { return NodeCount; }
};

// A graph for crossingCount crossings (at most 80) without links.
CrossingGraph CrossingGraphCreate(size_t crossingCount);

// Enters a link between nodes a and b in either order; two links between the same nodes meet in
// one with the smaller time. False, and nothing entered, when a or b is 0 or above NodeCount. A
// link from a node to itself is accepted but not entered: it never shortens a way.
bool CrossingGraphAdd(CrossingGraph& graph, size_t a, size_t b, uint16_t minutes);

// Enters the links of "koztes.dat", read in blocks of 50 records. A record naming crossing 0 or
// one beyond the crossings (which would be the start or the destination node, or no node), a
// record through a region outside 1..6, and one naming a crossing that leads nowhere (region 0,
// as a damaged crossing is held) are left out; the number of records entered is returned. A
// missing file is a DosRunError.
size_t LoadCrossingLinks(const DosState& state, CrossingGraph& graph);

// CrossingGraphCreate for CrossingCount crossings and LoadCrossingLinks.
CrossingGraph BuildCrossingGraph(const DosState& state);

struct CrossingSearchResults {
  std::array<uint16_t, MaxCrossingNodes + 1> CrossingTimes{};  // by node; Unreachable = none
  std::vector<uint8_t> CrossingPath;                           // nodes of the path, target first, source last
};

// The least total of minutes from the source to every node (a label-setting search, the same
// times as relaxing every link until nothing changes). A total of 65535 or more is not held: a
// node that far is unreachable rather than given a sum that wrapped.
void ComputeCrossingTimes(const CrossingGraph& graph, uint8_t source, CrossingSearchResults& results);

// ComputeCrossingTimes, then the walk back from the target: at each node the neighbours are tried
// in descending order of node number and the first whose time plus the link's closes the gap
// exactly is taken; a node is never visited twice, and where links of 0 minutes lead the walk
// into a node with no way on, it steps back and tries the next neighbour. Returns the count of
// CrossingPath's nodes; 1 (the target alone) when the target is unreachable or is the source.
size_t FindCrossingPath(const CrossingGraph& graph, uint8_t source, uint8_t target, CrossingSearchResults& results);

// The fastest path of at most maxNodes nodes (a search bounded in links); ties as the fewest
// links, then the higher-numbered neighbour nearer the source. CrossingTimes holds the times
// within the bound. Returns the count of CrossingPath's nodes; 1 when no path fits the bound.
size_t FindBoundedCrossingPath(const CrossingGraph& graph, uint8_t source, uint8_t target, size_t maxNodes,
                               CrossingSearchResults& results);

// Crossing k leads out of `region`: exitPoint := its point there, entryPoint := its point on the
// other side, region := the other side's region (side A is tried first). False, and nothing
// changed, when neither side is `region` or k is not a crossing of the table.
bool CrossBorder(const DosState& state, size_t crossing, uint8_t& region, LocalPoint& exitPoint,
                 LocalPoint& entryPoint);

enum class CrossRouteOutcome {
  Found,             // the route tables hold the legs; CurrentRegion is the start region
  NotFound,          // no chain of crossings joins the two points
  TooManyCrossings,  // chains join them, but each passes more than 5 crossings
  Refused            // a chain the tables cannot hold (more than 1000 route points, a path above
                     // 500 points or a region above 7100), or one that cannot be walked: a leg
                     // without a road path, or a crossing not on the region reached
};

// The route from startPoint in StartRegion to destinationPoint in DestinationRegion (different
// regions). Found: RoutePoints holds the legs in travel order, each from its entry point to its
// exit point, LegCount = the crossings + 1, LegRegions and LegPointCounts by leg. When the
// fastest chain passes more than 5 crossings, the fastest of at most 5 is taken. Otherwise the
// route tables are as they were and the caller shows that the place is not on the map. When no
// crossing is reached from the start, or none from the destination, there is no chain and
// "koztes.dat" is not read.
CrossRouteOutcome RouteAcrossRegions(DosState& state, LocalPoint startPoint, LocalPoint destinationPoint);

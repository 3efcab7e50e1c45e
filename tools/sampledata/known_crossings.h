#pragma once
// The real crossings that the generated network keeps to: the bridges and ferries over the
// Danube, the main mountain passes, and the road crossings of the borders between the
// countries, each with the class and numbers of the road that really runs there (public facts:
// the places at either end, the position of the bridge, ferry, pass or border crossing, the
// road). No road crosses the Danube but at one of its bridges or ferries, and no road crosses a
// border between two countries but at one of its crossings; each entry between two regions is a
// crossing of the set.
#include <cstdint>
#include <span>
#include <string_view>

#include "tools/sampledata/geometry.h"
#include "tools/sampledata/road_network.h"
#include "tools/sampledata/settlement_selection.h"

struct KnownCrossing {
  std::string_view What;              // as a reader would name it
  std::string_view PlaceA, PlaceB;    // native names (UTF-8) of the places the road joins; empty
                                      // for a bridge inside a city, which the city's own roads use
  double Latitude, Longitude;         // of the bridge, ferry, pass or border crossing
  uint8_t Class;                      // of the road
  std::string_view NumberA, NumberB;  // the road's number on either side, empty for none
  bool OverDanube;
};

std::span<const KnownCrossing> KnownCrossings();

// A road meets the Danube at a bridge or ferry when it does so within this of it.
inline constexpr double BridgeReach = 10;  // 1 km

// A written crossing within this of a known crossing is that one.
inline constexpr double KnownCrossingRadius = 20;  // 2 km

// True where the straight road from a to b meets the Danube anywhere but at a bridge or ferry.
bool CrossesDanubeOffBridges(MapPosition a, MapPosition b);

// True where regions a and b lie in different countries.
bool InternationalBorder(int regionA, int regionB);

// The known crossing whose position p is, or nullptr: the road added for it is cut there.
const KnownCrossing* KnownCrossingAt(MapPosition p);

// The bridge or ferry nearest to where the straight road from a to b meets the Danube, within
// 3 km, or nullptr (also when it does not meet the river).
const KnownCrossing* BridgeOnTheWay(MapPosition a, MapPosition b);

// Joins the two places of each known crossing between two regions by a road of its class and
// numbers through the crossing's position (a node of the first place's region), where both are
// settlements of the set; motorway bridges are left to the motorways, which are threaded
// through them.
void AddKnownCrossingRoads(RoadNetwork& network, const SettlementSet& settlements);

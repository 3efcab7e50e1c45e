#pragma once
// The real crossings of the borders that the Danube draws between regions: between Dunántúl and
// the Alföld south of Ercsi, between Dunántúl and Slovakia east of Čunovo, and between Muntenia
// and Dobrogea. The generated network crosses those stretches only at the bridges and ferries
// listed here, and always crosses at each of them and at the listed mountain passes, with a road
// of at least the listed class (public facts: the places at either end and the position of the
// bridge, ferry or pass).
#include <cstdint>
#include <span>
#include <string_view>

#include "tools/sampledata/geometry.h"
#include "tools/sampledata/road_network.h"
#include "tools/sampledata/settlement_selection.h"

struct KnownCrossing {
  std::string_view What;            // as a reader would name it
  std::string_view PlaceA, PlaceB;  // native names (UTF-8) at either end, in two regions
  double Latitude, Longitude;       // of the bridge, ferry or pass
  uint8_t Class;                    // road class at least
};

std::span<const KnownCrossing> KnownCrossings();

// A crossing between regions a and b that lies within this of a known crossing is that one.
inline constexpr double KnownCrossingRadius = 60;  // 6 km

// True where the border between the two regions at p is the Danube.
bool OnDanubeBorder(int regionA, int regionB, MapPosition p);

// The known crossing whose position p is, or nullptr: the road added for it is cut there.
const KnownCrossing* KnownCrossingAt(MapPosition p);

// The known crossing near p, or nullptr.
const KnownCrossing* KnownCrossingNear(MapPosition p);

// Joins the two places of each known crossing by a road of its class through the crossing's
// position (a point of the first place's region), where both are settlements of the set in
// different regions (before the roads between regions are cut into crossings).
void AddKnownCrossingRoads(RoadNetwork& network, const SettlementSet& settlements);

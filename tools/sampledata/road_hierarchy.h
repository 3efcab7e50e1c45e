#pragma once
// Road classes and numbers by the importance of what the roads join:
//   European and national roads along the numbered corridors (route_corridors.h), drawn as the
//   cheapest course over the local roads between each two places of a corridor;
//   further national roads along the relative-neighbourhood graph of the towns (class 3 and 4)
//   of each country, numbered in the country's style with numbers the corridors leave free;
//   county roads along the relative-neighbourhood graph of the communes and small towns;
//   motorways as roads of their own, nearly straight between their places, with junctions
//   about every 15 km joined to the nearest commune or town by a national road;
//   the rest stay dirt roads.
// A country's own roads keep to its territory; European roads cross the borders.
#include <functional>

#include "tools/sampledata/road_network.h"
#include "tools/sampledata/settlement_selection.h"

// The region of a place: that of the nearest settlement.
using RegionAt = std::function<int(MapPosition)>;

void ApplyRoadHierarchy(RoadNetwork& network, const SettlementSet& settlements, const RegionAt& regionAt);

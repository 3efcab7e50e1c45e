#pragma once
// Border crossings. A road between two regions is cut where it leaves its first region (where
// the nearest settlement changes region); its two ends become plain points of their regions at
// that place, joined by a crossing. ZOMADOS holds at most 80 crossings and numbers them with
// bytes, so they are chosen: first the best road at each known bridge, ferry and pass
// (known_crossings.h, cut at the bridge, ferry or pass itself), then the best road between each
// pair of neighbouring regions, then the others by road class and length, at least 25 km apart
// along the same border (5 km for European roads and motorways). Roads across the Danube where
// it is the border are kept only at its known bridges and ferries. Roads between regions that
// are not chosen are dropped; a region that this leaves in parts is joined within itself by
// county roads.
#include <cstddef>

#include "tools/sampledata/road_hierarchy.h"
#include "tools/sampledata/road_network.h"

inline constexpr size_t MaxCrossings = 80;

void MakeCrossings(RoadNetwork& network, const RegionAt& regionAt);

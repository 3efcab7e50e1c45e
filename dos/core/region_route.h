#pragma once
// The route computation of the route entry for places inside one region: from a chosen
// settlement to its point, and the fastest path between two points of a region into the route
// tables as one leg.
#include <cstdint>
#include <optional>

#include "dos/core/dos_state.h"

// The region-local point of settlement record `settlement` (its PointIndex + 1); nothing when
// PointIndex is not below the number of the region's points (the place is not on the map in
// use). A settlement record beyond the settlement file is a DosRunError ReadFailed.
std::optional<LocalPoint> SettlementPoint(const DosState& state, int region, uint16_t settlement);

enum class RegionRouteOutcome {
  Found,     // the route tables hold the path as one leg; CurrentRegion is the region
  NotFound,  // no road chain joins the points, or they are the same point
  Refused    // the region has more than 7100 points or the path more than 500
};

// Builds the region's graph, finds the fastest path from startPoint to destinationPoint and
// drops the graph. Found: RoutePoints[1..n] is the path from the start to the destination,
// LegCount 1, LegRegions[1] the region, LegPointCounts[1] = RoutePointCount = n. Otherwise the
// route tables are left as they were and the caller shows that the place is not on the map.
RegionRouteOutcome RouteInOneRegion(DosState& state, int region, LocalPoint startPoint, LocalPoint destinationPoint);

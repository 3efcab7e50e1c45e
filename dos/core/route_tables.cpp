/*
 * Empties the route tables and appends legs to them, testing every limit before the first write.
 */
#include "dos/core/route_tables.h"

void ClearRoute(RouteTables& route) { route = RouteTables{}; }

bool AppendLeg(RouteTables& route, uint8_t region, std::span<const LocalPoint> points) {
  // The subtraction cannot wrap, because this same test keeps RoutePointCount at or below
  // MaxRoutePoints.
  if (points.empty() || route.LegCount >= MaxLegs || points.size() > MaxRoutePoints - route.RoutePointCount)
    return false;
  for (size_t i = 0; i < points.size(); ++i) route.RoutePoints[route.RoutePointCount + 1 + i] = points[i];
  route.RoutePointCount = static_cast<uint16_t>(route.RoutePointCount + points.size());
  ++route.LegCount;
  route.LegPointCounts[route.LegCount] = static_cast<uint16_t>(points.size());
  route.LegRegions[route.LegCount] = region;
  return true;
}

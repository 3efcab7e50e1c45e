#pragma once
// The computed route of ZOMADOS, written by the route computation (one region, or leg by leg
// across regions) and read by the route list, the route display and the printing. Tables are
// numbered from 1 as in the program's design; entry 0 is unused.
//   RoutePoints[1..RoutePointCount]  region-local points, the legs one after another
//   LegPointCounts[j], LegRegions[j] for the legs j = 1..LegCount
// Each leg begins with its entry point (the start, or where a crossing enters the region) and
// ends with its exit point; the same number means different places in different legs.
#include <array>
#include <cstdint>
#include <span>

#include "engine/datafiles/point_types.h"

inline constexpr size_t MaxRoutePoints = 1000;
inline constexpr size_t MaxLegs = 6;

struct RouteTables {
  std::array<LocalPoint, MaxRoutePoints + 1> RoutePoints{};
  uint16_t RoutePointCount = 0;
  uint8_t LegCount = 0;
  std::array<uint16_t, MaxLegs + 1> LegPointCounts{};
  std::array<uint8_t, MaxLegs + 1> LegRegions{};
};

void ClearRoute(RouteTables& route);

// Appends one leg, its points in travel order. False, and the tables unchanged, when the route
// would hold more than 6 legs or 1000 points, or the leg is empty.
bool AppendLeg(RouteTables& route, uint8_t region, std::span<const LocalPoint> points);

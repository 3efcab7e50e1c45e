/*
 * Turns a settlement into a region-local point and copies the path found in one region's road
 * graph into the route tables as a single leg.
 */
#include "dos/core/region_route.h"

#include <vector>

#include "dos/core/road_graph.h"
#include "engine/datafiles/point_record.h"
#include "engine/datafiles/settlement_record.h"

std::optional<LocalPoint> SettlementPoint(const DosState& state, int region, uint16_t settlement) {
  const RegionDescriptorRecord& files = state.RegionDescriptor.at(static_cast<size_t>(region));
  const SettlementRecord record = DosRecordFile<SettlementRecord>(state.Dir, files.SettlementFile).Read(settlement);
  const size_t pointCount = DosRecordCount<PointRecord>(state.Dir, files.PointFile);
  // PointIndex counts from 0 and local points from 1: with 10 points, index 9 gives point 10 and
  // index 10 gives nothing.
  if (record.PointIndex >= pointCount) return std::nullopt;
  return static_cast<LocalPoint>(record.PointIndex + 1);
}

RegionRouteOutcome RouteInOneRegion(DosState& state, int region, LocalPoint startPoint, LocalPoint destinationPoint) {
  size_t count = 0;
  try {
    const RoadGraph graph = BuildRoadGraph(state, region);
    count = FindRoadPath(graph, startPoint, destinationPoint, state.Search);
  } catch (const RoadLimitError&) {
    return RegionRouteOutcome::Refused;
  }
  if (count <= 1) return RegionRouteOutcome::NotFound;
  // The path comes destination first.
  const std::vector<LocalPoint> travel(state.Search.PathPoints.rbegin(), state.Search.PathPoints.rend());
  // The old route is cleared only once a new path exists. After that the leg always fits, since a
  // path has at most 500 points and the tables take 1000.
  ClearRoute(state.Route);
  AppendLeg(state.Route, static_cast<uint8_t>(region), travel);
  state.CurrentRegion = static_cast<uint8_t>(region);
  return RegionRouteOutcome::Found;
}

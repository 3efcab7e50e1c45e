/*
 * Cuts a road's run of shape points out of the shape file and places it between the two end points
 * the caller supplies; a run outside the file throws before any list is built.
 */
#include "engine/datafiles/road_shape.h"

#include <algorithm>

#include "engine/datafiles/data_error.h"

std::span<const ShapePointRecord> RoadShapePoints(const RoadRecord& road, std::span<const ShapePointRecord> shapeFile) {
  if (road.ShapeCount == 0) return {};
  // The sum is taken in size_t; FirstShape 10 with ShapeCount 5 needs 15 records, and a file of
  // exactly 15 passes.
  if (static_cast<size_t>(road.FirstShape) + road.ShapeCount > shapeFile.size())
    throw DataError("shape points", road.FirstShape, DataErrorKind::OutOfRange);
  return shapeFile.subspan(road.FirstShape, road.ShapeCount);
}

std::vector<ShapePointRecord> FollowRoadShape(const RoadRecord& road, ShapePointRecord fromEnd, ShapePointRecord toEnd,
                                              std::span<const ShapePointRecord> shapeFile, bool startAtTo) {
  const auto shape = RoadShapePoints(road, shapeFile);
  std::vector<ShapePointRecord> points;
  points.reserve(shape.size() + 2);
  points.push_back(fromEnd);
  points.insert(points.end(), shape.begin(), shape.end());
  points.push_back(toEnd);
  if (startAtTo) std::reverse(points.begin(), points.end());
  return points;
}

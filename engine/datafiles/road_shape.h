#pragma once
// Following a road: its From point, its shape points in file order, its To point; from the To
// end the same points in reverse.
#include <span>
#include <vector>

#include "engine/datafiles/road_record.h"
#include "engine/datafiles/shape_point_record.h"

// The road's shape points as a slice of the shape-points file; empty for ShapeCount 0 whatever
// FirstShape holds. DataError OutOfRange when the slice runs past the file.
std::span<const ShapePointRecord> RoadShapePoints(const RoadRecord& road, std::span<const ShapePointRecord> shapeFile);

// Every point along the road in travel order, both ends included.
std::vector<ShapePointRecord> FollowRoadShape(const RoadRecord& road, ShapePointRecord fromEnd, ShapePointRecord toEnd,
                                              std::span<const ShapePointRecord> shapeFile, bool startAtTo);

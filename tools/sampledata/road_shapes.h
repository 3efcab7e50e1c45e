#pragma once
// The drawn course of each road and its length. Node positions are rounded to whole MapUnits;
// each road gets a gently winding course by seeded midpoint displacement between its ends
// (winding less for the higher classes, hardly at all for motorways), rounded and thinned to
// the points where it bends by more than 200 m from the straight line. Its length is the drawn
// length times 1.05 (curves and gradients the drawing leaves out), in 0.1 km; a road longer
// than 25.5 km is split at shape points into sections of equal length, the split points
// becoming plain points of its region.
#include "tools/sampledata/road_network.h"

inline constexpr double DetourFactor = 1.05;
inline constexpr int MaxRoadLength = 255;     // 0.1 km, one byte
inline constexpr size_t MaxShapePoints = 50;  // ZOMADOS draws at most 50

// Rounds the node positions, sets every road's Shape and Length (1..255) and splits long roads.
void ShapeRoads(RoadNetwork& network);

// The length in 0.1 km of a course through the given points.
int CourseLength(const std::vector<MapPosition>& course);

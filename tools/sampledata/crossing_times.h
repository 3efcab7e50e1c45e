#pragma once
// ZOMADOS's "koztes.dat": for every region, the travel time in whole minutes between every two
// crossings with an end in it, through that region's roads, as ZOMADOS itself weighs them: a
// road takes Trunc((Length / 10) / (speed / 60)) minutes at the average speed of its class
// (0 dirt 20, 1 county 35, 2 national 48, 3 European 60, 4 motorway 80, 5 unnamed 8, 10 town
// 20 km/h), at least 1; roads of any other class take 1; only the first 11000 road records of
// a region take part, as in ZOMADOS's graph. The truncation is computed exactly in integers
// (Length × 6 div speed), so a time that is a whole number of minutes stays that number.
#include <vector>

#include "engine/datafiles/crossing_link_record.h"
#include "engine/datafiles/road_record.h"

class DataSetBuilder;

inline constexpr size_t DosRoutedRoads = 11000;

int DosRoadMinutes(const RoadRecord& road);

// Links in the order of the regions, then of the first crossing, then of the second; a pair of
// crossings that the region's roads do not join gets no link.
std::vector<CrossingLink> ComputeCrossingLinks(const DataSetBuilder& set);

#pragma once
// The point coordinates of one region for the map drawing and the map browser: entry p holds
// the X and Y (MapUnits) of region-local point p, for p = 1..Count. A region's points beyond
// the 7100 the table holds are not loaded; At gives nothing for them, so a road that ends
// there is not drawn.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/datafiles/point_types.h"

struct DosState;

struct PointXY {
  MapUnit X = 0, Y = 0;
};

struct PointCoordinates {
  std::vector<PointXY> Entries;  // index 1..Count; entry 0 unused
  LocalPoint Count{0};
  bool CutShort = false;  // the point file held more than 7100 points

  std::optional<PointXY> At(LocalPoint p) const {
    if (p < LocalPoint{1} || p > Count) return std::nullopt;
    return Entries[p.Value()];
  }
};

// Reads the region's point file in blocks of 1000 records; a file that cannot be opened or
// read is a DosRunError.
PointCoordinates LoadRoadPoints(const DosState& state, int region);

#pragma once
// The lines of the information window of one loaded point: its region's name, its settlement's
// names in every stored language, the class, county, area and postal codes, and for a village
// its administrative centre's names. Read from the region's files at the moment of asking, so
// they show what the files hold now.
#include <optional>
#include <string>
#include <vector>

#include "engine/datafiles/data_error.h"
#include "engine/datafiles/point_types.h"

class MapEngine;

struct PlaceInfoLines {
  std::vector<std::string> Lines;    // code page 1250; empty when Failure is set
  std::optional<DataError> Failure;  // what ended the information; no window is shown then
};

// The information of global point p, in the current global texts. An alias point shows its
// settlement; a plain point (no settlement) only its region's name. A county that cannot be read
// leaves the county line out; a centre that cannot be read ends the lines where it failed. A
// point no loaded region holds (OutOfRange on the points file), a missing points, settlements,
// name-variants or name index file, or a record beyond the end of one fails.
PlaceInfoLines BuildPlaceInfoLines(const MapEngine& map, GlobalPoint p);

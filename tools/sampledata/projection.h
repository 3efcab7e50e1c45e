#pragma once
// Latitude and longitude to the WorldFrame: an azimuthal equidistant projection on a sphere of
// 6371 km centred on 46.3 N 22.9 E, the middle of the three countries, so distances from the
// centre are true and others are within about 1% over the area. Shifted so that the western
// end of Hungary (46.87 N 16.11 E) lies at X 250 and the northern end of Slovakia (49.614 N
// 19.47 E) at Y 250; the whole area then fits in 0..11250 by 0..7500.
#include "tools/sampledata/geometry.h"

MapPosition ProjectToMap(double latitude, double longitude);

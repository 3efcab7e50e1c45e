#pragma once
// The distance read-outs of the map's status bar (lblXY), in kilometres: one decimal at the
// scales 6 to 9 ("%2.1f"), none at 1 to 5 ("%3.0f"), with the map's decimal separator.
#include <string>

class MapEngine;

// The straight distance from the centre settlement to picture pixel (px, py), taken in map
// units as the picture shows them, followed by " km ".
std::string CentreDistanceText(const MapEngine& map, int px, int py);

// The length of a ruler dx by dy picture pixels long, followed by " km".
std::string RulerDistanceText(const MapEngine& map, int dx, int dy);

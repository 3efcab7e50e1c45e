#pragma once
// The overview window's frame: map units onto overview pixels with one factor for both axes and
// map (0, 0) at pixel (0, 0), so overview pixel (i, j) shows map position (i, j) / factor. The
// factor fits the shown regions' overview box (their set-up boxes and loaded points, see
// MapEngine::ComputeOverview) into the window's client area with the box's own left and top
// margin repeated beyond its right and bottom, so the east of the data is never cut off; with
// no region shown it fits the whole world. Plain functions on the engine, usable without a
// window.
#include <QRect>
#include <QSize>

class MapEngine;

// The overview's client area while it shows the overview and while it shows a search.
inline constexpr int OverviewClientWidth = 200, OverviewClientHeight = 150;

// Overview pixels per map unit: finite and above 0 whatever the engine holds.
double OverviewFactor(const MapEngine& map, QSize client);

// v to the nearest whole number, halves to even, kept within what a 16-bit field holds.
int NearestPixel(double v);

// The map's view (ViewLeft .. ViewBottom) on the overview: scaled by factor and cut at the
// client's right and bottom edge; a rectangle lower than 5 pixels is 6 x 4 at 1:50,000 (scale
// 8) and 4 x 3 at 1:25,000 (scale 9). It always lies inside the client area and is at least one
// pixel wide and high: a view that starts beyond the client's edge (its right or bottom part
// cut away entirely) keeps a sliver at that edge.
QRect OverviewViewRect(const MapEngine& map, double factor, QSize client);

// r moved, not resized, so that it lies inside the client area: a left or top below 0 becomes
// 0, one too far right or down the last place where r still fits.
QRect KeptInside(QRect r, QSize client);

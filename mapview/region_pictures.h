#pragma once
// The overview's pictures of the six regions, drawn from the loaded data: each region's roads
// (along their shape) and points in the region's own colour on black, in the overview frame
// (overview_frame.h), and the overview composed from the shown regions' pictures.
#include <cstdint>

#include "platform/win/canvas.h"

class MapEngine;

// The colour region 1..6 is drawn in, 0x00BBGGRR; never black, which the composing takes for
// "nothing here".
uint32_t RegionPictureColor(int region);

// Region 1..6 onto canvas at factor overview pixels per map unit: every road whose two ends are
// points of the region and every point of the region. Draws nothing for a region that is not
// loaded. Leaves the canvas's pen as it was.
void DrawRegionPicture(const MapEngine& map, int region, double factor, Canvas& canvas);

// The overview: canvas black over its clip rectangle, then for regions 1 to 6 that are shown, in
// this order, the non-black pixels of the region's picture at the same place (a later region
// wins where two overlap). scratch (as large as canvas) holds each picture while it is copied.
void ComposeOverview(const MapEngine& map, double factor, Canvas& canvas, Canvas& scratch);

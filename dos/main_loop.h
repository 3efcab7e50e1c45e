#pragma once
// The two loops of ZOMADOS after its start-up. The outer loop shows the whole map of the enabled
// regions and runs the map browser over it; Esc there saves "zoma3.ini" and ends the run, Enter
// goes to the inner loop, the route entry in the left half of the screen beside the map in the
// right half, which comes back to the outer loop when the user leaves it.
#include <cstdint>

#include "dos/name_entry.h"
#include "dos/screens/world_view.h"

struct DosProgram;

// Runs the outer loop; returns after the settings were saved on Esc.
void MainProgram(DosProgram& program);

// Inner loop, steps after the places are chosen: from the start and destination settlement
// records (of StartRegion and DestinationRegion) to the route tables and the map fitted to the
// route. AskAgain: the same settlement twice (asked again without a note), a place whose point
// lies beyond its region's point file or a route that cannot be found (the not-on-map note was
// shown and a key read). Found: the route is in the tables, CurrentRegion set, the map drawn.
enum class ChosenRouteOutcome { AskAgain, Found };
ChosenRouteOutcome ComputeChosenRoute(DosProgram& program, const FromTo& places);

// Map viewports of the two loops: the whole screen between the key bars, and the right half.
ViewportRectangle WholeMapViewport();
ViewportRectangle RightHalfMapViewport();

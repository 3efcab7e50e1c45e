#pragma once
// Stand-in for the screen that the program body calls and that is not built yet: the map
// browser. It keeps the call and the results of the screen it stands for, so the loops run as
// they will, and is replaced by that screen.
#include <cstdint>

#include "dos/name_entry.h"  // FromTo, for the loops that include this header
#include "dos/route_list.h"  // BuildRouteList, likewise

struct DosProgram;

// Results of MapBrowse.
inline constexpr uint8_t BrowseLeft = 0;   // Esc
inline constexpr uint8_t BrowseRoute = 2;  // Enter or Tab

// The map browser, for now: keys are read one byte at a time, a scan code acting like the plain
// character of its code. Esc leaves (BrowseLeft), Enter and Tab go to the route entry
// (BrowseRoute); F3 (full mode only) opens the language dialog, F7 the region dialog; a click
// or Space chooses the settlement nearest to the mouse cursor and F5 shows its information box;
// the arrow keys move the cursor. No zoom, help, name search or printing yet.
uint8_t MapBrowse(DosProgram& program, bool fullMode, uint16_t routePointCount, int selectedEntry);

#pragma once
// What the program body and the route list once took from the stand-ins: the map browser, now
// built in dos/map_browser.h, and the headers these loops rely on through this one.
#include "dos/map_browser.h"
#include "dos/name_entry.h"  // FromTo, for the loops that include this header
#include "dos/route_list.h"  // BuildRouteList, likewise

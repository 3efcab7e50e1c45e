#pragma once
// The route list and the route display: once a route is computed, the route is drawn on the map
// in the right half of the screen, road by road through the roads' shape points in thick white
// lines with a marker on every settlement passed, and listed in the left half, one entry per
// settlement (route_list_text.h), with the total time and distance below; the list is then
// browsed with the keyboard, the selected entry framed and highlighted on the map.
//
// Screen layout (absolute pixels): the header at (10, 45); the list area (10, 56)-(MaxX div 2
// - 5, MaxY - 35) with entries of 40 pixels, PageRows of them a page; the total at (10, MaxY
// - 30). The map viewport is the program's MapViewport.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dos/core/route_tables.h"
#include "dos/screens/map_drawing.h"
#include "platform/dos/framebuffer.h"

struct DosProgram;
struct DosState;

inline constexpr int RouteListRowHeight = 40;
inline constexpr int PageRows = (MaxY - 110) / RouteListRowHeight;  // 9 on the 480-line screen

// Results of BuildRouteList.
inline constexpr int RouteListLeft = 0;      // Esc: back to the whole map
inline constexpr int RouteListNewRoute = 1;  // Enter: ask for another route

struct RouteListEntry {
  std::string Text;         // route_list_text.h columns
  uint8_t Region = 0;       // of the settlement
  uint16_t RoutePoint = 0;  // its index in RoutePoints (1 for the start)
};

// The list of the current route, entries 1..EntryCount (entry 0 unused): every settlement the
// route passes, the destination last (at most one per route point, so at most 1000).
struct RouteList {
  std::vector<RouteListEntry> Entries = std::vector<RouteListEntry>(1);
  int EntryCount = 0;
  double TotalMinutes = 0, TotalKm = 0;
};

// RoadOfStep[k], k = 1..RoutePointCount - 1: the 1-based record number, in the road file of the
// leg's region, of the road joining RoutePoints[k] and RoutePoints[k + 1]; 0 for a step that
// crosses into the next leg or that no road of the file joins. The road file is read in blocks
// of 500 records; of several roads joining the same two points the one the search travels
// wins: the fewest whole minutes (RoadMinutes), the earlier in the file of equally fast ones.
using RoadOfStepTable = std::array<uint16_t, MaxRoutePoints + 1>;
RoadOfStepTable MatchRouteRoads(const DosState& state);

// True when route point k (k >= 2) is the first point of a leg other than the first; region
// := that leg's region.
bool LegBoundary(const RouteTables& route, size_t k, uint8_t& region);

// Minutes of a step: km / (SpeedTable[class] / 60) for a class with a speed, else 1.
double StepMinutes(const DosState& state, double km, std::optional<uint8_t> roadClass);

// Draws the route (thick white lines, markers, labels at start and destination) into the map
// viewport and fills and shows the list, the header and the total line; the region files are
// closed at the end and CurrentRegion is the last leg's. Entry 1 .. the visible page are drawn
// as the list grows.
RouteList DrawAndListRoute(DosProgram& program, uint16_t routePointCount);

// The route of n points into the given viewport (absolute corners) with its markers, the
// destination's included, without labels and list; the whole screen is the viewport after it.
void DrawRoute(DosProgram& program, uint16_t n, const ViewportRectangle& viewport);

// Draws the route and the list, then browses it: RouteListLeft on Esc, RouteListNewRoute on
// Enter. F1 help, F5 the selected settlement's information box, Home End Up Down PgUp PgDn move
// the selection, Tab the map browser on the right half; F8 prints the list, F9 the
// map half of the screen and a form feed (printing.h).
int BuildRouteList(DosProgram& program, uint16_t routePointCount);

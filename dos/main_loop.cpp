/*
 * Switches between the whole map and the route entry until the user leaves the map with Esc. Both
 * loops set MapViewport first, because MapBrowse and the calls that draw and fit the map get it
 * through the view. In the route entry AskFromTo leaves the two regions in State and hands back
 * the settlement records, ComputeChosenRoute turns these into route tables and a fitted map, and
 * BuildRouteList goes on from the number of route points.
 */
#include "dos/main_loop.h"

#include "dos/core/crossing_graph.h"
#include "dos/core/region_route.h"
#include "dos/core/startup_files.h"
#include "dos/dos_program.h"
#include "dos/map_browser.h"
#include "dos/mouse.h"
#include "dos/name_entry.h"
#include "dos/not_on_map.h"
#include "dos/route_list.h"
#include "dos/screen_areas.h"
#include "dos/screens/map_drawing.h"
#include "dos/screens/screens.h"
#include "dos/ui_texts.h"
#include "platform/dos/console.h"

namespace {

void LimitMouseToMap(const ViewportRectangle& v) { MouseSetWindow(v.Left + 2, v.Right - 2, v.Top + 2, v.Bottom - 2); }

// Returns when the user leaves the route entry or the route list for the whole map.
void RouteEntry(DosProgram& program) {
  DosState& state = program.State;
  WorldView& view = program.View;
  view.MapViewport = RightHalfMapViewport();
  for (;;) {
    const ViewportRectangle& v = view.MapViewport;
    DrawEntryScreen(program.Colours.UiColours, state.CurrentUiLanguage, v.Left, v.Top, v.Right, v.Bottom);
    const FromTo places = AskFromTo(program);
    if (places.Flag == 0) return;
    if (places.Flag == 1) continue;  // drawn again in the new language
    if (ComputeChosenRoute(program, places) == ChosenRouteOutcome::AskAgain) continue;
    // A result other than 0 asks for a new route, with both places to be entered again.
    if (BuildRouteList(program, state.Route.RoutePointCount) == 0) return;
  }
}

}  // namespace

ViewportRectangle WholeMapViewport() { return {0, 10, MaxX, MaxY - 10}; }
// MapBrowse hands these same four values to PrintScreenHalf for a hard copy beside a route, so the
// two places have to change together.
ViewportRectangle RightHalfMapViewport() { return {MaxX / 2 - 3, 10, MaxX - 10, MaxY - 10}; }

ChosenRouteOutcome ComputeChosenRoute(DosProgram& program, const FromTo& places) {
  DosState& state = program.State;
  const UiColourTable& colours = program.Colours.UiColours;
  // The same record number in two regions is two settlements, and a route between them.
  if (places.Start == places.Destination && state.StartRegion == state.DestinationRegion)
    return ChosenRouteOutcome::AskAgain;
  const auto notOnMap = [&] {
    NotOnMapMessage(state.CurrentUiLanguage, colours);
    return ChosenRouteOutcome::AskAgain;
  };
  // Tested before the casts to 16 bits: record 65536 would otherwise become record 0, another
  // settlement.
  if (places.Start < 0 || places.Destination < 0 || places.Start > 0xFFFF || places.Destination > 0xFFFF)
    return notOnMap();
  const auto start = SettlementPoint(state, state.StartRegion, static_cast<uint16_t>(places.Start));
  if (!start) return notOnMap();
  const auto destination = SettlementPoint(state, state.DestinationRegion, static_cast<uint16_t>(places.Destination));
  if (!destination) return notOnMap();

  WriteNoteLine(WaitNote[UiLanguageIndex(state.CurrentUiLanguage)], colours);
  ViewStatusLine(true);
  TheConsole().Present();  // the search polls nothing; show the note before it
  if (state.StartRegion == state.DestinationRegion) {
    if (RouteInOneRegion(state, state.StartRegion, *start, *destination) != RegionRouteOutcome::Found)
      return notOnMap();
  } else {
    const CrossRouteOutcome outcome = RouteAcrossRegions(state, *start, *destination);
    if (outcome == CrossRouteOutcome::TooManyCrossings) {
      TooManyCrossingsMessage(state.CurrentUiLanguage, colours);
      return ChosenRouteOutcome::AskAgain;
    }
    if (outcome != CrossRouteOutcome::Found) return notOnMap();
  }
  ViewNoteLine(true);  // the wait note goes: a short route list does not cover it

  // The route tables must be filled by now, as the view is fitted to their points; the map is
  // drawn last, in the corrected view.
  FitViewToRoute(state, program.View, state.Route.RoutePointCount);
  AdjustViewAspect(program.View);
  DrawMap(state, program.View, program.Colours, 0);
  return ChosenRouteOutcome::Found;
}

void MainProgram(DosProgram& program) {
  DosState& state = program.State;
  WorldView& view = program.View;
  for (;;) {
    MouseReset();
    view.MapViewport = WholeMapViewport();
    const ViewportRectangle& v = view.MapViewport;
    DrawMapScreen(program.Colours.UiColours, state.CurrentUiLanguage, v.Left, v.Top, v.Right, v.Bottom);
    // A route leaves the view fitted to it, so the whole frame is set again before drawing.
    view.WorldRect = {0, 0, WorldFrameWidth, WorldFrameHeight};
    DrawMap(state, view, program.Colours, 0);
    LimitMouseToMap(view.MapViewport);
    // Views stacked in the last browse are dropped; otherwise - would bring one of them back here.
    program.Zoom.Depth = 0;
    // Tab goes on to the route entry just as Enter does, since MapBrowse tells only Esc apart.
    if (MapBrowse(program, true, 0, {}) == BrowseLeft) {
      SaveLanguageRegionSettings(state);
      return;
    }
    RouteEntry(program);
  }
}

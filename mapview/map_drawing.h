#pragma once
// The map drawn onto a canvas, in this order: the background, the roads of the shown regions,
// the settlements with their symbols and labels, the computed route and the route flags. One
// drawing path serves the screen picture, the printer's page and the tests.
//
// Each road is drawn once, from its first end that lies strictly inside the view: the road
// graph's Visited bits (cleared with the last search's labels at the start) mark the points
// whose roads are done. A road with both ends outside the view is not drawn, even where it
// crosses it. Shape points are left out at the three coarsest scales (except on the route).
// Pens and label fonts are assigned only when the class changes from one road or settlement
// to the next. Only regions that are shown and loaded are drawn.
#include <cstdint>

#include "engine/datafiles/point_types.h"
#include "platform/win/canvas.h"

class MapEngine;
class RoutePanels;

// Where a drawing saves the map under the start and end flags before it plants them: the
// screen picture to read from and two 15 x 15 canvases. Set only for a drawing on the screen
// picture; with Picture null nothing is saved (a printed page must not overwrite what the
// screen's flags cover).
struct FlagBackgrounds {
  const Canvas* Picture = nullptr;
  Canvas* Start = nullptr;
  Canvas* End = nullptr;
};

class MapDrawing {
 public:
  explicit MapDrawing(MapEngine& map) : map_(map) {}

  // The whole map; saves = where to keep the flag backgrounds. panels, when set, is told to
  // hide the route's buttons and windows when no valid route is drawn.
  void DrawMap(Canvas& canvas, const FlagBackgrounds& saves = {}, RoutePanels* panels = nullptr);

  // The steps of DrawMap, each on its own.
  void FillBackground(Canvas& canvas);
  void ApplyAutoVisibility();
  void DrawRoads(Canvas& canvas);
  // The road of neighbour slot `slot` (1-based) of the graph's NeighbourBuffer, from its From
  // end `from` along its shape to `to`.
  void DrawRoad(Canvas& canvas, GlobalPoint from, GlobalPoint to, size_t slot);
  void DrawSettlements(Canvas& canvas);
  // Symbol and label of point p, whatever the visibility flags say; nothing for a plain point
  // or one projected into the picture's three left columns or top rows, or beyond it.
  void DrawSettlement(Canvas& canvas, GlobalPoint p);
  // Along the route's point list (Route.Kod), each step along its road's shape.
  void DrawRoute(Canvas& canvas);
  void DrawFlags(Canvas& canvas, const FlagBackgrounds& saves = {});

  // The pen and label font the canvas holds, by class; None after ResetCaches.
  static constexpr uint8_t None = 255;
  uint8_t LastRoadClassDrawn = None;
  uint8_t LastSettlementClassDrawn = None;
  void ResetCaches() { LastRoadClassDrawn = LastSettlementClassDrawn = None; }

 private:
  // The loaded points of the shown and loaded regions, each region's Base + 1 .. Last, with the
  // drawing gauge advanced every GaugeStep points.
  template <class Visit>
  void ForEachShownPoint(Visit visit);
  CanvasPoint Project(GlobalPoint p) const;
  void SaveFlagBackground(const Canvas& picture, Canvas* into, GlobalPoint p) const;

  MapEngine& map_;
};

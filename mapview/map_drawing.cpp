/*
 * Paints the map in layers, each over the one before, from the engine's regions, points, settings
 * and route. The road and settlement passes walk the points through ForEachShownPoint, and Project
 * turns a point into a canvas position. Drawing also changes the engine: the road pass uses the
 * graph's Visited bits and neighbour buffer, and the route pass its Forward flag. The two
 * Last...Drawn fields describe the pen and font of one canvas, so call ResetCaches before a step
 * is run on another canvas or after the route has changed the pen.
 */
#include "mapview/map_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/common.h"
#include "engine/lang_texts.h"
#include "engine/map_engine.h"
#include "mapview/auto_visibility.h"
#include "mapview/flag_drawing.h"
#include "mapview/pen_conversion.h"
#include "mapview/route_panels.h"

namespace {

constexpr uint8_t InSettlementRoad = 10;
constexpr int SettlementClasses = 5;

// The symbol's circles by SettlementClass (Village .. City), outer first; 0 ends a list.
constexpr std::array<std::array<int, 5>, SettlementClasses> SymbolRadii = {{
    {2, 0, 0, 0, 0},
    {3, 0, 0, 0, 0},
    {4, 2, 0, 0, 0},
    {6, 3, 0, 0, 0},
    {6, 4, 3, 2, 1},
}};

// Size in points times the label factor, halves to even; kept within what a font can be.
int ScaledFontSize(int size, double factor) {
  // Halves go to the even number in the default rounding mode: 5 * 2.5 = 12.5 gives 12, 9 * 1.5 =
  // 13.5 gives 14. The clamp precedes the cast because converting a double beyond int's range is
  // undefined.
  const double scaled = std::nearbyint(size * factor);
  if (!std::isfinite(scaled)) return size;
  return static_cast<int>(std::clamp(scaled, -10000.0, 10000.0));
}

}  // namespace

template <class Visit>
void MapDrawing::ForEachShownPoint(Visit visit) {
  for (const TOrszag& region : map_.Regions) {
    // A shown region whose load failed has no points behind its numbers.
    if (!region.Shown || !region.Loaded) continue;
    const uint32_t last = std::min<uint32_t>(region.Last.Value(), static_cast<uint32_t>(map_.Points.size()) - 1);
    for (uint32_t p = region.GlobalOf(1).Value(); p <= last; ++p) {
      // The test is on the point's number, not on a count: with a step of 500, a region numbered
      // 501 to 1600 advances the gauge at 1000 and 1500. Checking the step first avoids a division
      // by zero.
      if (map_.GaugeStep > 0 && p % static_cast<uint32_t>(map_.GaugeStep) == 0)
        map_.Window->AdvanceGauge(Gauge::Rajzol, map_.GaugeStep);
      visit(static_cast<GlobalPoint>(p));
    }
  }
}

CanvasPoint MapDrawing::Project(GlobalPoint p) const {
  const MapPoint& point = map_.Points[p];
  return {map_.ScreenX(point.X), map_.ScreenY(point.Y)};
}

void MapDrawing::DrawMap(Canvas& canvas, const FlagBackgrounds& saves, RoutePanels* panels) {
  FillBackground(canvas);
  canvas.Pen.Style = CanvasPenStyle::Solid;
  map_.GaugeStep = 500;
  ResetCaches();
  DrawRoads(canvas);
  DrawSettlements(canvas);
  if (map_.Matrix.RouteValid)
    DrawRoute(canvas);
  else if (panels)
    panels->HideRoutePanels();
  // Flags come last so that the squares saved from the picture already hold the roads, labels and
  // route beneath them.
  DrawFlags(canvas, saves);
}

void MapDrawing::FillBackground(Canvas& canvas) {
  canvas.Brush.Style = CanvasBrushStyle::Solid;
  canvas.Brush.Color = map_.Settings.BackgroundColor & 0x00FFFFFFu;
  canvas.FillRect(canvas.ClipRect());
}

void MapDrawing::ApplyAutoVisibility() { ::ApplyAutoVisibility(map_.Settings, map_.ScaleIndex); }

void MapDrawing::DrawRoads(Canvas& canvas) {
  map_.Window->SetCentreLabel(Texts().TxtDrawingRoads);
  TMatrix& matrix = map_.Matrix;
  matrix.ClearSearch();
  ApplyAutoVisibility();
  ForEachShownPoint([&](GlobalPoint j) {
    const MapPoint& point = map_.Points[j];
    // The return ends only this point's visit and leaves it unmarked, so its road to a point
    // inside the view is still drawn from that other end.
    if (!(map_.ViewLeft < point.X && point.X < map_.ViewRight && map_.ViewTop < point.Y && point.Y < map_.ViewBottom))
      return;
    matrix.Neighbours.Reset();
    matrix.CollectUnvisitedNeighbours(j);
    for (size_t k = 1; k <= matrix.Neighbours.Count(); ++k) {
      const NeighbourSlot& slot = matrix.Neighbours.Slot(k);
      if (matrix.Visited.Test(slot.Point)) continue;
      if (slot.RoadClass >= map_.Settings.RoadVisible.size() || !map_.Settings.RoadVisible[slot.RoadClass]) continue;
      // A shape list starts at the road's From end. Without the swap a reversed road would jump to
      // the far end of its shape and run back.
      if (slot.Reversed)
        DrawRoad(canvas, slot.Point, j, k);
      else
        DrawRoad(canvas, j, slot.Point, k);
    }
    // Marked only once its roads are handled. With points 10 and 20 both in view, their road is
    // drawn at 10 and skipped at 20.
    matrix.Visited.Set(j);
  });
}

void MapDrawing::DrawRoad(Canvas& canvas, GlobalPoint from, GlobalPoint to, size_t slot) {
  const NeighbourSlot& road = map_.Matrix.Neighbours.Slot(slot);
  if (road.RoadClass != LastRoadClassDrawn) {
    // RoadPen holds classes 0..4 and, in its last entry, the in-settlement roads (code 10).
    if (road.RoadClass <= 4)
      canvas.Pen = ToCanvasPen(map_.Settings.RoadPen[road.RoadClass]);
    else if (road.RoadClass == InSettlementRoad)
      canvas.Pen = ToCanvasPen(map_.Settings.RoadPen[5]);
    LastRoadClassDrawn = road.RoadClass;
  }
  const CanvasPoint start = Project(from);
  canvas.MoveTo(start.X, start.Y);
  if (map_.ScaleIndex > 3)
    for (const ShapePointRecord& shape : road.Shape) canvas.LineTo(map_.ScreenX(shape.X), map_.ScreenY(shape.Y));
  const CanvasPoint end = Project(to);
  canvas.LineTo(end.X, end.Y);
}

void MapDrawing::DrawSettlements(Canvas& canvas) {
  map_.Window->SetCentreLabel(Texts().TxtWritingNames);
  // The last road may have left a wider pen, which would thicken the symbols' circles.
  canvas.Pen.Width = 1;
  const auto& visible = map_.Settings.SettlementVisible;
  ForEachShownPoint([&](GlobalPoint p) {
    const uint8_t settlementClass = map_.Points[p].Class;
    if (settlementClass < visible.size() && visible[settlementClass]) DrawSettlement(canvas, p);
  });
}

void MapDrawing::DrawSettlement(Canvas& canvas, GlobalPoint p) {
  if (p.Value() >= map_.Points.size()) return;
  const MapPoint& point = map_.Points[p];
  const CanvasPoint s = Project(p);
  if (s.X < 3 || s.Y < 3 || s.X >= MapEngine::PictureWidth || s.Y >= MapEngine::PictureHeight) return;
  // Class 255 is a plain point; a class beyond the five (a corrupt record) has no font either.
  if (point.Class >= SettlementClasses) return;
  if (point.Class != LastSettlementClassDrawn) {
    // LabelFont runs opposite to the classes: class 0 takes entry 4, class 4 takes entry 0. The
    // font is taken afresh from the settings, so the scale factor never multiplies an already
    // scaled size.
    canvas.Font = ToCanvasFont(map_.Settings.LabelFont[static_cast<size_t>(4 - point.Class)]);
    canvas.Font.Size = ScaledFontSize(canvas.Font.Size, LabelFontScale);
    LastSettlementClassDrawn = point.Class;
  }
  // Set on every call, even when the font is kept, because DrawRoute puts its own pen on the
  // canvas between settlements.
  canvas.Pen.Color = canvas.Font.Color;
  // The previous label may have left the brush clear. With filled circles the radii must go from
  // outer to inner, or a larger circle would cover a smaller one.
  canvas.Brush.Style = CanvasBrushStyle::Solid;
  if (map_.ScaleIndex > 1)
    for (int r : SymbolRadii[point.Class]) {
      if (r == 0) break;
      canvas.Ellipse(s.X - r, s.Y - r, s.X + r, s.Y + r);
    }
  if (map_.Settings.TransparentLabels) canvas.Brush.Style = CanvasBrushStyle::Clear;
  canvas.TextOut(s.X, s.Y, std::string_view(point.Name).substr(0, 25));
}

void MapDrawing::DrawRoute(Canvas& canvas) {
  TMatrix& matrix = map_.Matrix;
  const auto& kod = map_.Route.Kod;
  if (matrix.StartPoint.Value() >= map_.Points.size()) return;
  GlobalPoint cur = matrix.StartPoint, prev = cur;
  // The direction flag of FindRoadShape: set when the last road found runs from prev to cur.
  matrix.Forward = false;
  for (size_t i = 1; i < kod.size(); ++i) {
    // Take the route 7, 9, 12 with roads stored as 7 to 9 and 12 to 9. The first step sets Forward
    // and swaps, leaving prev = 9, which is kept here as the second step's start. That step finds
    // Forward clear and draws from 12 to 9, so the next one takes prev from cur = 12.
    if (!matrix.Forward) prev = cur;
    const std::optional<uint32_t> next = map_.Route.KodPoint(i);
    // A broken list ends the drawing where it got to.
    if (!next || *next >= map_.Points.size()) return;
    cur = static_cast<GlobalPoint>(*next);
    if (prev == cur) continue;
    // No road joining them: an empty shape, a straight line.
    const ShapeList shape = matrix.FindRoadShape(prev, cur);
    // cur becomes the road's From end, where its shape list starts. prev then holds the point
    // read last, which the next step starts from because the flag keeps prev.
    if (matrix.Forward) std::swap(prev, cur);
    const CanvasPoint from = Project(cur);
    canvas.MoveTo(from.X, from.Y);
    // Assigned again at each step because the width is reset below and DrawSettlement changes the
    // colour.
    canvas.Pen = ToCanvasPen(map_.Settings.RoutePen);
    for (const ShapePointRecord& point : shape) canvas.LineTo(map_.ScreenX(point.X), map_.ScreenY(point.Y));
    const CanvasPoint to = Project(prev);
    canvas.LineTo(to.X, to.Y);
    canvas.Pen.Width = 1;
    if (map_.Settings.RouteSettlementNames) {
      DrawSettlement(canvas, cur);
      DrawSettlement(canvas, prev);
    }
  }
}

void MapDrawing::SaveFlagBackground(const Canvas& picture, Canvas* into, GlobalPoint p) const {
  if (!into) return;
  const CanvasPoint s = Project(p);
  into->CopyRect({0, 0, FlagBackgroundSize, FlagBackgroundSize}, picture, FlagBackgroundRect(s.X, s.Y));
}

void MapDrawing::DrawFlags(Canvas& canvas, const FlagBackgrounds& saves) {
  const TMatrix& matrix = map_.Matrix;
  const TBeallitas& settings = map_.Settings;
  auto flag = [&](GlobalPoint p, uint32_t lower, uint32_t upper) {
    const CanvasPoint s = Project(p);
    DrawFlag(canvas, s.X, s.Y, settings.BackgroundColor, lower, upper);
  };
  if (matrix.StartPoint.Value() != 0 && matrix.StartPoint.Value() < map_.Points.size()) {
    // Save before planting: otherwise the square would contain the flag itself, and PickPoint
    // would copy it back when the start is moved.
    if (saves.Picture) SaveFlagBackground(*saves.Picture, saves.Start, matrix.StartPoint);
    flag(matrix.StartPoint, settings.StartFlagColor, settings.StartFlagColor);
  }
  // The cut keeps the loop inside the Waypoints array. These flags save no background, as
  // PickPoint adds waypoints but does not move them.
  const int waypoints = std::min<int>(matrix.WaypointCount, TMatrix::MaxWaypoints);
  for (int i = 1; i <= waypoints; ++i) {
    const GlobalPoint p = matrix.Waypoints[static_cast<size_t>(i - 1)];
    if (p.Value() < map_.Points.size()) flag(p, settings.EndFlagColor, settings.StartFlagColor);
  }
  if (matrix.EndPoint.Value() != 0 && matrix.EndPoint.Value() < map_.Points.size()) {
    if (saves.Picture) SaveFlagBackground(*saves.Picture, saves.End, matrix.EndPoint);
    flag(matrix.EndPoint, settings.EndFlagColor, settings.EndFlagColor);
  }
}

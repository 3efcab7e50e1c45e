// The map control's mouse: the rubber-band zoom, the distance ruler, the read-out of the
// distance from the centre, picking the route's points, the information of the nearest
// settlement, and the route-clearing commands.
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/lang_texts.h"
#include "engine/map_distance.h"
#include "mapview/flag_drawing.h"
#include "mapview/map_window_hooks.h"
#include "mapview/t_terkep.h"

namespace {

// Band sizes in picture pixels: under ZoomMinimum in either direction a band does nothing;
// over FitMinimum in both it also fits the scale.
constexpr int ZoomMinimum = 20, FitMinimum = 50;

int16_t ToMapRectUnit(uint32_t mapUnit) {
  return static_cast<int16_t>(std::min<uint32_t>(mapUnit, std::numeric_limits<int16_t>::max()));
}

}  // namespace

DragFigure TTerkep::Drag() const {
  if (RubberBandActive) return {DragKind::Band, DragAnchor, DragCurrent, BandPenColor};
  if (RulerState == 2) return {DragKind::Ruler, DragAnchor, DragCurrent, 0x0000FF};
  return {};
}

void TTerkep::UpdateDrag(const DragFigure& before) {
  const DragFigure now = Drag();
  for (const DragFigure* figure : {&before, &now}) {
    const CanvasRect r = figure->Bounds();
    if (r.Width() > 0 && r.Height() > 0) update(r.Left, r.Top, r.Width(), r.Height());
  }
  if (now.Kind == DragKind::None) overlaySeeded_ = false;
}

void TTerkep::MapMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, bool doublePress, int x, int y) {
  if (doublePress || button != Qt::LeftButton || PickMode != 0) return;
  const DragFigure before = Drag();
  if (RulerState == 0) {
    if (RubberBandActive) return;
    RubberBandActive = true;
    DragAnchor = DragCurrent = {x, y};
    BandPenColor = 0x0000FF;
  } else if (RulerState == 1) {
    DragAnchor = DragCurrent = {x, y};
    RulerState = 2;
    Window->SetCursor(CursorShape::SizeAll);
  } else {
    return;
  }
  overlaySeeded_ = false;
  UpdateDrag(before);
}

void TTerkep::MapMouseMove(Qt::KeyboardModifiers, int x, int y) {
  if (x < 0 || y < 0) return;
  std::string readOut = CentreDistanceText(*this, x, y);
  LastMousePos = {x, y};
  const DragFigure before = Drag();
  if (RubberBandActive) {
    BandPenColor = BandColor(DragAnchor, x, y);
    DragCurrent = {x, y};
  }
  if (RulerState == 2) {
    DragCurrent = {x, y};
    readOut = RulerDistanceText(*this, DragAnchor.X - x, DragAnchor.Y - y);
  }
  if (WindowHooks) WindowHooks->ShowMapDistance(readOut);
  if (before.Kind != DragKind::None) UpdateDrag(before);
}

void TTerkep::MapMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  // The band ends where the last move drew it, not at the release.
  const DragFigure before = Drag();
  if (RubberBandActive) {
    RubberBandActive = false;
    UpdateDrag(before);
    ZoomToRect(DragCurrent.X, DragCurrent.Y);
  }
  if (RulerState == 2) {
    RulerState = 0;
    UpdateDrag(before);
  }
  // An armed pick mode or ruler keeps its cursor until its click (a right click for the pop-up
  // menu leaves it armed).
  if (PickMode == 0 && RulerState != 1) Window->SetCursor(CursorShape::Default);
}

void TTerkep::ZoomToRect(int x2, int y2) {
  const int x1 = DragAnchor.X, y1 = DragAnchor.Y;
  const int w = std::abs(x2 - x1), h = std::abs(y2 - y1);
  if (w < ZoomMinimum || h < ZoomMinimum) return;
  const int16_t ax = ToMapRectUnit(MapX(std::max(x1, 0))), bx = ToMapRectUnit(MapX(std::max(x2, 0)));
  const int16_t ay = ToMapRectUnit(MapY(std::max(y1, 0))), by = ToMapRectUnit(MapY(std::max(y2, 0)));
  ZoomRect = {std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
  const GlobalPoint centre = NearestPoint(ZoomRect.Left + (ZoomRect.Right - ZoomRect.Left) / 2,
                                          ZoomRect.Top + (ZoomRect.Bottom - ZoomRect.Top) / 2, false);
  // With no point loaded at all the centre stays where it was.
  if (centre.Value() != 0 && centre.Value() < Points.size()) {
    CentrePoint = centre;
    CentreX = Points[centre].X;
    CentreY = Points[centre].Y;
    CentreRegion = RegionOfPoint(centre);
  }
  if (w > FitMinimum && h > FitMinimum) FitScale(ZoomRect);
  RouteUi->RedrawMap();
}

void TTerkep::MapClick() {
  if (WindowHooks) WindowHooks->HideScaleList();
  if (PickMode == 0) return;
  Window->SetCursor(CursorShape::Hourglass);
  const std::string remembered = Window->CentreLabel();
  Window->SetCentreLabel(Texts().TxtNearbyPlace);
  const GlobalPoint p =
      NearestPoint(static_cast<int>(MapX(LastMousePos.X)), static_cast<int>(MapY(LastMousePos.Y)), true);
  Window->SetCentreLabel(remembered);
  // Point 0: nothing is loaded, there is nothing to pick; the pick mode ends all the same.
  if (p.Value() != 0 && p.Value() < Points.size()) PickPoint(p);
  PickMode = 0;
  Window->SetCursor(CursorShape::Default);
}

void TTerkep::PickPoint(GlobalPoint p) {
  Matrix.RouteValid = false;  // the drawn route no longer matches; the next redraw hides it
  const TBeallitas& settings = Settings;
  const int sx = ScreenX(Points[p].X), sy = ScreenY(Points[p].Y);
  const CanvasRect whole{0, 0, FlagBackgroundSize, FlagBackgroundSize};
  // A moved start or end flag: the map under the old flag goes back, the map under the new one
  // is kept for the next move.
  auto move = [&](GlobalPoint& point, std::string& name, ImageCanvas& saved) {
    if (point.Value() != 0 && point.Value() < Points.size())
      Picture.CopyRect(FlagBackgroundRect(ScreenX(Points[point].X), ScreenY(Points[point].Y)), saved, whole);
    point = p;
    name = Points[p].Name;
    saved.CopyRect(whole, Picture, FlagBackgroundRect(sx, sy));
  };
  switch (PickMode) {
    case 1:
      move(Matrix.StartPoint, Matrix.StartName, FlagBackgroundStart);
      DrawFlag(Picture, sx, sy, settings.BackgroundColor, settings.StartFlagColor, settings.StartFlagColor);
      break;
    case 2:
      if (Matrix.WaypointCount >= TMatrix::MaxWaypoints) break;
      ++Matrix.WaypointCount;
      Matrix.Waypoints[Matrix.WaypointCount - 1u] = p;
      Matrix.WaypointNames[Matrix.WaypointCount - 1u] = Points[p].Name;
      DrawFlag(Picture, sx, sy, settings.BackgroundColor, settings.EndFlagColor, settings.StartFlagColor);
      break;
    case 3:
      move(Matrix.EndPoint, Matrix.EndName, FlagBackgroundEnd);
      DrawFlag(Picture, sx, sy, settings.BackgroundColor, settings.EndFlagColor, settings.EndFlagColor);
      if (WindowHooks) WindowHooks->EnableRouteCriteria();
      break;
    default: break;
  }
  update();
}

void TTerkep::MapDblClick() {
  Window->SetCursor(CursorShape::Hourglass);
  const std::string remembered = Window->CentreLabel();
  Window->SetCentreLabel(Texts().TxtNearbyPlace);
  // With a route on the map every settlement counts, otherwise only the visible classes.
  const GlobalPoint p =
      NearestPoint(static_cast<int>(MapX(LastMousePos.X)), static_cast<int>(MapY(LastMousePos.Y)), !Matrix.RouteValid);
  Window->SetCentreLabel(remembered);
  if (p == GlobalPoint{0}) {
    Window->SetCursor(CursorShape::Default);  // nothing loaded: no information to show
    return;
  }
  ShowPlaceInfo(p);
}

void TTerkep::ArmRuler() { RulerState = 1; }

void TTerkep::SetPickMode(int mode) {
  static constexpr CursorShape Cursors[] = {CursorShape::Default, CursorShape::PickStart, CursorShape::PickWaypoint,
                                            CursorShape::PickEnd};
  PickMode = mode >= 1 && mode <= 3 ? mode : 0;
  Window->SetCursor(Cursors[PickMode]);
}

void TTerkep::CancelDrag() {
  const DragFigure before = Drag();
  RubberBandActive = false;
  if (RulerState == 2) RulerState = 0;
  UpdateDrag(before);
  if (before.Kind != DragKind::None && PickMode == 0) Window->SetCursor(CursorShape::Default);
}

void TTerkep::ClearRouteAndRedraw() {
  ClearRoute();
  RouteUi->RedrawMap();
}

void TTerkep::CancelRoute() {
  ClearRoute();
  PickMode = 0;
  Window->SetCursor(CursorShape::Default);
}

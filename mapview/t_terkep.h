#pragma once
// ZOMA's map control: a widget in the main window's scroll box showing its 1200 x 800 map
// picture, and the engine half (regions, point table, road graph, settings, view) it extends.
// The map is drawn into the picture, which is kept between events; paintEvent only copies it
// onto the screen. The same drawing goes to a printer's page through DrawMap(canvas).
#include <QWidget>

#include "engine/map_engine.h"
#include "mapview/drag_overlay.h"
#include "mapview/e_telep_form.h"
#include "mapview/map_drawing.h"
#include "platform/win/image_canvas.h"

class DialogRunner;
class QMenu;
class MapWindowHooks;
class PlaceInfoDisplay;
class RoutePanels;

class TTerkep : public QWidget, public MapEngine {
  Q_OBJECT

 public:
  // owner: the main window's scroll box (a QScrollArea gets the control as its widget, scrolled
  // to the top-left corner) or any parent widget. Fonts on the picture follow
  // ScreenPixelsPerInch, which the main window sets before it creates the control. Sets
  // ListWordSize to 2.
  explicit TTerkep(QWidget* owner = nullptr);
  ~TTerkep() override;

  // The whole map onto canvas: the picture (then the control repaints) or a printer's page. The
  // map under the start and end flags is saved into FlagBackgroundStart and FlagBackgroundEnd
  // only when canvas draws on the picture; printing leaves the saved backgrounds as they are.
  // Disarms the ruler.
  void DrawMap(Canvas& canvas);
  // DrawMap on the picture.
  void DrawMapScreen() { DrawMap(Picture); }

  // The picture, 1200 x 800, white until the first drawing.
  ImageCanvas Picture;
  // The map under the start and end flags as last drawn on the picture (imaMentKezd and
  // imaMentVeg of the main window), 15 x 15 each; the rectangle is FlagBackgroundRect.
  ImageCanvas FlagBackgroundStart, FlagBackgroundEnd;
  // The drawing with its pen and font caches; its steps are public for the other routines.
  MapDrawing Drawing;

  // Told by a drawing without a valid route to hide the route's buttons and windows; not owned.
  RoutePanels* Panels = nullptr;
  // The map's pop-up menu (mnuLokal of the main window), shown on a right click; not owned.
  QMenu* PopupMenu = nullptr;
  // Shows the information window and its file errors; not owned. Without one ShowPlaceInfo
  // reads the lines and shows nothing.
  PlaceInfoDisplay* InfoDisplay = nullptr;
  // Shows the distance read-out, closes the scale list and enables the route criteria; not
  // owned. Without one the handlers leave those alone.
  MapWindowHooks* WindowHooks = nullptr;

  // Mouse state.
  bool RubberBandActive = false;  // a rubber-band rectangle is being dragged
  int RulerState = 0;             // distance ruler: 0 off, 1 armed, 2 measuring
  int PickMode = 0;               // route point picking: 0 none, 1 start, 2 waypoint, 3 end
  // Picture pixels: where the band or the ruler started, where the last move took its far end,
  // and where the mouse was last seen over the map (by a move, a press or a release).
  CanvasPoint DragAnchor, DragCurrent, LastMousePos;
  uint32_t BandPenColor = 0x0000FF;  // the band's colour by its size (BandColor), 0x00BBGGRR
  MapRect ZoomRect;                  // the last band that re-centred the map, in map units

  // The control's mouse handlers, positions in picture pixels. The events arrive in the old
  // library's order: a left press, then on its release MapClick (when released over the
  // control, also after a drag) before MapMouseUp; a double click gives MapDblClick and then
  // MapMouseDown with doublePress set, and its release no MapClick. Every handler sees
  // LastMousePos already set to its event's position (when that lies on the picture).
  virtual void MapMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, bool doublePress, int x, int y);
  virtual void MapMouseMove(Qt::KeyboardModifiers shift, int x, int y);
  virtual void MapMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  virtual void MapClick();
  virtual void MapDblClick();

  // Commands of the main window.
  // The next left press on the map starts measuring (the scale bar's click, which first clears
  // the route and sets the up-arrow cursor).
  void ArmRuler();
  // The pick mode 0 (none), 1 (start), 2 (waypoint) or 3 (end) with its screen cursor 11, 12 or
  // 13 (the default cursor for 0); the next click on the map consumes it. Another value ends
  // any pick mode.
  void SetPickMode(int mode);
  // Ends a band whose other corner is DragAnchor: under 20 pixels in either direction nothing;
  // else the settlement nearest the band's middle becomes the centre, and over 50 pixels in
  // both directions the scale fits the band; then the main window redraws the map.
  void ZoomToRect(int x2, int y2);
  // Ends a band or a ruler measurement without zooming (the pop-up menu took the mouse).
  void CancelDrag();
  // The route menu's clear command: the route forgotten, the map redrawn by the main window.
  void ClearRouteAndRedraw();
  // The route list's clear button: the route forgotten, any pick mode ended, the default cursor.
  void CancelRoute();
  // The band or the ruler as it is being dragged, shown over the picture; Kind None otherwise.
  DragFigure Drag() const;

  // The information window of global point p (an alias point shows its settlement's), run
  // modally; a file error that ends the information is shown in an error box instead. Restores
  // the normal cursor, and ends any ruler measurement and rubber band: the window took the
  // mouse's release.
  void ShowPlaceInfo(GlobalPoint p);

  // The maintenance tools on the route's start and end point (Matrix.StartPoint and EndPoint),
  // writing the region data files in place (engine/maintenance_edits.h). A refusal or a file
  // error is an information box and changes nothing. Their dialogs run through dialogs.
  // Appends a crossing from the start to the end point, of the class chosen in TAtkeloForm.
  void AddCrossing(DialogRunner& dialogs);
  // Moves the start point to where the pop-up menu was opened by the mouse (PopupMousePos).
  void MovePoint();
  // The length and class of the road joining start and end, in TfrmUt.
  void EditRoad(DialogRunner& dialogs);
  // The start settlement's record in TfrmTelep; chooseCentre runs the place search.
  void EditSettlement(DialogRunner& dialogs, const TfrmTelep::ChooseCentre& chooseCentre);
  // The end point becomes an alias point of the start point's settlement.
  void MakeAliasPoint();
  // Picture pixels where the pop-up menu was last opened by the mouse; none when it was opened
  // from the keyboard, which gives no position on the map.
  std::optional<CanvasPoint> PopupMousePos;

 protected:
  // The picture, and over it the band or the ruler being dragged.
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // Runs an event's handler; a failure in it is an information box and the mouse state ends.
  template <class Handler>
  void Guarded(Handler handler);
  void NoteMousePos(const QPoint& at);
  // Repaints where the dragged figure was shown and where it is now.
  void UpdateDrag(const DragFigure& before);
  // The pick of global point p by PickMode: flags and route points.
  void PickPoint(GlobalPoint p);

  bool clicked_ = false;  // a single left press waits for its release
  // The screen's copy of the picture with the dragged figure on it, as shownDrag_ says; it is
  // taken from the picture afresh (overlaySeeded_ false) for every drag and after a redraw.
  ImageCanvas overlay_;
  bool overlaySeeded_ = false;
  DragFigure shownDrag_;
};

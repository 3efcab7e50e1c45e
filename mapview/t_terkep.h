#pragma once
// ZOMA's map control: a widget in the main window's scroll box showing its 1200 x 800 map
// picture, and the engine half (regions, point table, road graph, settings, view) it extends.
// The map is drawn into the picture, which is kept between events; paintEvent only copies it
// onto the screen. The same drawing goes to a printer's page through DrawMap(canvas).
#include <QWidget>

#include "engine/map_engine.h"
#include "mapview/map_drawing.h"
#include "platform/win/image_canvas.h"

class QMenu;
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

  // Mouse state.
  bool RubberBandActive = false;  // a rubber-band rectangle is being dragged
  int RulerState = 0;             // distance ruler: 0 off, 1 armed, 2 measuring
  int PickMode = 0;               // route point picking: 0 none, 1 start, 2 waypoint, 3 end

  // The control's mouse handlers, positions in picture pixels. The events arrive in the old
  // library's order: a left press, then on its release MapClick (when released over the
  // control) before MapMouseUp; a double click gives MapDblClick and then MapMouseDown with
  // doublePress set, and its release no MapClick.
  virtual void MapMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, bool doublePress, int x, int y);
  virtual void MapMouseMove(Qt::KeyboardModifiers shift, int x, int y);
  virtual void MapMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  virtual void MapClick();
  virtual void MapDblClick();

  // The information window of global point p (an alias point shows its settlement's), run
  // modally; a file error that ends the information is shown in an error box instead. Restores
  // the normal cursor, and ends any ruler measurement and rubber band: the window took the
  // mouse's release.
  void ShowPlaceInfo(GlobalPoint p);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  bool clicked_ = false;  // a single left press waits for its release
};

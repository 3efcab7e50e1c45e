#pragma once
// The overview window HolForm: a small tool window over the main window showing the shown
// regions at a tiny scale (imaKep), with the rectangle of the map's view (shaHely) on it. The
// user drags the rectangle to move the map: on the drop the settlement nearest to the
// rectangle's centre becomes the map's centre. During a route computation the same window,
// borderless in the middle of the screen and without the rectangle, is the search's progress
// display: a line from the leg's start to the point the search has reached, drawn in xor so the
// next line removes it and the picture is left as it was.
//
// It lives from the main window's first activation to its close; closing it only hides it. The
// frame of the picture is overview_frame.h, the region pictures region_pictures.h.
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "engine/route_services.h"
#include "platform/win/image_canvas.h"

class MapEngine;
class ScreenMetrics;

// Where a drag stands relative to the control it is over.
enum class DragState { Enter, Move, Leave };

class THolForm : public QWidget, public SearchDisplay {
  Q_OBJECT

 public:
  // FormCreate: hidden, client 200 x 150, at the screen's top-right corner (10 from the top, 5
  // from the right). map: the engine whose view is shown, not owned; without one the window
  // stays black and a drop does nothing. screen: the screen's size (for the corner and the
  // search display's centre); without one the widget's own screen.
  THolForm(QWidget* owner, MapEngine* map, const ScreenMetrics* screen = nullptr);

  // The picture recomposed from the shown regions (black where none is), then a repaint.
  void DrawRegions();
  // The rectangle placed from the map's view; Factor recomputed.
  void UpdateViewRect();

  // SearchDisplay: the window as the search's progress display, and the progress lines. Steps
  // draw only every hundredth call; a line whose two ends fall on one pixel is not drawn (the
  // wide pen would leave a dot that no later line removes).
  void BeginSearchDisplay() override;
  void EndSearchDisplay() override;
  void SearchDisplayStart(MapUnit x, MapUnit y) override;
  void SearchDisplayStep(MapUnit x, MapUnit y) override;
  void SearchDisplayEnd() override;

  // The drag of the rectangle (its mouse events call these). x, y: the mouse relative to the
  // rectangle or to the picture. The answer: whether a drop there is accepted.
  bool shaHelyDragOver(int x, int y, DragState state);
  bool imaKepDragOver(int x, int y, DragState state);
  // The drop: the map's new centre from the rectangle's place, or the rectangle back on the
  // view. The mouse does not call it for a press and release that never moved the rectangle
  // (a click): the rectangle only goes back then.
  void shaHelyEndDrag();
  // The window became active.
  void FormActivate();

  // Told after the user closed (hid) the window: the owner shows its status-bar button.
  std::function<void()> OnHidden;
  // Told when the window becomes active: the owner sets the normal cursor and hides its scale
  // list.
  std::function<void()> OnActivated;
  // Told after a drop set a new centre: the owner redraws the map (which re-centres the view
  // and calls UpdateViewRect). Without it the rectangle only goes back on the view.
  std::function<void()> RedrawMap;

  // The picture control and the view rectangle, and the picture's pixels (240 x 160, of which
  // the client area shows the top-left 200 x 150).
  QWidget* imaKep = nullptr;
  QWidget* shaHely = nullptr;
  ImageCanvas& Picture() { return picture_; }
  const ImageCanvas& Picture() const { return picture_; }
  // The rectangle's outline colour, 0x00BBGGRR: white, yellow while the mouse holds it.
  uint32_t ViewRectPenColor() const { return viewRectPen_; }
  bool InSearchDisplay() const { return searchDisplay_; }

  int16_t GrabX = 0, GrabY = 0;  // where, inside the rectangle, the drag took hold
  double Factor;                 // overview pixels per map unit
  // The window's frame position and client size, kept while it is the progress display.
  int16_t SavedTop = 0, SavedLeft = 0, SavedHeight = 0, SavedWidth = 0;
  int16_t SearchOriginX = 0, SearchOriginY = 0;  // overview pixel of the leg's start
  int16_t SearchLastX = 0, SearchLastY = 0;      // end of the progress line now shown
  int16_t SearchStepCount = 0;                   // steps since the last progress line

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  class PictureControl;
  class ViewRectControl;

  // The drag as the rectangle's mouse reports it, in the window's coordinates.
  void BeginDrag(QPoint at);
  void DragTo(QPoint at);
  void EndDrag();
  // The control under the mouse while dragging.
  enum class DragTarget { None, ViewRect, Picture };
  DragTarget TargetAt(QPoint at) const;
  bool DragOver(DragTarget target, QPoint at, DragState state);
  void MoveViewRect(QRect r);
  void SetViewRectPen(uint32_t color);
  void ProgressLine(int x, int y);
  QPoint ScreenSize() const;

  MapEngine* map_;
  const ScreenMetrics* screen_;
  ImageCanvas picture_;
  ImageCanvas scratch_;  // a region's picture while the overview is composed
  uint32_t viewRectPen_;
  bool searchDisplay_ = false;
  bool dragging_ = false;
  DragTarget dragTarget_ = DragTarget::None;
  QPoint dragStart_;  // the rectangle's top-left corner when the drag began
};

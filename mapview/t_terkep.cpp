/*
 * Keeps the map as a retained picture and routes Qt's paint, mouse and menu events into the
 * control's own handlers. Painting copies Picture straight to the screen, or goes through
 * overlay_, a second copy that carries the dragged band or ruler. overlaySeeded_ links the two:
 * while it is false, the next paint with a drag copies the picture again. Mouse and menu events
 * run inside Guarded, so a standard exception ends in a message with the mouse state reset.
 */
#include "mapview/t_terkep.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "engine/common.h"
#include "engine/lang_texts.h"
#include "engine/place_info.h"
#include "mapview/flag_drawing.h"
#include "mapview/place_info_display.h"

namespace {

// A resolution of zero or less falls back to 96, so the canvases built in the constructor's
// initialiser list get a positive one.
int PictureResolution() { return ScreenPixelsPerInch > 0 ? ScreenPixelsPerInch : 96; }

}  // namespace

TTerkep::TTerkep(QWidget* owner)
    : QWidget(nullptr),
      Picture(PictureWidth, PictureHeight, PictureResolution()),
      FlagBackgroundStart(FlagBackgroundSize, FlagBackgroundSize, PictureResolution()),
      FlagBackgroundEnd(FlagBackgroundSize, FlagBackgroundSize, PictureResolution()),
      Drawing(*this),
      overlay_(PictureWidth, PictureHeight, PictureResolution()) {
  setFixedSize(PictureWidth, PictureHeight);
  // Qt need not clear the background before a paint, because paintEvent covers the whole exposed
  // rectangle with picture pixels.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // the distance read-out follows the mouse without a button
  if (auto* scrollBox = qobject_cast<QScrollArea*>(owner)) {
    // The scroll area becomes parent and owner here, so this branch needs no setParent.
    scrollBox->setWidget(this);
    scrollBox->horizontalScrollBar()->setValue(0);
    scrollBox->verticalScrollBar()->setValue(0);
  } else if (owner) {
    setParent(owner);
  }
  move(0, 0);
  PointCount = GlobalPoint{0};
  ListWordSize = 2;
  RubberBandActive = false;
  RulerState = 0;
  ConfigFileName = "ZOMA.CFG";
  if (owner) show();  // a control without an owner opens no window of its own
}

TTerkep::~TTerkep() = default;

void TTerkep::DrawMap(Canvas& canvas) {
  RulerState = 0;  // a redraw disarms the ruler
  const bool onPicture = canvas.Picture() == Picture.Picture();
  FlagBackgrounds saves;
  if (onPicture) saves = {&Picture, &FlagBackgroundStart, &FlagBackgroundEnd};
  Drawing.DrawMap(canvas, saves, Panels);
  if (onPicture) {
    overlaySeeded_ = false;  // a band still being dragged goes over the new map
    update();
  }
}

void TTerkep::ShowPlaceInfo(GlobalPoint p) {
  const PlaceInfoLines info = BuildPlaceInfoLines(*this, p);
  Window->SetCursor(CursorShape::Default);
  if (InfoDisplay) {
    if (info.Failure)
      InfoDisplay->ShowPlaceInfoError(info.Failure->what());
    else
      InfoDisplay->ShowPlaceInfoWindow(Texts().TxtInfoTitle, info.Lines);
  }
  // Taken before the state is cleared: UpdateDrag needs the old figure to repaint the place where
  // it was shown.
  const DragFigure before = Drag();
  RulerState = 0;
  RubberBandActive = false;
  UpdateDrag(before);
}

void TTerkep::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const DragFigure drag = Drag();
  if (drag.Kind == DragKind::None) {
    painter.drawImage(event->rect(), Picture.Image(), event->rect());
    return;
  }
  // The figure goes onto the screen's copy in not-xor mode: drawing the one shown before again
  // takes it away, so only the figures' pixels change between two paints.
  if (!overlaySeeded_) {
    overlay_.CopyRect({0, 0, PictureWidth, PictureHeight}, Picture, {0, 0, PictureWidth, PictureHeight});
    // A fresh copy carries no figure. A stale shownDrag_ would be drawn onto it by the erasing
    // step below.
    shownDrag_ = {};
    overlaySeeded_ = true;
  }
  // Going from figure A to B draws A again, which removes it, then B. shownDrag_ must match what
  // overlay_ holds, or the next erase would leave traces.
  if (shownDrag_ != drag) {
    shownDrag_.Draw(overlay_);
    drag.Draw(overlay_);
    shownDrag_ = drag;
  }
  painter.drawImage(event->rect(), overlay_.Image(), event->rect());
}

template <class Handler>
void TTerkep::Guarded(Handler handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    CancelDrag();
    PickMode = 0;
    clicked_ = false;
    Window->SetCursor(CursorShape::Default);
    Messages->ShowMessage(error.what());
  }
}

void TTerkep::NoteMousePos(const QPoint& at) {
  // During a drag Qt also reports positions outside the widget; those leave LastMousePos at its
  // last value. On the 1200 pixel width, x = 1199 is taken and 1200 is not.
  if (rect().contains(at)) LastMousePos = {at.x(), at.y()};
}

void TTerkep::mousePressEvent(QMouseEvent* event) {
  Guarded([&] {
    const QPoint at = event->position().toPoint();
    NoteMousePos(at);
    if (event->button() == Qt::LeftButton) clicked_ = true;
    MapMouseDown(event->button(), event->modifiers(), false, at.x(), at.y());
  });
}

void TTerkep::mouseMoveEvent(QMouseEvent* event) {
  Guarded([&] {
    const QPoint at = event->position().toPoint();
    MapMouseMove(event->modifiers(), at.x(), at.y());
  });
}

void TTerkep::mouseReleaseEvent(QMouseEvent* event) {
  Guarded([&] {
    const QPoint at = event->position().toPoint();
    NoteMousePos(at);
    if (event->button() == Qt::LeftButton && clicked_) {
      // Cleared before MapClick runs, so a release that arrives while the click is being handled
      // is not taken for a second one.
      clicked_ = false;
      if (rect().contains(at)) MapClick();
    }
    MapMouseUp(event->button(), event->modifiers(), at.x(), at.y());
  });
}

void TTerkep::mouseDoubleClickEvent(QMouseEvent* event) {
  Guarded([&] {
    const QPoint at = event->position().toPoint();
    NoteMousePos(at);
    // Qt sends this event in place of the second press, so the release that follows finds clicked_
    // false and reaches MapMouseUp only.
    clicked_ = false;
    if (event->button() == Qt::LeftButton) MapDblClick();
    MapMouseDown(event->button(), event->modifiers(), true, at.x(), at.y());
  });
}

void TTerkep::contextMenuEvent(QContextMenuEvent* event) {
  Guarded([&] {
    // The menu takes the mouse: a band or a measurement would miss its release.
    CancelDrag();
    // Emptied first, so a menu opened from the keyboard does not inherit the position of an
    // earlier right click.
    PopupMousePos.reset();
    if (event->reason() == QContextMenuEvent::Mouse && rect().contains(event->pos()))
      PopupMousePos = CanvasPoint{event->pos().x(), event->pos().y()};
    // popup returns without waiting for a choice, which is why the position is kept in a member
    // for the command that runs later.
    if (PopupMenu) PopupMenu->popup(event->globalPos());
  });
}

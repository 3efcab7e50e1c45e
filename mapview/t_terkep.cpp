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

int PictureResolution() { return ScreenPixelsPerInch > 0 ? ScreenPixelsPerInch : 96; }

}  // namespace

TTerkep::TTerkep(QWidget* owner)
    : QWidget(nullptr),
      Picture(PictureWidth, PictureHeight, PictureResolution()),
      FlagBackgroundStart(FlagBackgroundSize, FlagBackgroundSize, PictureResolution()),
      FlagBackgroundEnd(FlagBackgroundSize, FlagBackgroundSize, PictureResolution()),
      Drawing(*this) {
  setFixedSize(PictureWidth, PictureHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // the distance read-out follows the mouse without a button
  if (auto* scrollBox = qobject_cast<QScrollArea*>(owner)) {
    scrollBox->setWidget(this);
    scrollBox->horizontalScrollBar()->setValue(0);
    scrollBox->verticalScrollBar()->setValue(0);
  } else if (owner) {
    setParent(owner);
  }
  move(0, 0);
  PointCount = 0;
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
  if (onPicture) update();
}

void TTerkep::MapMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, bool, int, int) {}
void TTerkep::MapMouseMove(Qt::KeyboardModifiers, int, int) {}
void TTerkep::MapMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TTerkep::MapClick() {}
void TTerkep::MapDblClick() {}

void TTerkep::ShowPlaceInfo(GlobalPoint p) {
  const PlaceInfoLines info = BuildPlaceInfoLines(*this, p);
  Window->SetCursor(CursorShape::Default);
  if (InfoDisplay) {
    if (info.Failure)
      InfoDisplay->ShowPlaceInfoError(info.Failure->what());
    else
      InfoDisplay->ShowPlaceInfoWindow(Texts().TxtInfoTitle, info.Lines);
  }
  RulerState = 0;
  RubberBandActive = false;
}

void TTerkep::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), Picture.Image(), event->rect());
}

void TTerkep::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton) clicked_ = true;
  MapMouseDown(event->button(), event->modifiers(), false, at.x(), at.y());
}

void TTerkep::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  MapMouseMove(event->modifiers(), at.x(), at.y());
}

void TTerkep::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton && clicked_) {
    clicked_ = false;
    if (rect().contains(at)) MapClick();
  }
  MapMouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

void TTerkep::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  clicked_ = false;
  if (event->button() == Qt::LeftButton) MapDblClick();
  MapMouseDown(event->button(), event->modifiers(), true, at.x(), at.y());
}

void TTerkep::contextMenuEvent(QContextMenuEvent* event) {
  if (PopupMenu) PopupMenu->exec(event->globalPos());
}

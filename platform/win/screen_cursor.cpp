/*
 * Maps cursor numbers to Qt cursors, with the arrow where no image exists, and shows the chosen
 * one through Qt's application-wide override cursor.
 */
#include "platform/win/screen_cursor.h"

#include <QGuiApplication>
#include <QPixmap>

#include "platform/win/cursor_images.h"

QCursor CursorFor(CursorId cursor) {
  switch (cursor) {
    case CursorId::Default: return QCursor(Qt::ArrowCursor);
    case CursorId::UpArrow: return QCursor(Qt::UpArrowCursor);
    case CursorId::HourGlass: return QCursor(Qt::WaitCursor);
    case CursorId::SizeAll: return QCursor(Qt::SizeAllCursor);
    default: break;
  }
  const QImage image = CursorImage(cursor);
  if (image.isNull()) return QCursor(Qt::ArrowCursor);
  const QPoint hotSpot = CursorHotSpot(cursor);
  return QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
}

QtScreenCursor::~QtScreenCursor() {
  if (pushed_) QGuiApplication::restoreOverrideCursor();
}

void QtScreenCursor::Set(CursorId cursor) {
  current_ = cursor;
  if (cursor == CursorId::Default) {
    if (pushed_) QGuiApplication::restoreOverrideCursor();
    pushed_ = false;
  } else if (pushed_) {
    // Changing the top entry instead of pushing another lets a single restore undo any run of
    // cursors: HourGlass, SizeAll, Default pushes, changes, then pops.
    QGuiApplication::changeOverrideCursor(CursorFor(cursor));
  } else {
    QGuiApplication::setOverrideCursor(CursorFor(cursor));
    pushed_ = true;
  }
}

#include "app/main_window_placement.h"

#include <QWindow>
#include <algorithm>

#include "app/main_form.h"

QRect MainWindowFrame(QSize screen, const QRect& available) {
  const QRect area = available.isEmpty() ? QRect(QPoint(0, 0), screen) : available;
  const QSize wanted(std::max(screen.width() - 50, 320), std::max(screen.height() - 50, 240));
  const QSize size = wanted.boundedTo(area.size());
  return {area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size};
}

void TMainForm::FitOnScreen() {
  const QRect frame =
      MainWindowFrame(QSize(services_.Screen->Width(), services_.Screen->Height()), services_.Screen->AvailableArea());
  // The frame's margins are known once the window manager has framed the window; until then
  // the frame is taken as the client area, and the window is fitted again when they are known.
  const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  resize(std::max(frame.width() - margins.left() - margins.right(), 1),
         std::max(frame.height() - margins.top() - margins.bottom(), 1));
  move(frame.topLeft());  // a window's position is that of its frame
  framed_ = !margins.isNull();
}

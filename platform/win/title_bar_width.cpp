#include "platform/win/title_bar_width.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QString>

int TitleBarWidth(const QString& caption) {
  QFont font = QApplication::font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  // Icon, minimise, maximise and close, each about a line high, and a line's room on each side.
  return metrics.horizontalAdvance(caption) + 6 * metrics.height();
}

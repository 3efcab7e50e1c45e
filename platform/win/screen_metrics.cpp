/*
 * Reads the primary screen's figures from Qt afresh on each call and puts a fallback in place of a
 * missing or unusable one.
 */
#include "platform/win/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {

const QScreen* PrimaryScreen() {
  // The cast gives null with no application object or a plain QCoreApplication, so a program
  // without a GUI gets the fallbacks.
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}

}  // namespace

int QtScreenMetrics::PixelsPerInch() const {
  const QScreen* screen = PrimaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInch() : 0.0;
  // NaN and absurd values from a broken display setting count as nothing reported.
  if (!(dpi >= 1.0 && dpi < 10000.0)) return 96;
  return static_cast<int>(std::lround(dpi));
}

int QtScreenMetrics::Width() const {
  const QScreen* screen = PrimaryScreen();
  return screen && screen->geometry().width() > 0 ? screen->geometry().width() : 1024;
}

int QtScreenMetrics::Height() const {
  const QScreen* screen = PrimaryScreen();
  return screen && screen->geometry().height() > 0 ? screen->geometry().height() : 768;
}

QRect QtScreenMetrics::AvailableArea() const {
  const QScreen* screen = PrimaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect();
  // The base version calls the virtual Width and Height, so the fallback starts at 0,0.
  return available.isEmpty() ? ScreenMetrics::AvailableArea() : available;
}

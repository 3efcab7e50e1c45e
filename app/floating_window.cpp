/*
 * Builds the tool window hidden and, on closing, hides it before OnHidden runs, if one is set.
 */
#include "app/floating_window.h"

#include <QCloseEvent>

TFloatingWindow::TFloatingWindow(QWidget* owner, const char* objectName, QSize size) : QWidget(owner, Qt::Tool) {
  setObjectName(objectName);
  resize(size);
  hide();
}

void TFloatingWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  hide();
  if (OnHidden) OnHidden();
}

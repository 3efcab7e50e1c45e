/*
 * Gives the palette and the overview their names and sizes on a shared base that starts hidden
 * and, when closed, hides before calling OnHidden.
 */
#include "app/floating_windows.h"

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

TToolsForm::TToolsForm(QWidget* owner) : TFloatingWindow(owner, "ToolsForm", {60, 120}) {}

THolForm::THolForm(QWidget* owner) : TFloatingWindow(owner, "HolForm", {200, 140}) {}

/*
 * Supplies the OK and Cancel row and the frame of a modal entry dialog. The clicked signal is tied
 * to QDialog::accept, which is virtual, so on a MaintenanceDialog an OK click runs the override
 * below and its entry check.
 */
#include "mapview/maintenance_dialog_frame.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* AddButton(QDialog* dialog, QBoxLayout* row, const char* objectName, const QString& caption) {
  auto* button = new QPushButton(caption, dialog);
  button->setObjectName(objectName);
  row->addWidget(button);
  return button;
}

}  // namespace

void AddOkCancel(QDialog* dialog, QVBoxLayout* layout, QPushButton*& ok, QPushButton*& cancel) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  ok = AddButton(dialog, row, "OKBtn", "OK");
  cancel = AddButton(dialog, row, "CancelBtn", "Cancel");
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  layout->addLayout(row);
}

void FixedFrame(QDialog* dialog, const char* objectName, const QString& caption) {
  dialog->setObjectName(objectName);
  dialog->setWindowTitle(caption);
  dialog->setModal(true);
  // layout() is null until the dialog has a layout, so install one before calling this.
  dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MaintenanceDialog::accept() {
  // With no check set, OK accepts at once.
  if (CheckEntries && !CheckEntries()) return;
  QDialog::accept();
}

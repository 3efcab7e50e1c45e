#pragma once
// What the maintenance dialogs share: OK and Cancel at the foot, a fixed modal frame, and an OK
// that checks the entries first.
#include <QDialog>
#include <QString>
#include <functional>

class QPushButton;
class QVBoxLayout;

// OK and Cancel at the foot of the dialog; OK is the default button, and they accept and reject.
void AddOkCancel(QDialog* dialog, QVBoxLayout* layout, QPushButton*& ok, QPushButton*& cancel);
// The dialog's object name and caption, modal, its size fixed by its layout.
void FixedFrame(QDialog* dialog, const char* objectName, const QString& caption);

// A dialog whose OK first asks CheckEntries: false (after it has shown why) keeps the dialog
// open with everything the user entered, to be mended or cancelled.
class MaintenanceDialog : public QDialog {
  Q_OBJECT
 public:
  using QDialog::QDialog;
  std::function<bool()> CheckEntries;
  void accept() override;
};

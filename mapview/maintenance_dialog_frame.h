#pragma once
// What the maintenance dialogs share: OK and Cancel at the foot, and a fixed modal frame.
#include <QString>

class QDialog;
class QPushButton;
class QVBoxLayout;

// OK and Cancel at the foot of the dialog; OK is the default button, and they accept and reject.
void AddOkCancel(QDialog* dialog, QVBoxLayout* layout, QPushButton*& ok, QPushButton*& cancel);
// The dialog's object name and caption, modal, its size fixed by its layout.
void FixedFrame(QDialog* dialog, const char* objectName, const QString& caption);

#pragma once
// The floating windows of the main window (the tool palette, the route list and the statistics)
// are tool windows of this class. They live from the main window's first activation to its
// close, made hidden; closing one only hides it, and its owner then shows the window's
// status-bar button, which reopens it. Their names are the ones the language texts address.
#include <QWidget>
#include <functional>

class TFloatingWindow : public QWidget {
  Q_OBJECT

 public:
  // A tool window over owner, named objectName, of this client size.
  TFloatingWindow(QWidget* owner, const char* objectName, QSize size);

  // Called after the user closed (hid) the window.
  std::function<void()> OnHidden;

 protected:
  void closeEvent(QCloseEvent* event) override;
};

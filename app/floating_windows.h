#pragma once
// The four floating windows of the main window: the tool palette, the overview, the route list
// and the statistics. They live from the main window's first activation to its close, made
// hidden; closing one only hides it, and its owner then shows the window's status-bar button,
// which reopens it. Their contents are built by their own units; here they are the windows with
// their names (which the language texts address) and the calls the start-up makes on them.
#include <QWidget>
#include <functional>

#include "engine/route_services.h"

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

// The tool palette, the route list and statistics windows have their own units.
#include "app/statiszt_form.h"  // IWYU pragma: export
#include "app/tools_form.h"     // IWYU pragma: export
#include "app/utvonal_form.h"   // IWYU pragma: export
// The overview window is part of the map view: it shows the map control's view.
#include "mapview/hol_form.h"  // IWYU pragma: export

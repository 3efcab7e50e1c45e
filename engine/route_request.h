#pragma once
// The route request as the waypoints dialog hands it over, and the windows the route
// computation drives. The Qt program implements both interfaces.
#include <optional>
#include <string>
#include <vector>

#include "engine/datafiles/point_types.h"
#include "engine/t_matrix.h"

struct RouteRequest {
  GlobalPoint Start;
  std::string StartName;
  GlobalPoint End;
  std::string EndName;
  std::vector<GlobalPoint> Waypoints;  // at most ten, in travel order
  std::vector<std::string> WaypointNames;
  RouteMode Mode = Shortest;
};

class RouteRequestDialog {
 public:
  virtual ~RouteRequestDialog() = default;
  // Shows the waypoints dialog modally, filled from current (none for a new route); the request
  // on OK, none when cancelled.
  virtual std::optional<RouteRequest> Run(const RouteRequest* current) = 0;
};

class RouteWindows {
 public:
  virtual ~RouteWindows() = default;
  // Before the searches: show the overview window, hide the main window's overview button
  // (pnlHol) and repaint the main window.
  virtual void ShowOverviewForSearch() = 0;
  virtual void RedrawMap() = 0;
  // Show the status-bar buttons that open the route list and statistics windows.
  virtual void ShowRoutePanels() = 0;
  // Disable and uncheck the criterion items of the main menu and the map's pop-up menu, hide the
  // two route panels, then the route list and statistics windows.
  virtual void HideRouteDisplay() = 0;
};

class RecordingRouteWindows : public RouteWindows {
 public:
  void ShowOverviewForSearch() override { ++OverviewShown; }
  void RedrawMap() override { ++Redraws; }
  void ShowRoutePanels() override { PanelsShown = true; }
  void HideRouteDisplay() override {
    PanelsShown = false;
    ++Hidden;
  }
  int OverviewShown = 0, Redraws = 0, Hidden = 0;
  bool PanelsShown = false;
};

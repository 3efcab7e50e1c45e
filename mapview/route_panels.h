#pragma once
// What a map drawing without a valid route tells the main window: hide the two status-bar
// buttons that open the statistics and route list windows (pnlStatisztika, pnlUtvonal), then
// those windows. Unlike clearing the route, it leaves the criterion menu items alone.
class RoutePanels {
 public:
  virtual ~RoutePanels() = default;
  virtual void HideRoutePanels() = 0;
};

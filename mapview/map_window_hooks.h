#pragma once
// What the map's mouse handlers change in the main window: the distance read-out lblXY of the
// status bar, the drop-down scale list lstSkala that a click on the map closes, and the six
// route-criterion items (mnuRovid, mnuGyors, mnuOlcso and their pop-up twins) that picking the
// route's end enables. The main window implements it.
#include <string>

class MapWindowHooks {
 public:
  virtual ~MapWindowHooks() = default;
  // text in code page 1250.
  virtual void ShowMapDistance(const std::string& text) = 0;
  virtual void HideScaleList() = 0;
  virtual void EnableRouteCriteria() = 0;
};

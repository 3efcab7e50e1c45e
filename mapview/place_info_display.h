#pragma once
// Where the map control shows the information of a settlement: the information window, run
// modally, or the error box of a file error that ended it. The main window implements it.
#include <string>
#include <vector>

class PlaceInfoDisplay {
 public:
  virtual ~PlaceInfoDisplay() = default;
  // The information window with these lines (code page 1250) under caption; returns once the
  // user has closed it.
  virtual void ShowPlaceInfoWindow(const std::string& caption, const std::vector<std::string>& lines) = 0;
  // The platform's error box with text; returns once the user has closed it.
  virtual void ShowPlaceInfoError(const std::string& text) = 0;
};

#pragma once
// What the route search and computation tell the windows: the overview window's search display,
// information messages, and the route's windows and panels. The Qt program implements them;
// headless code and tests use the Recording ones.
#include <string>
#include <vector>

#include "engine/datafiles/point_types.h"

class SearchDisplay {
 public:
  virtual ~SearchDisplay() = default;
  // Around a whole route computation: show the overview window and switch it into its search
  // display, and back.
  virtual void BeginSearchDisplay() = 0;
  virtual void EndSearchDisplay() = 0;
  // Per leg, in map units: the start, every point that gets its first label, the end.
  virtual void SearchDisplayStart(MapUnit x, MapUnit y) = 0;
  virtual void SearchDisplayStep(MapUnit x, MapUnit y) = 0;
  virtual void SearchDisplayEnd() = 0;
};

class MessageService {
 public:
  virtual ~MessageService() = default;
  // An information box with one OK button.
  virtual void ShowMessage(const std::string& text) = 0;
};

class RecordingSearchDisplay : public SearchDisplay {
 public:
  void BeginSearchDisplay() override { ++Begins; }
  void EndSearchDisplay() override { ++Ends; }
  void SearchDisplayStart(MapUnit, MapUnit) override { ++Starts; }
  void SearchDisplayStep(MapUnit, MapUnit) override { ++Steps; }
  void SearchDisplayEnd() override { ++LegEnds; }
  int Begins = 0, Ends = 0, Starts = 0, Steps = 0, LegEnds = 0;
};

class RecordingMessages : public MessageService {
 public:
  void ShowMessage(const std::string& text) override { Shown.push_back(text); }
  std::vector<std::string> Shown;
};

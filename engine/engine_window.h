#pragma once
// What the engine tells the main window while it works: the status label, the two progress
// gauges, the mouse cursor. The Qt main window implements it; headless code and tests use
// RecordingEngineWindow, which keeps what it was told.
#include <cstdint>
#include <string>
#include <vector>

enum class Gauge { Rajzol, Tolt };  // gauRajzol: the file being read; gauTolt: the whole load

// Screen cursors: the default arrow, the hourglass, the four-way sizing cursor (while the ruler
// measures), and the program's own 10..13.
enum class CursorShape {
  Default = 0,
  Hourglass = 1,
  SizeAll = 2,
  Busy = 10,
  PickStart = 11,
  PickWaypoint = 12,
  PickEnd = 13
};

class EngineWindow {
 public:
  virtual ~EngineWindow() = default;
  virtual void SetCentreLabel(const std::string& text) = 0;
  virtual std::string CentreLabel() const = 0;
  virtual void SetGaugeMax(Gauge gauge, int max) = 0;
  virtual void SetGaugeProgress(Gauge gauge, int progress) = 0;
  virtual void AdvanceGauge(Gauge gauge, int by) = 0;
  virtual void SetCursor(CursorShape cursor) = 0;
  // Loading regions added after start-up: show the gauges in place of the scale bar (gauRajzol
  // in blue, gauTolt at 0 of totalRecords, window redrawn), and back afterwards.
  virtual void BeginAddedRegionsLoad(int totalRecords) = 0;
  virtual void EndAddedRegionsLoad() = 0;
};

class RecordingEngineWindow : public EngineWindow {
 public:
  void SetCentreLabel(const std::string& text) override { Labels.push_back(text); }
  std::string CentreLabel() const override { return Labels.empty() ? std::string() : Labels.back(); }
  void SetGaugeMax(Gauge gauge, int max) override { At(gauge).Max = max; }
  void SetGaugeProgress(Gauge gauge, int progress) override { At(gauge).Progress = progress; }
  void AdvanceGauge(Gauge gauge, int by) override { At(gauge).Progress += by; }
  void SetCursor(CursorShape cursor) override { Cursor = cursor; }
  void BeginAddedRegionsLoad(int totalRecords) override {
    GaugesShown = true;
    Tolt = {totalRecords, 0};
  }
  void EndAddedRegionsLoad() override {
    Rajzol.Progress = Rajzol.Max;
    GaugesShown = false;
  }

  struct GaugeState {
    int Max = 0, Progress = 0;
  };
  GaugeState Rajzol, Tolt;
  std::vector<std::string> Labels;
  CursorShape Cursor = CursorShape::Default;
  bool GaugesShown = false;

 private:
  GaugeState& At(Gauge gauge) { return gauge == Gauge::Rajzol ? Rajzol : Tolt; }
};

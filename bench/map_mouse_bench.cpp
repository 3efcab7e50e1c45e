// The map's mouse on the sample data set written beside the executables, every region shown
// and loaded, the whole map drawn once into the picture:
//   BM_NearestPoint/0 and /1: the nearest settlement to a map position over every loaded point,
//     all classes and only the visible ones;
//   BM_HoverReadOut: one mouse move without a button (the distance read-out into a label);
//   BM_BandMoveRepaint: one move of a rubber band across most of the picture and the repaint
//     that shows it, the band's screen copy already taken;
//   BM_BandStart: a press that starts a band, its first repaint (which takes the screen copy of
//     the picture) and the release.
// The control needs a QApplication; it runs on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <filesystem>
#include <memory>
#include <random>

#include "engine/common.h"
#include "engine/lang_texts.h"
#include "mapview/map_window_hooks.h"
#include "mapview/t_terkep.h"
#include "platform/win/cp1250_qstring.h"
#include "platform/win/font_substitution.h"

namespace {

std::filesystem::path ExecutableDirectory() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

// The main window's part in a move: the read-out into its label.
struct LabelHooks : MapWindowHooks {
  void ShowMapDistance(const std::string& text) override { Label.setText(Cp1250ToQString(text)); }
  void HideScaleList() override {}
  void EnableRouteCriteria() override {}
  QLabel Label;
};

// An engine window that keeps nothing, so millions of searches leave no trace.
struct QuietWindow : EngineWindow {
  void SetCentreLabel(const std::string& text) override { Centre = text; }
  std::string CentreLabel() const override { return Centre; }
  void SetGaugeMax(Gauge, int) override {}
  void SetGaugeProgress(Gauge, int) override {}
  void AdvanceGauge(Gauge, int) override {}
  void SetCursor(CursorShape) override {}
  void BeginAddedRegionsLoad(int) override {}
  void EndAddedRegionsLoad() override {}
  std::string Centre;
};

struct MouseFixture {
  MouseFixture() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    InstallFontSubstitutions(ExecutableDirectory().string() + "/");
    App = std::make_unique<QApplication>(argc, argv);
    CommonInit();
    ProgramDir = ExecutableDirectory().string() + "/";
    ScreenPixelsPerInch = 96;
    ApplyLanguageTexts(1);
    Map = std::make_unique<TTerkep>();
    Map->Window = &Window;
    Hooks = std::make_unique<LabelHooks>();
    Map->WindowHooks = Hooks.get();
    Map->InitRegions();
    ApplyRegionTexts(1, Map->Regions);
    for (TOrszag& region : Map->Regions) region.Shown = true;
    Loaded = Map->LoadShownRegions();
    Map->Settings.SetDefaults();
    Map->ComputeOverview(true);
    Map->ScaleIndex = 4;
    Map->ApplyCentre();
    Map->DrawMapScreen();
    Map->show();
    QCoreApplication::processEvents();
  }

  int argc = 1;
  char name[16] = "map_mouse_bench";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> App;
  QuietWindow Window;
  std::unique_ptr<LabelHooks> Hooks;  // a widget: made once the application exists
  std::unique_ptr<TTerkep> Map;
  bool Loaded = false;
};

MouseFixture& Fixture() {
  static MouseFixture fixture;
  return fixture;
}

bool Ready(benchmark::State& state, MouseFixture& f) {
  if (!f.Loaded || f.Map->PointCount == 0) state.SkipWithError("the sample data set did not load");
  return f.Loaded && f.Map->PointCount > 0;
}

void BM_NearestPoint(benchmark::State& state) {
  MouseFixture& f = Fixture();
  if (!Ready(state, f)) return;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> x(0, f.Map->WorldWidth), y(0, f.Map->WorldHeight);
  const bool onlyVisible = state.range(0) != 0;
  for (auto _ : state) benchmark::DoNotOptimize(f.Map->NearestPoint(x(random), y(random), onlyVisible));
  state.counters["points"] = f.Map->PointCount.Value();
}
BENCHMARK(BM_NearestPoint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_HoverReadOut(benchmark::State& state) {
  MouseFixture& f = Fixture();
  if (!Ready(state, f)) return;
  int i = 0;
  for (auto _ : state) {
    ++i;
    f.Map->MapMouseMove(Qt::NoModifier, 100 + i % 1000, 100 + i % 600);
  }
}
BENCHMARK(BM_HoverReadOut)->Unit(benchmark::kMicrosecond);

void BM_BandMoveRepaint(benchmark::State& state) {
  MouseFixture& f = Fixture();
  if (!Ready(state, f)) return;
  TTerkep& map = *f.Map;
  map.MapMouseDown(Qt::LeftButton, Qt::NoModifier, false, 50, 50);
  map.MapMouseMove(Qt::NoModifier, 1100, 700);
  map.repaint();
  int i = 0;
  for (auto _ : state) {
    ++i;
    map.MapMouseMove(Qt::NoModifier, 1100 - i % 2 * 40, 700 - i % 2 * 30);
    map.repaint();
  }
  map.CancelDrag();
  map.repaint();
}
BENCHMARK(BM_BandMoveRepaint)->Unit(benchmark::kMillisecond);

void BM_BandStart(benchmark::State& state) {
  MouseFixture& f = Fixture();
  if (!Ready(state, f)) return;
  TTerkep& map = *f.Map;
  for (auto _ : state) {
    map.MapMouseDown(Qt::LeftButton, Qt::NoModifier, false, 50, 50);
    map.MapMouseMove(Qt::NoModifier, 60, 60);
    map.repaint();
    map.MapMouseUp(Qt::LeftButton, Qt::NoModifier, 60, 60);  // under 20 pixels: no zoom
    map.repaint();
  }
}
BENCHMARK(BM_BandStart)->Unit(benchmark::kMillisecond);

}  // namespace

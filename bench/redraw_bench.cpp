// The redraw of the main window's map at every scale, as the zoom commands run it, on the sample
// data set with every region shown: from the redraw's start to the window's events handled, so
// the painting of the picture and the status bar is in it. Target: within a frame (16.7 ms) at
// every scale. "paints" counts the paintings of the window's widgets per redraw.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>

#include "bench/sample_window.h"
#include "platform/win/font_substitution.h"

namespace {

double Minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// Made by the first benchmark, freed before the application.
std::unique_ptr<SampleWindow> window;
SampleWindow& Window() {
  if (!window) window = std::make_unique<SampleWindow>();
  return *window;
}

void BM_RedrawAtScale(benchmark::State& state) {
  TMainForm& form = *Window().Form;
  form.MapControl->ScaleIndex = static_cast<int>(state.range(0));
  form.RedrawMapScreen();
  QCoreApplication::processEvents();
  PaintCounter paints;
  paints.Window = &form;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    form.RedrawMapScreen();
    QCoreApplication::processEvents();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["paints"] = benchmark::Counter(static_cast<double>(paints.Paints), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RedrawAtScale)
    ->ArgNames({"scale"})
    ->DenseRange(1, 9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ComputeStatistics("min", Minimum)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  InstallFontSubstitutions(ExecutableDirectory().string() + "/");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  window.reset();
  benchmark::Shutdown();
  return 0;
}

// The redraw of the main window's map at every scale, as the zoom commands run it, on the sample
// data set with every region shown: from the redraw's start to the window's events handled, so
// the painting of the picture and the status bar is in it. Target: within a frame (16.7 ms) at
// every scale. "paints" counts the paintings of the window's widgets per redraw.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>

#include "bench/sample_window.h"

namespace {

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
  TimeRedraws(state, form);
}
BENCHMARK(BM_RedrawAtScale)->ArgNames({"scale"})->DenseRange(1, 9)->Apply(WindowTiming);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv, [] { window.reset(); });
}

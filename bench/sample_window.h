#pragma once
// The main window on a copy of the sample data set beside the executables, every region shown
// at 1:5,000,000 and the dialogs of the start answered at once, for the benchmarks of the
// window; and a count of the paintings of the window's widgets, which stand for its updates on
// the screen (each synchronous repaint paints and flushes at once).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "app/app_services.h"
#include "app/main_form.h"
#include "engine/common.h"
#include "platform/win/font_substitution.h"
#include "tests/app/scripted_services.h"
#include "tests/fixtures/data_set_copy.h"
#include "tests/fixtures/temp_dir.h"

inline std::filesystem::path ExecutableDirectory() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

[[noreturn]] inline void FailBenchmark(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// The least of the repetitions, as the machine is shared: other loads only slow a run down.
inline double Minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// A window benchmark's timing: the time it measures itself, in ms, 20 iterations, the minimum of
// five repetitions.
inline void WindowTiming(benchmark::internal::Benchmark* b) {
  b->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(20)
      ->Repetitions(5)
      ->ComputeStatistics("min", Minimum)
      ->ReportAggregatesOnly(true);
}

// The main of a window benchmark: Qt's offscreen platform unless one is chosen, the program's
// font substitutions and an application; atEnd runs while the application still stands.
inline int RunWindowBenchmarks(int argc, char** argv, const std::function<void()>& atEnd = {}) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  InstallFontSubstitutions(ExecutableDirectory().string() + "/");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  if (atEnd) atEnd();
  benchmark::Shutdown();
  return 0;
}

// Paint events delivered to the widgets of one window.
class PaintCounter : public QObject {
 public:
  PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
  ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
  QWidget* Window = nullptr;
  long long Paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && (!Window || widget->window() == Window)) ++Paints;
    }
    return false;
  }
};

struct SampleWindow : ScriptedServices {
  TempDir Dir;
  std::unique_ptr<TMainForm> Form;

  SampleWindow() {
    CopyDataSet(ExecutableDirectory(), Dir.Path());
    std::ofstream config(Dir.Path() / "ZOMA.CFG", std::ios::binary);
    config << "zoma.ini\r\n1\r\n2\r\n1\r\n1112\r\nTrue\r\n2\r\n";
    for (int region = 2; region <= 6; ++region) config << "True\r\n1\r\n";
    config.close();

    CommonInit();
    Dialogs.Add(AcceptDialog());  // the introduction pages
    Services.ProgramDir = Dir.Path().string() + "/";
    Form = std::make_unique<TMainForm>(Services);
    Form->show();
    QCoreApplication::processEvents();
    if (!Form->Ready || !Messages.Messages.empty()) FailBenchmark("the main window did not start on the sample data");
  }
  ~SampleWindow() {
    Form->close();
    Form.reset();
  }
};

// Each iteration one redraw of the window's map and the events that follow it, with the
// paintings of the window per redraw.
inline void TimeRedraws(benchmark::State& state, TMainForm& form) {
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

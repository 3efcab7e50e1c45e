// ZOMA's fastest-route command on the sample data set with every region shown: from the menu
// item to the route drawn on the map picture and the window's events handled, with the start
// and the end at two far corners of the map and ten waypoints on a serpentine over it, so the
// route runs through every region. The command (search, route list, statistics, re-centring,
// redraw, overview display) should take under 100 ms. Beside it, the redraw alone of the map
// with that route.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/app_services.h"
#include "app/main_form.h"
#include "engine/common.h"
#include "platform/win/font_substitution.h"
#include "tests/app/scripted_services.h"
#include "tests/fixtures/data_set_copy.h"
#include "tests/fixtures/temp_dir.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "route_command_bench: %s\n", what);
  std::abort();
}

fs::path ExecutableDirectory() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error).parent_path();
}

// The main window on a copy of the sample data set beside the executables, every region shown
// at 1:5,000,000, the dialogs of the start answered at once.
struct CommandFixture : ScriptedServices {
  TempDir Dir;
  std::unique_ptr<TMainForm> Form;

  CommandFixture() {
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
    if (!Form->Ready || !Messages.Messages.empty()) Fail("the main window did not start on the sample data");

    TTerkep& map = *Form->MapControl;
    const int left = map.OverviewMinX, top = map.OverviewMinY, right = map.OverviewMaxX, bottom = map.OverviewMaxY;
    TMatrix& m = map.Matrix;
    m.StartPoint = map.NearestPoint(left, top, false);
    m.EndPoint = map.NearestPoint(right, bottom, false);
    // Five places across the upper half from west to east, five across the lower half back.
    m.WaypointCount = 10;
    for (int i = 0; i < 10; ++i) {
      const int column = i < 5 ? i : 9 - i;
      const int x = left + (right - left) * (2 * column + 1) / 10;
      const int y = top + (bottom - top) * (i < 5 ? 1 : 3) / 4;
      m.Waypoints[static_cast<size_t>(i)] = map.NearestPoint(x, y, false);
    }
  }
  ~CommandFixture() {
    Form->close();
    Form.reset();
  }
};

void BM_FastestRouteCommand(benchmark::State& state) {
  CommandFixture f;
  TMainForm& form = *f.Form;
  TTerkep& map = *form.MapControl;
  QAction* fastest = form.Action("mnuGyors");
  for (auto _ : state) {
    form.EnableRouteCriteria();  // as the pick of the route's end does
    const auto start = std::chrono::steady_clock::now();
    fastest->trigger();
    QCoreApplication::processEvents();
    const auto end = std::chrono::steady_clock::now();
    if (!map.Matrix.RouteValid || !f.Messages.Messages.empty()) {
      state.SkipWithError("the route through the ten waypoints was not found");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  std::array<bool, RegionCount + 1> crossed{};
  for (size_t i = 0; i < map.Route.Kod.size(); ++i)
    if (const auto p = map.Route.KodPoint(i)) crossed[static_cast<size_t>(map.RegionOfPoint(*p))] = true;
  state.counters["regions"] = static_cast<double>(std::count(crossed.begin(), crossed.end(), true));
  state.counters["points"] = static_cast<double>(map.Route.Kod.size());
  state.counters["scale"] = map.ScaleIndex;
}
BENCHMARK(BM_FastestRouteCommand)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The redraw alone of the map with that route, for the share of the drawing in the command.
void BM_RedrawWithRoute(benchmark::State& state) {
  CommandFixture f;
  TMainForm& form = *f.Form;
  form.EnableRouteCriteria();
  form.Action("mnuGyors")->trigger();
  if (!form.MapControl->Matrix.RouteValid) {
    state.SkipWithError("the route through the ten waypoints was not found");
    return;
  }
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    form.RedrawMapScreen();
    QCoreApplication::processEvents();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_RedrawWithRoute)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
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
  benchmark::Shutdown();
  return 0;
}

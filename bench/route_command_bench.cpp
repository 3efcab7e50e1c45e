// ZOMA's fastest-route command on the sample data set with every region shown: from the menu
// item to the route drawn on the map picture and the window's events handled, with the start
// and the end at two far corners of the map and ten waypoints on a serpentine over it, so the
// route runs through every region. The command (search, route list, statistics, re-centring,
// redraw, overview display) should take under 100 ms. Beside it, the redraw alone of the map
// with that route. "paints" counts the paintings of the window's widgets per command.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <algorithm>
#include <array>
#include <chrono>

#include "bench/sample_window.h"

namespace {

// The sample window with a route request: the start and the end at two far corners of the map
// and ten waypoints on a serpentine over it.
struct CommandFixture : SampleWindow {
  CommandFixture() {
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
};

void BM_FastestRouteCommand(benchmark::State& state) {
  CommandFixture f;
  TMainForm& form = *f.Form;
  TTerkep& map = *form.MapControl;
  QAction* fastest = form.Action("mnuGyors");
  PaintCounter paints;
  paints.Window = &form;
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
    if (const auto p = map.Route.KodPoint(i)) crossed[static_cast<size_t>(map.RegionOfPoint(GlobalPoint(*p)))] = true;
  state.counters["regions"] = static_cast<double>(std::count(crossed.begin(), crossed.end(), true));
  state.counters["points"] = static_cast<double>(map.Route.Kod.size());
  state.counters["scale"] = map.ScaleIndex;
  state.counters["paints"] = benchmark::Counter(static_cast<double>(paints.Paints), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FastestRouteCommand)->Apply(WindowTiming);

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
  TimeRedraws(state, form);
}
BENCHMARK(BM_RedrawWithRoute)->Apply(WindowTiming);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }

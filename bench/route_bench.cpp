// The route search and the route computation on the generated data set of sample size, all six
// regions loaded. Beside the search, a plain binary-heap Dijkstra over the same graph, weights
// and six-byte costs, as the yardstick: the search should stay within twice its time. The
// computation of a route with ten waypoints spread over the map should stay under 20 ms.
// Every timed search starts from cleared labels, as a leg of the computation does.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <queue>
#include <vector>

#include "engine/lang_texts.h"
#include "engine/map_engine.h"
#include "engine/real48_rounding.h"
#include "tests/fixtures/generated_data_set.h"
#include "tests/fixtures/temp_dir.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "route_bench: %s\n", what);
  std::abort();
}

int EntryOf(uint8_t roadClass) { return roadClass <= 4 ? roadClass : roadClass == 10 ? 5 : 0; }

// Weight per tenth of a km of each settings entry, stored as a six-byte real.
std::array<long double, 6> Weights(RouteMode mode, const TBeallitas& s) {
  std::array<long double, 6> w{};
  for (size_t k = 0; k < 6; ++k) {
    if (mode == Fastest)
      w[k] = RoundToReal48(60 / s.Speed[k].ToLongDouble());
    else if (mode == Cheapest)
      w[k] = RoundToReal48(
          (s.Consumption[k].ToLongDouble() * s.FuelPrice.ToLongDouble() + s.ExtraCost[k].ToLongDouble()) / 100);
    else
      w[k] = 1;
  }
  return w;
}

// Dijkstra with a binary heap and lazy deletion, walking the graph's own road chains; stops
// when the target is settled. Its tables are kept between runs and reset where touched.
class HeapDijkstra {
 public:
  explicit HeapDijkstra(const TMatrix& m) : m_(m), cost_(PointTableSize, Unreached) {}

  long double Run(GlobalPoint start, GlobalPoint target, const std::array<long double, 6>& weights) {
    for (GlobalPoint p : touched_) cost_[p] = Unreached;
    touched_.clear();
    heap_ = {};
    Reach(start, 0);
    while (!heap_.empty()) {
      const auto [c, p] = heap_.top();
      heap_.pop();
      if (c != cost_[p]) continue;
      if (p == target) return c;
      auto relax = [&](const RoadEdge& road, GlobalPoint other) {
        const long double candidate = RoundToReal48(c + weights[static_cast<size_t>(EntryOf(road.RoadClass))] *
                                                            static_cast<uint8_t>(road.Length));
        if (candidate < cost_[other]) Reach(other, candidate);
      };
      for (uint32_t e = m_.FirstOutgoing(p); e != NoEdge; e = m_.Edge(e).NextFrom) relax(m_.Edge(e), m_.Edge(e).To);
      for (uint32_t e = m_.FirstIncoming(p); e != NoEdge; e = m_.Edge(e).NextTo) relax(m_.Edge(e), m_.Edge(e).From);
    }
    return Unreached;
  }
  size_t Touched() const { return touched_.size(); }

 private:
  static constexpr long double Unreached = std::numeric_limits<long double>::infinity();
  void Reach(GlobalPoint p, long double c) {
    if (cost_[p] == Unreached) touched_.push_back(p);
    cost_[p] = c;
    heap_.push({c, p});
  }
  using Entry = std::pair<long double, GlobalPoint>;
  const TMatrix& m_;
  std::vector<long double> cost_;
  std::vector<GlobalPoint> touched_;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> heap_;
};

struct RouteFixture {
  TempDir Dir;
  ProgramDirScope Scope{Dir.Path()};
  GeneratedDataSet Set = WriteGeneratedDataSet(Dir.Path(), GeneratedDataSetSize{}, 1);
  MapEngine Engine;
  GlobalPoint Start = 0, End = 0;
  std::vector<GlobalPoint> Waypoints;

  RouteFixture() {
    ApplyLanguageTexts(1);
    Engine.InitRegions();
    for (TOrszag& region : Engine.Regions) region.Shown = true;
    if (!Engine.LoadShownRegions()) Fail("loading the generated data set failed");
    Engine.Settings.SetDefaults();
    TMatrix& m = Engine.Matrix;
    m.PointTable = &Engine.Points;
    m.Display = Engine.Display;
    m.Messages = Engine.Messages;
    m.Window = Engine.Window;
    Start = Set.FarthestStart.Global;
    End = Set.FarthestEnd.Global;

    // Ten places on a serpentine over the world frame: five across the upper half from west to
    // east, five across the lower half back.
    uint32_t minX = 65535, minY = 65535, maxX = 0, maxY = 0;
    for (const GeneratedRegion& r : Set.Regions) {
      minX = std::min<uint32_t>(minX, r.MinX);
      minY = std::min<uint32_t>(minY, r.MinY);
      maxX = std::max<uint32_t>(maxX, r.MaxX);
      maxY = std::max<uint32_t>(maxY, r.MaxY);
    }
    for (int i = 0; i < 10; ++i) {
      const int column = i < 5 ? i : 9 - i;
      const auto x = static_cast<int>(minX + (maxX - minX) * (2 * column + 1) / 10);
      const auto y = static_cast<int>(minY + (maxY - minY) * (i < 5 ? 1 : 3) / 4);
      Waypoints.push_back(Engine.NearestPoint(x, y, false));
    }

    // The yardstick must find the very costs the search finds.
    HeapDijkstra reference(m);
    for (RouteMode mode : {Shortest, Fastest, Cheapest}) {
      m.Mode = mode;
      m.ClearSearch();
      if (!m.SearchLeg(Start, End, Engine.Settings)) Fail("no way between the farthest points");
      if (reference.Run(Start, End, Weights(mode, Engine.Settings)) != m.NodeOfPoint(End).Cost)
        Fail("the Dijkstra's cost differs from the search's");
    }
  }
};

RouteFixture& Fixture() {
  static RouteFixture fixture;
  return fixture;
}

void BM_SearchLeg(benchmark::State& state) {
  RouteFixture& f = Fixture();
  TMatrix& m = f.Engine.Matrix;
  m.Mode = static_cast<RouteMode>(state.range(0));
  for (auto _ : state) {
    m.ClearSearch();
    benchmark::DoNotOptimize(m.SearchLeg(f.Start, f.End, f.Engine.Settings));
  }
  state.counters["labels"] = static_cast<double>(m.Nodes.size());
  state.counters["cost"] = static_cast<double>(m.NodeOfPoint(f.End).Cost);
}
BENCHMARK(BM_SearchLeg)
    ->ArgName("mode")
    ->DenseRange(Shortest, Cheapest)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_HeapDijkstra(benchmark::State& state) {
  RouteFixture& f = Fixture();
  const auto weights = Weights(static_cast<RouteMode>(state.range(0)), f.Engine.Settings);
  HeapDijkstra dijkstra(f.Engine.Matrix);
  long double cost = 0;
  for (auto _ : state) benchmark::DoNotOptimize(cost = dijkstra.Run(f.Start, f.End, weights));
  state.counters["reached"] = static_cast<double>(dijkstra.Touched());
  state.counters["cost"] = static_cast<double>(cost);
}
BENCHMARK(BM_HeapDijkstra)
    ->ArgName("mode")
    ->DenseRange(Shortest, Cheapest)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ComputeRouteTenWaypoints(benchmark::State& state) {
  RouteFixture& f = Fixture();
  MapEngine& e = f.Engine;
  TMatrix& m = e.Matrix;
  m.StartPoint = f.Start;
  m.EndPoint = f.End;
  m.WaypointCount = static_cast<uint8_t>(f.Waypoints.size());
  std::copy(f.Waypoints.begin(), f.Waypoints.end(), m.Waypoints.begin());
  m.Mode = static_cast<RouteMode>(state.range(0));
  for (auto _ : state) {
    e.ComputeRoute();
    if (!m.RouteValid) {
      state.SkipWithError("the route with ten waypoints was not found");
      break;
    }
  }
  state.counters["lines"] = static_cast<double>(e.Route.Eredmeny.size());
  state.counters["points"] = static_cast<double>(e.Route.Kod.size());
}
BENCHMARK(BM_ComputeRouteTenWaypoints)
    ->ArgName("mode")
    ->DenseRange(Shortest, Cheapest)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

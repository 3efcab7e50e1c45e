// The route search and the route computation, all six regions loaded, on the generated data set
// (30,000 points; "data:0") and on the sample data set ("data:1"). Beside them, yardsticks over
// the same graph and weights: a binary-heap Dijkstra on a compact adjacency array with double
// costs, stopped at the target and run over the whole graph, the Boost Graph Library's
// dijkstra_shortest_paths (whole graph), and the older six-byte-cost Dijkstra
// walking the graph's road chains. Targets: a search leg within 3x the stopped Dijkstra, a route
// computation within 2x the full one, and the route with ten waypoints spread over the map under
// 20 ms, in every mode. Every timed search starts from cleared labels, as a leg of the
// computation does; "scans/label" counts how often the pass order scans a label.
//
// One long pair whose target is reached last prunes nothing; the "RandomPairs" benchmarks (and
// BM_RelaxationOnly/random:1) run the same 64 seeded pairs of connected places of the sample data per iteration: the
// search, the heap Dijkstra, and the search's own scans replayed with nothing but the relaxation of costs (no rounding,
// no Best, no work lists, no ways back) over a compact array, the floor that the scan's bookkeeping is measured
// against. "time/scan" is an iteration's time per scan; target: the search's within 2x the relaxation-only loop's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <queue>
#include <random>
#include <vector>

#include "engine/datafiles/point_indexed.h"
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

// The least of the repetitions, as the machine is shared: other loads only slow a run down.
double Minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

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
  PointIndexed<long double, GlobalPoint> cost_;
  std::vector<GlobalPoint> touched_;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> heap_;
};

// The graph as one array of (other end, cost) per point, the costs in double for one mode.
struct CompactGraph {
  std::vector<uint32_t> Start;  // roads of p: Roads[Start[p] .. Start[p + 1])
  std::vector<std::pair<uint32_t, double>> Roads;

  CompactGraph(const TMatrix& m, const std::array<long double, 6>& weights) : Start(PointTableSize + 1, 0) {
    for (GlobalPoint p{0}; p < PointTableSize; ++p) {
      Start[p.Value()] = static_cast<uint32_t>(Roads.size());
      auto add = [&](const RoadEdge& road, GlobalPoint other) {
        const long double w = weights[static_cast<size_t>(EntryOf(road.RoadClass))];
        Roads.push_back({other.Value(), static_cast<double>(w * static_cast<uint8_t>(road.Length))});
      };
      for (uint32_t e = m.FirstOutgoing(p); e != NoEdge; e = m.Edge(e).NextFrom) add(m.Edge(e), m.Edge(e).To);
      for (uint32_t e = m.FirstIncoming(p); e != NoEdge; e = m.Edge(e).NextTo) add(m.Edge(e), m.Edge(e).From);
    }
    Start[PointTableSize] = static_cast<uint32_t>(Roads.size());
  }
};

// A textbook Dijkstra: binary heap with lazy deletion over the compact graph, costs and
// predecessors in arrays by point, reset where touched; stopped at the target or run to the end.
class ArrayDijkstra {
 public:
  explicit ArrayDijkstra(const CompactGraph& g) : g_(g), cost_(PointTableSize, Unreached), pred_(PointTableSize) {}

  double Run(GlobalPoint start, uint32_t target) {
    for (uint32_t p : touched_) cost_[p] = Unreached;
    touched_.clear();
    heap_.clear();
    Reach(start.Value(), 0, start.Value());
    while (!heap_.empty()) {
      std::pop_heap(heap_.begin(), heap_.end(), std::greater<>{});
      const auto [c, p] = heap_.back();
      heap_.pop_back();
      if (c != cost_[p]) continue;
      if (p == target) return c;
      for (uint32_t i = g_.Start[p]; i != g_.Start[p + 1]; ++i) {
        const auto [q, w] = g_.Roads[i];
        if (c + w < cost_[q]) Reach(q, c + w, p);
      }
    }
    return target == NoNode ? 0 : Unreached;
  }
  size_t Touched() const { return touched_.size(); }

 private:
  static constexpr double Unreached = std::numeric_limits<double>::infinity();
  void Reach(uint32_t p, double c, uint32_t from) {
    if (cost_[p] == Unreached) touched_.push_back(p);
    cost_[p] = c;
    pred_[p] = from;
    heap_.push_back({c, p});
    std::push_heap(heap_.begin(), heap_.end(), std::greater<>{});
  }
  const CompactGraph& g_;
  std::vector<double> cost_;
  std::vector<uint32_t> pred_, touched_;
  std::vector<std::pair<double, uint32_t>> heap_;
};

std::filesystem::path ExecutableDirectory() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

// The data a benchmark runs on: the generated set, or the sample data set written beside the
// executables.
enum DataSet : int { Generated = 0, Sample = 1 };

// Every region loaded, the settings' defaults, a long route's ends and ten waypoints.
struct RouteFixture {
  TempDir Dir;
  std::optional<ProgramDirScope> Scope;
  MapEngine Engine;
  GlobalPoint Start{0}, End{0};
  std::vector<GlobalPoint> Waypoints;

  explicit RouteFixture(DataSet data) {
    uint32_t minX = 65535, minY = 65535, maxX = 0, maxY = 0;
    if (data == Generated) {
      Scope.emplace(Dir.Path());
      const GeneratedDataSet set = WriteGeneratedDataSet(Dir.Path(), GeneratedDataSetSize{}, 1);
      Start = set.FarthestStart.Global;
      End = set.FarthestEnd.Global;
    } else {
      Scope.emplace(ExecutableDirectory());
    }
    ApplyLanguageTexts(1);
    Engine.InitRegions();
    for (TOrszag& region : Engine.Regions) region.Shown = true;
    if (!Engine.LoadShownRegions()) Fail("loading the data set failed");
    Engine.Settings.SetDefaults();
    TMatrix& m = Engine.Matrix;
    m.PointTable = &Engine.Points;
    m.Display = Engine.Display;
    m.Messages = Engine.Messages;
    m.Window = Engine.Window;

    // The world frame of the loaded points; on the sample data the route runs between its
    // westernmost and its easternmost point.
    GlobalPoint west{0}, east{0};
    for (const TOrszag& region : Engine.Regions) {
      if (!region.Loaded) continue;
      for (GlobalPoint p = region.GlobalOf(1); p <= region.Last; ++p) {
        const MapPoint& at = Engine.Points[p];
        if (at.X < minX) west = p;
        if (at.X > maxX) east = p;
        minX = std::min<uint32_t>(minX, at.X);
        minY = std::min<uint32_t>(minY, at.Y);
        maxX = std::max<uint32_t>(maxX, at.X);
        maxY = std::max<uint32_t>(maxY, at.Y);
      }
    }
    if (data == Sample) {
      Start = west;
      End = east;
    }

    // Ten places on a serpentine over the world frame: five across the upper half from west to
    // east, five across the lower half back.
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
      if (!m.SearchLeg(Start, End, Engine.Settings)) Fail("no way between the route's ends");
      if (reference.Run(Start, End, Weights(mode, Engine.Settings)) != m.NodeOfPoint(End).Cost)
        Fail("the Dijkstra's cost differs from the search's");
    }
  }
};

RouteFixture& Fixture(int64_t data) {
  static std::array<std::unique_ptr<RouteFixture>, 2> fixtures;
  auto& fixture = fixtures[data == Sample ? 1 : 0];
  if (!fixture) fixture = std::make_unique<RouteFixture>(static_cast<DataSet>(data));
  return *fixture;
}

void BM_SearchLeg(benchmark::State& state) {
  RouteFixture& f = Fixture(state.range(0));
  TMatrix& m = f.Engine.Matrix;
  m.Mode = static_cast<RouteMode>(state.range(1));
  for (auto _ : state) {
    m.ClearSearch();
    benchmark::DoNotOptimize(m.SearchLeg(f.Start, f.End, f.Engine.Settings));
  }
  state.counters["labels"] = static_cast<double>(m.Nodes.size());
  state.counters["scans/label"] = static_cast<double>(m.ScanCount) / static_cast<double>(m.Nodes.size());
  state.counters["time/scan"] = benchmark::Counter(
      static_cast<double>(m.ScanCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["cost"] = static_cast<double>(m.NodeOfPoint(f.End).Cost);
}
BENCHMARK(BM_SearchLeg)
    ->ArgNames({"data", "mode"})
    ->ArgsProduct({{Generated, Sample}, {Shortest, Fastest, Cheapest}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", Minimum)
    ->ReportAggregatesOnly(true);

void BM_HeapDijkstra(benchmark::State& state) {
  RouteFixture& f = Fixture(state.range(0));
  const auto weights = Weights(static_cast<RouteMode>(state.range(1)), f.Engine.Settings);
  HeapDijkstra dijkstra(f.Engine.Matrix);
  long double cost = 0;
  for (auto _ : state) benchmark::DoNotOptimize(cost = dijkstra.Run(f.Start, f.End, weights));
  state.counters["reached"] = static_cast<double>(dijkstra.Touched());
  state.counters["cost"] = static_cast<double>(cost);
}
BENCHMARK(BM_HeapDijkstra)
    ->ArgNames({"data", "mode"})
    ->ArgsProduct({{Generated, Sample}, {Shortest, Fastest, Cheapest}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// range(2): 1 stops at the target, 0 runs over the whole graph.
void BM_ArrayDijkstra(benchmark::State& state) {
  RouteFixture& f = Fixture(state.range(0));
  const CompactGraph g(f.Engine.Matrix, Weights(static_cast<RouteMode>(state.range(1)), f.Engine.Settings));
  ArrayDijkstra dijkstra(g);
  const uint32_t target = state.range(2) != 0 ? f.End.Value() : NoNode;
  double cost = 0;
  for (auto _ : state) benchmark::DoNotOptimize(cost = dijkstra.Run(f.Start, target));
  state.counters["reached"] = static_cast<double>(dijkstra.Touched());
  state.counters["cost"] = cost;
}
BENCHMARK(BM_ArrayDijkstra)
    ->ArgNames({"data", "mode", "stopped"})
    ->ArgsProduct({{Generated, Sample}, {Shortest, Fastest, Cheapest}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_BoostDijkstraFull(benchmark::State& state) {
  RouteFixture& f = Fixture(state.range(0));
  const CompactGraph g(f.Engine.Matrix, Weights(static_cast<RouteMode>(state.range(1)), f.Engine.Settings));
  using Graph = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, double>;
  std::vector<std::pair<uint32_t, uint32_t>> ends;
  std::vector<double> costs;
  for (uint32_t p = 0; p < PointTableSize; ++p)
    for (uint32_t i = g.Start[p]; i != g.Start[p + 1]; ++i) {
      ends.push_back({p, g.Roads[i].first});
      costs.push_back(g.Roads[i].second);
    }
  const Graph graph(boost::edges_are_sorted, ends.begin(), ends.end(), costs.begin(), PointTableSize);
  std::vector<double> distance(PointTableSize);
  std::vector<Graph::vertex_descriptor> predecessor(PointTableSize);
  for (auto _ : state) {
    boost::dijkstra_shortest_paths(
        graph, f.Start.Value(),
        boost::weight_map(boost::get(boost::edge_bundle, graph))
            .distance_map(boost::make_iterator_property_map(distance.begin(), boost::get(boost::vertex_index, graph)))
            .predecessor_map(
                boost::make_iterator_property_map(predecessor.begin(), boost::get(boost::vertex_index, graph))));
    benchmark::DoNotOptimize(distance.data());
  }
  state.counters["cost"] = distance[f.End.Value()];
}
BENCHMARK(BM_BoostDijkstraFull)
    ->ArgNames({"data", "mode"})
    ->ArgsProduct({{Generated, Sample}, {Shortest, Fastest, Cheapest}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The route between the long route's ends, no waypoints: one search and the route's listing.
void BM_ComputeRoute(benchmark::State& state) {
  RouteFixture& f = Fixture(state.range(0));
  MapEngine& e = f.Engine;
  TMatrix& m = e.Matrix;
  m.StartPoint = f.Start;
  m.EndPoint = f.End;
  m.WaypointCount = 0;
  m.Mode = static_cast<RouteMode>(state.range(1));
  for (auto _ : state) {
    e.ComputeRoute();
    if (!m.RouteValid) {
      state.SkipWithError("the route was not found");
      break;
    }
  }
  state.counters["lines"] = static_cast<double>(e.Route.Eredmeny.size());
}
BENCHMARK(BM_ComputeRoute)
    ->ArgNames({"data", "mode"})
    ->ArgsProduct({{Generated, Sample}, {Shortest, Fastest, Cheapest}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ComputeRouteTenWaypoints(benchmark::State& state) {
  RouteFixture& f = Fixture(state.range(0));
  MapEngine& e = f.Engine;
  TMatrix& m = e.Matrix;
  m.StartPoint = f.Start;
  m.EndPoint = f.End;
  m.WaypointCount = static_cast<uint8_t>(f.Waypoints.size());
  std::copy(f.Waypoints.begin(), f.Waypoints.end(), m.Waypoints.begin());
  m.Mode = static_cast<RouteMode>(state.range(1));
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
    ->ArgNames({"data", "mode"})
    ->ArgsProduct({{Generated, Sample}, {Shortest, Fastest, Cheapest}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// 64 pairs of distinct points of the loaded regions that have roads and are joined by a way,
// from a fixed seed, so that every run times the same searches.
const std::vector<std::pair<GlobalPoint, GlobalPoint>>& RandomPairs(RouteFixture& f) {
  static std::vector<std::pair<GlobalPoint, GlobalPoint>> pairs;
  if (!pairs.empty()) return pairs;
  TMatrix& m = f.Engine.Matrix;
  std::vector<GlobalPoint> places;
  for (const TOrszag& region : f.Engine.Regions)
    if (region.Loaded)
      for (GlobalPoint p = region.GlobalOf(1); p <= region.Last; ++p)
        if (m.HasOutgoing(p) || m.HasIncoming(p)) places.push_back(p);
  std::mt19937 random(22);
  std::uniform_int_distribution<size_t> pick(0, places.size() - 1);
  m.Mode = Shortest;
  while (pairs.size() < 64) {
    const GlobalPoint a = places[pick(random)], b = places[pick(random)];
    m.ClearSearch();
    if (a != b && m.SearchLeg(a, b, f.Engine.Settings)) pairs.push_back({a, b});
  }
  return pairs;
}

// One benchmark per mode, in ms, the minimum of five repetitions.
void InEveryMode(benchmark::internal::Benchmark* b) {
  b->ArgNames({"mode"})
      ->DenseRange(Shortest, Cheapest)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(5)
      ->ComputeStatistics("min", Minimum)
      ->ReportAggregatesOnly(true);
}

void BM_SearchLegRandomPairs(benchmark::State& state) {
  RouteFixture& f = Fixture(Sample);
  TMatrix& m = f.Engine.Matrix;
  m.Mode = static_cast<RouteMode>(state.range(0));
  const auto& pairs = RandomPairs(f);
  size_t labels = 0, scans = 0;
  for (auto _ : state) {
    labels = scans = 0;
    for (const auto& [a, b] : pairs) {
      m.ClearSearch();
      benchmark::DoNotOptimize(m.SearchLeg(a, b, f.Engine.Settings));
      labels += m.Nodes.size();
      scans += m.ScanCount;
    }
  }
  state.counters["labels"] = static_cast<double>(labels);
  state.counters["scans/label"] = static_cast<double>(scans) / static_cast<double>(labels);
  state.counters["time/scan"] = benchmark::Counter(
      static_cast<double>(scans), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SearchLegRandomPairs)->Apply(InEveryMode);

void BM_HeapDijkstraRandomPairs(benchmark::State& state) {
  RouteFixture& f = Fixture(Sample);
  const auto& pairs = RandomPairs(f);
  const auto weights = Weights(static_cast<RouteMode>(state.range(0)), f.Engine.Settings);
  HeapDijkstra dijkstra(f.Engine.Matrix);
  size_t reached = 0;
  for (auto _ : state) {
    reached = 0;
    for (const auto& [a, b] : pairs) {
      benchmark::DoNotOptimize(dijkstra.Run(a, b, weights));
      reached += dijkstra.Touched();
    }
  }
  state.counters["reached"] = static_cast<double>(reached);
}
BENCHMARK(BM_HeapDijkstraRandomPairs)->Apply(InEveryMode);

// The search's scans in its pass order, replayed: each pair's scanned points in the order the
// search scans them, taken from a plain reenactment of the pass order (FIFO passes, a point queued
// again when its cost falls and it is not waiting, Best bound), which scans as often as the search.
struct ScanReplay {
  std::vector<std::vector<uint32_t>> Scans;    // per pair
  std::vector<std::vector<uint32_t>> Touched;  // per pair: every point whose cost the replay writes
  size_t Count = 0;

  ScanReplay(const CompactGraph& g, const std::vector<std::pair<GlobalPoint, GlobalPoint>>& pairs) {
    std::vector<double> cost(PointTableSize);
    std::vector<uint8_t> waiting(PointTableSize);
    for (const auto& [a, b] : pairs) {
      std::fill(cost.begin(), cost.end(), std::numeric_limits<double>::infinity());
      std::fill(waiting.begin(), waiting.end(), 0);
      std::vector<uint32_t>& order = Scans.emplace_back();
      std::vector<uint32_t> scan{a.Value()}, build;
      cost[a.Value()] = 0;
      double best = std::numeric_limits<double>::infinity();
      while (!scan.empty()) {
        for (uint32_t p : scan) {
          waiting[p] = 0;
          order.push_back(p);
          for (uint32_t i = g.Start[p]; i != g.Start[p + 1]; ++i) {
            const auto [q, w] = g.Roads[i];
            const double c = cost[p] + w;
            if (c > best || !(c < cost[q])) continue;
            cost[q] = c;
            if (q == b) best = c;
            if (!waiting[q]) {
              waiting[q] = 1;
              build.push_back(q);
            }
          }
        }
        scan.swap(build);
        build.clear();
      }
      Count += order.size();
      std::vector<uint32_t>& touched = Touched.emplace_back();
      for (uint32_t p = 0; p < PointTableSize; ++p)
        if (cost[p] != std::numeric_limits<double>::infinity()) touched.push_back(p);
    }
  }
};

// range(1): 0 the long pair of the sample data, 1 the random pairs.
void BM_RelaxationOnly(benchmark::State& state) {
  RouteFixture& f = Fixture(Sample);
  const std::vector<std::pair<GlobalPoint, GlobalPoint>> longPair = {{f.Start, f.End}};
  const auto& pairs = state.range(1) != 0 ? RandomPairs(f) : longPair;
  const CompactGraph g(f.Engine.Matrix, Weights(static_cast<RouteMode>(state.range(0)), f.Engine.Settings));
  const ScanReplay replay(g, pairs);
  std::vector<double> cost(PointTableSize, std::numeric_limits<double>::infinity());
  for (auto _ : state) {
    for (size_t pair = 0; pair < replay.Scans.size(); ++pair) {
      const std::vector<uint32_t>& order = replay.Scans[pair];
      cost[order.front()] = 0;
      for (uint32_t p : order) {
        const double c = cost[p];
        for (uint32_t i = g.Start[p]; i != g.Start[p + 1]; ++i) {
          const auto [q, w] = g.Roads[i];
          cost[q] = std::min(cost[q], c + w);
        }
      }
      for (uint32_t p : replay.Touched[pair]) cost[p] = std::numeric_limits<double>::infinity();
    }
    benchmark::DoNotOptimize(cost.data());
  }
  state.counters["scans"] = static_cast<double>(replay.Count);
  state.counters["time/scan"] = benchmark::Counter(
      static_cast<double>(replay.Count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RelaxationOnly)
    ->ArgNames({"mode", "random"})
    ->ArgsProduct({{Shortest, Fastest, Cheapest}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", Minimum)
    ->ReportAggregatesOnly(true);

}  // namespace

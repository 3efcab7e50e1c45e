// Loading the six regions of a data set of full size at start-up: the region set-up, the points
// with their names, the roads with their shape points, and the crossings. The generated set is
// written once into a private directory; every iteration loads it into a fresh map engine.
// Counters: the engine's heap after loading (as malloc counts it) and estimates of its parts.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/common.h"
#include "engine/map_engine.h"
#include "tests/fixtures/generated_data_set.h"
#include "tests/fixtures/temp_dir.h"

namespace {

struct LoadFixture {
  TempDir Dir;
  GeneratedDataSet Set = WriteGeneratedDataSet(Dir.Path(), GeneratedDataSetSize{}, 1);
};

LoadFixture& Fixture() {
  static LoadFixture fixture;
  return fixture;
}

// Bytes in use on the heap, small blocks and mapped ones alike.
size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

bool LoadAll(MapEngine& engine) {
  engine.InitRegions();
  for (TOrszag& region : engine.Regions) region.Shown = true;
  if (!engine.LoadShownRegions()) return false;
  // The start-up's loading has joined the crossings already; this pass finds them all joined.
  engine.LoadCrossings();
  return true;
}

// Every loaded point reachable from point 1: the regions are connected and joined.
bool AllConnected(const MapEngine& engine) {
  const TMatrix& m = engine.Matrix;
  std::vector<bool> seen(PointTableSize, false);
  std::vector<GlobalPoint> stack{1};
  seen[1] = true;
  size_t reached = 1;
  while (!stack.empty()) {
    const GlobalPoint p = stack.back();
    stack.pop_back();
    auto visit = [&](GlobalPoint q) {
      if (!seen[q.Value()]) {
        seen[q.Value()] = true;
        ++reached;
        stack.push_back(q);
      }
    };
    for (uint32_t e = m.FirstOutgoing(p); e != NoEdge; e = m.Edge(e).NextFrom) visit(m.Edge(e).To);
    for (uint32_t e = m.FirstIncoming(p); e != NoEdge; e = m.Edge(e).NextTo) visit(m.Edge(e).From);
  }
  return reached == engine.PointCount;
}

struct MemoryEstimate {
  size_t PointTable = 0, Names = 0, Graph = 0;
};

// From sizes and capacities: the point table's entries, the names too long for a string's own
// buffer, and the graph's edges, shape points and per-point tables.
MemoryEstimate Estimate(const MapEngine& engine) {
  MemoryEstimate m;
  m.PointTable = engine.Points.capacity() * sizeof(MapPoint);
  for (const MapPoint& p : engine.Points)
    if (p.Name.capacity() > std::string().capacity()) m.Names += p.Name.capacity() + 1;
  size_t shapes = 0;
  for (uint32_t e = 0; e < engine.Matrix.EdgeCount(); ++e) shapes += engine.Matrix.Edge(e).ShapeCount;
  m.Graph = engine.Matrix.EdgeCount() * sizeof(RoadEdge) + shapes * sizeof(ShapePointRecord) +
            5 * PointTableSize * sizeof(uint32_t) + sizeof(PointBitset);
  return m;
}

void ReportLoaded(benchmark::State& state, size_t heapBytes, const MapEngine& engine) {
  const MemoryEstimate m = Estimate(engine);
  state.counters["points"] = engine.PointCount.Value();
  state.counters["roads"] = static_cast<double>(engine.Matrix.EdgeCount());
  state.counters["heap_MB"] = heapBytes / 1e6;
  state.counters["points_MB"] = m.PointTable / 1e6;
  state.counters["names_MB"] = m.Names / 1e6;
  state.counters["graph_MB"] = m.Graph / 1e6;
}

void BM_LoadSixRegions(benchmark::State& state) {
  LoadFixture& fixture = Fixture();
  ProgramDirScope programDir(fixture.Dir.Path());
  size_t heapBytes = 0;
  std::unique_ptr<MapEngine> last;
  for (auto _ : state) {
    state.PauseTiming();
    last.reset();
    const size_t before = HeapInUse();
    auto engine = std::make_unique<MapEngine>();
    state.ResumeTiming();
    const bool loaded = LoadAll(*engine);
    state.PauseTiming();
    if (!loaded) {
      state.SkipWithError("loading the generated data set failed");
      break;
    }
    heapBytes = HeapInUse() - before;
    last = std::move(engine);
    state.ResumeTiming();
  }
  if (!last) return;
  if (last->PointCount != fixture.Set.PointCount || !AllConnected(*last)) {
    state.SkipWithError("the loaded network is not the generated one");
    return;
  }
  ReportLoaded(state, heapBytes, *last);
}
BENCHMARK(BM_LoadSixRegions)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same with the engine's construction (its fixed per-point tables) inside the measurement.
void BM_ConstructAndLoadSixRegions(benchmark::State& state) {
  ProgramDirScope programDir(Fixture().Dir.Path());
  for (auto _ : state) {
    MapEngine engine;
    if (!LoadAll(engine)) {
      state.SkipWithError("loading the generated data set failed");
      break;
    }
    benchmark::DoNotOptimize(engine.PointCount);
  }
}
BENCHMARK(BM_ConstructAndLoadSixRegions)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

// ZOMADOS' route inside one region on a data set of full size: building the largest region's
// road graph from its files and finding the fastest path between its two points farthest apart,
// as the route entry does for every route. The generated set is written once into a private
// directory. Counters: the region's points and roads, the path's points and minutes.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "dos/core/data_files_init.h"
#include "dos/core/road_graph.h"
#include "dos/core/road_points.h"
#include "dos/core/road_search.h"
#include "tests/fixtures/generated_data_set.h"
#include "tests/fixtures/temp_dir.h"

namespace {

struct SearchFixture {
  TempDir Dir;
  GeneratedDataSet Set = WriteGeneratedDataSet(Dir.Path(), GeneratedDataSetSize{}, 1);
  DosState State;
  int Region = 1;
  LocalPoint From{1}, To{1};

  SearchFixture() {
    FillDataTables(State, Dir.Path());
    for (const GeneratedRegion& r : Set.Regions)
      if (r.PointCount > Set.Regions[static_cast<size_t>(Region - 1)].PointCount) Region = r.Region;
    const PointCoordinates points = LoadRoadPoints(State, Region);
    int64_t farthest = -1;
    for (LocalPoint a{1}; a <= points.Count; ++a)
      for (LocalPoint b(a.Value() + 1); b <= points.Count; ++b) {
        const int64_t dx = points.Entries[a.Value()].X - points.Entries[b.Value()].X,
                      dy = points.Entries[a.Value()].Y - points.Entries[b.Value()].Y;
        if (dx * dx + dy * dy > farthest) {
          farthest = dx * dx + dy * dy;
          From = a;
          To = b;
        }
      }
  }
};

SearchFixture& Fixture() {
  static SearchFixture fixture;
  return fixture;
}

void BM_RouteInLargestRegion(benchmark::State& state) {
  SearchFixture& f = Fixture();
  RoadSearchResults results;
  size_t count = 0, roads = 0;
  for (auto _ : state) {
    const RoadGraph graph = BuildRoadGraph(f.State, f.Region);
    count = FindRoadPath(graph, f.From, f.To, results);
    roads = graph.RoadCount();
    benchmark::DoNotOptimize(results.PathPoints.data());
  }
  if (count <= 1) throw std::runtime_error("the farthest points are not joined");
  state.counters["points"] = static_cast<double>(f.Set.Regions[static_cast<size_t>(f.Region - 1)].PointCount);
  state.counters["roads"] = static_cast<double>(roads);
  state.counters["path_points"] = static_cast<double>(count);
  state.counters["minutes"] = results.TimeOf(f.To);
}
// The target is a median under 20 ms.
BENCHMARK(BM_RouteInLargestRegion)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The search alone, on a graph built once.
void BM_SearchInLargestRegion(benchmark::State& state) {
  SearchFixture& f = Fixture();
  const RoadGraph graph = BuildRoadGraph(f.State, f.Region);
  RoadSearchResults results;
  for (auto _ : state) {
    FindRoadPath(graph, f.From, f.To, results);
    benchmark::DoNotOptimize(results.PathPoints.data());
  }
}
BENCHMARK(BM_SearchInLargestRegion)->Unit(benchmark::kMicrosecond);

}  // namespace

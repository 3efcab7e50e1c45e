// ZOMADOS' map drawing on a data set of full size: DrawMap of all six regions, straight from
// their files, at the whole-frame view the program opens with (straight roads, cities only) and
// at a zoomed view inside the largest region (shape points, every settlement class from small
// towns up). The generated set is written once into a private directory; the map is drawn into
// the kernel's framebuffer with a headless console. Counters: roads and points of the set.
#include <benchmark/benchmark.h>

#include <vector>

#include "dos/core/data_files_init.h"
#include "dos/screens/colour_tables.h"
#include "dos/screens/map_drawing.h"
#include "dos/screens/world_view.h"
#include "platform/dos/bitmap_font.h"
#include "platform/dos/console.h"
#include "platform/dos/graphics.h"
#include "platform/dos/headless_display.h"
#include "tests/fixtures/generated_data_set.h"
#include "tests/fixtures/temp_dir.h"

namespace {

struct MapFixture {
  TempDir Dir;
  GeneratedDataSet Set = WriteGeneratedDataSet(Dir.Path(), GeneratedDataSetSize{}, 1);
  DosState State;
  ColourTables Colours;
  HeadlessDisplay Display{std::vector<ScriptEvent>{}};
  Console TheRunConsole{Display};

  MapFixture() {
    DataFilesInit(State, Dir.Path());
    for (int r = 1; r <= DosRegionCount; ++r) State.RegionEnabled[static_cast<size_t>(r)] = 1;
    InitGraph();
    InstallExtendedFont();
    AttachConsole(&TheRunConsole);
  }
};

MapFixture& Fixture() {
  static MapFixture fixture;
  return fixture;
}

void DrawView(benchmark::State& state, const WorldRectangle& world) {
  MapFixture& f = Fixture();
  // The whole screen between the key bars, as the program body sets it.
  const WorldView view{world, {0, 10, static_cast<int16_t>(GetMaxX()), static_cast<int16_t>(GetMaxY() - 10)}, {}};
  for (auto _ : state) {
    DrawMap(f.State, view, f.Colours, 0);
    benchmark::DoNotOptimize(Screen().Pixels().data());
  }
  state.counters["roads"] = f.Set.RoadCount;
  state.counters["points"] = f.Set.PointCount;
}

// The target is a median under 10 ms.
void BM_DrawMapWholeFrame(benchmark::State& state) { DrawView(state, {0, 0, WorldFrameWidth, WorldFrameHeight}); }
BENCHMARK(BM_DrawMapWholeFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// 1600 x 1100 MapUnits around the middle of the largest region's tile.
void BM_DrawMapZoomed(benchmark::State& state) {
  const GeneratedDataSet& set = Fixture().Set;
  const GeneratedRegion* largest = &set.Regions[0];
  for (const GeneratedRegion& r : set.Regions)
    if (r.PointCount > largest->PointCount) largest = &r;
  const int32_t cx = (largest->MinX + largest->MaxX) / 2, cy = (largest->MinY + largest->MaxY) / 2;
  DrawView(state, {cx - 800, cy - 550, cx + 800, cy + 550});
}
BENCHMARK(BM_DrawMapZoomed)->Unit(benchmark::kMillisecond);

}  // namespace

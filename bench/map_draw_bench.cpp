// Drawing the whole map of a data set of full size into the 1200 x 800 map picture at the
// coarsest, a middle and the finest scale, all six regions shown, the view centred on the
// middle of the world. Text needs Qt's font machinery, so the benchmark runs inside a
// QGuiApplication on the offscreen platform, with the program's face substitutions.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <memory>

#include "engine/common.h"
#include "engine/lang_texts.h"
#include "engine/map_engine.h"
#include "mapview/map_drawing.h"
#include "platform/win/font_substitution.h"
#include "platform/win/image_canvas.h"
#include "tests/fixtures/generated_data_set.h"
#include "tests/fixtures/temp_dir.h"

namespace {

struct DrawFixture {
  DrawFixture() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) InstallFontSubstitutions(exe.parent_path().string() + "/");
    App = std::make_unique<QGuiApplication>(argc, argv);
    ProgramDirScope programDir(Dir.Path());
    ApplyLanguageTexts(1);
    ScreenPixelsPerInch = 96;
    Map.InitRegions();
    ApplyRegionTexts(1, Map.Regions);
    for (TOrszag& region : Map.Regions) region.Shown = true;
    Loaded = Map.LoadShownRegions();
    Map.Settings.SetDefaults();
    Map.CentreX = Map.WorldWidth / 2;
    Map.CentreY = Map.WorldHeight / 2;
  }

  int argc = 1;
  char name[16] = "map_draw_bench";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QGuiApplication> App;
  TempDir Dir;
  GeneratedDataSet Set = WriteGeneratedDataSet(Dir.Path(), GeneratedDataSetSize{}, 1);
  MapEngine Map;
  bool Loaded = false;
  ImageCanvas Picture{MapEngine::PictureWidth, MapEngine::PictureHeight, 96};
};

DrawFixture& Fixture() {
  static DrawFixture fixture;
  return fixture;
}

void BM_DrawMap(benchmark::State& state) {
  DrawFixture& f = Fixture();
  if (!f.Loaded) {
    state.SkipWithError("loading the generated data set failed");
    return;
  }
  f.Map.ScaleIndex = static_cast<int>(state.range(0));
  f.Map.ComputeView(MapEngine::PictureWidth);
  MapDrawing drawing(f.Map);
  for (auto _ : state) {
    drawing.DrawMap(f.Picture);
    benchmark::DoNotOptimize(f.Picture.Image().constBits());
  }
  state.counters["points"] = f.Map.PointCount.Value();
}
BENCHMARK(BM_DrawMap)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(5)
    ->Arg(9)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

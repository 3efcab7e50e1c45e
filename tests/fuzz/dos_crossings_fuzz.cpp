// libFuzzer target: ZOMADOS' crossing files on damaged data. Each input replaces "atkelok.dat"
// and "koztes.dat" beside six small valid regions, then runs the start-up's reading of the
// crossings and a route across regions between two points it names. Bad data may end in a
// route, a refusal or a DosRunError naming a file; never in a crash, another exception or
// undefined behaviour.
//   byte 0, 1  start and destination region: 1 + byte mod 6 (the same region is skipped)
//   byte 2, 3  start and destination point: 1 + byte mod 8 (points beyond a region are allowed)
//   then a little-endian word n, n bytes of "atkelok.dat", and the rest "koztes.dat".
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "dos/core/crossing_graph.h"
#include "dos/core/data_files_init.h"
#include "dos/core/dos_run_error.h"
#include "dos/core/startup_files.h"
#include "engine/datafiles/crossing_link_record.h"
#include "tools/dataset/data_set_builder.h"

namespace {

constexpr int PointsPerRegion = 6;

void WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) std::abort();  // the fuzzer's own directory must take the files
}

// Six regions of a row of settlements joined by roads, in a private directory removed at exit.
class FuzzDirectory {
 public:
  FuzzDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zomados-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
    DataSetBuilder set;
    for (int r = 1; r <= DosRegionCount; ++r) {
      RegionBuilder& region = set.Region(r);
      const char letter = region.Languages().empty() ? 'H' : region.Languages()[0];
      LocalPoint previous{0};
      for (int k = 1; k <= PointsPerRegion; ++k) {
        const LocalPoint p = region.Settlement(1000 * r + 100 * k, 500 * k, {{letter, "P" + std::to_string(k)}});
        if (previous != 0) region.Road(previous, p, static_cast<uint8_t>(10 * k), static_cast<uint8_t>(k % 6));
        previous = p;
      }
    }
    set.Write(path_);
    const char settings[] = "2111111";
    WriteFile(path_ / LanguageRegionSettingsFile, std::span(reinterpret_cast<const uint8_t*>(settings), 7));
  }
  ~FuzzDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const FuzzDirectory directory;
  if (size < 6) return 0;
  const std::span<const uint8_t> input(data, size);
  const size_t crossingBytes = std::min<size_t>(input[4] | input[5] << 8, size - 6);
  WriteFile(directory.Path() / CrossingFile, input.subspan(6, crossingBytes));
  WriteFile(directory.Path() / CrossingLinkFile, input.subspan(6 + crossingBytes));

  DosState state;
  FillDataTables(state, directory.Path());
  try {
    LoadStartupFiles(state);
    state.StartRegion = static_cast<uint8_t>(1 + input[0] % DosRegionCount);
    state.DestinationRegion = static_cast<uint8_t>(1 + input[1] % DosRegionCount);
    if (state.StartRegion == state.DestinationRegion) return 0;
    const auto start = static_cast<LocalPoint>(1 + input[2] % 8),
               destination = static_cast<LocalPoint>(1 + input[3] % 8);
    if (RouteAcrossRegions(state, start, destination) == CrossRouteOutcome::Found) {
      const RouteTables& route = state.Route;
      if (route.LegCount < 2 || route.LegRegions[1] != state.StartRegion ||
          route.LegRegions[route.LegCount] != state.DestinationRegion)
        std::abort();  // a found route runs from the start region to the destination region
      for (size_t j = 1; j <= route.LegCount; ++j)
        if (route.LegRegions[j] < 1 || route.LegRegions[j] > DosRegionCount) std::abort();
    }
  } catch (const DosRunError& error) {
    if (error.File.empty()) std::abort();  // a run-time error always names its file
  }
  return 0;
}

// libFuzzer target: the start-up's region loading on damaged data. Each input replaces the files
// of one region and the crossing file (layout in load_regions_input.h); the other regions keep
// a small valid data set. It runs the region set-up, the loading of all six regions and, when
// the fuzzed region loaded, the renaming of its points in another language. Bad data may make
// any of them fail, as their results or a DataError; it must never crash or misbehave.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/common.h"
#include "engine/datafiles/data_error.h"
#include "engine/map_engine.h"
#include "tests/fuzz/load_regions_input.h"

namespace {

void WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) std::abort();  // the fuzzer's own directory must take the files
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The process's private directory holding the base data set between inputs, so that every
// input runs on the same files apart from its own; removed when the fuzzer exits.
class FuzzDirectory {
 public:
  FuzzDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zoma-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
    WriteGeneratedDataSet(path_, FuzzBaseSize, FuzzBaseSeed);
    for (int r = 1; r <= RegionCount; ++r) {
      const auto names = SlotFileNames(r);
      for (size_t slot = 0; slot < SlotCount; ++slot)
        if (!names[slot].empty()) base_[static_cast<size_t>(r - 1)][slot] = ReadFile(path_ / names[slot]);
    }
    ProgramDir = path_.string() + "/";
  }
  ~FuzzDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  void WriteRegion(const FuzzInput& input) const {
    const auto names = SlotFileNames(input.Region);
    for (size_t slot = 0; slot < SlotCount; ++slot)
      if (!names[slot].empty()) WriteFile(path_ / names[slot], input.Files[slot]);
  }
  void RestoreRegion(int region) const {
    const auto names = SlotFileNames(region);
    for (size_t slot = 0; slot < SlotCount; ++slot)
      if (!names[slot].empty()) WriteFile(path_ / names[slot], base_[static_cast<size_t>(region - 1)][slot]);
  }

 private:
  std::filesystem::path path_;
  std::array<std::array<std::vector<uint8_t>, SlotCount>, RegionCount> base_;
};

void LoadAndRename(const FuzzInput& input) {
  MapEngine engine;
  try {
    engine.InitRegions();
  } catch (const DataError&) {
    return;  // a letter-start file of the fuzzed region could not be read
  }
  for (TOrszag& region : engine.Regions) region.Shown = true;
  TOrszag& fuzzed = engine.Region(input.Region);
  fuzzed.CurrentLanguage = static_cast<uint8_t>(1 + input.LoadLanguage % fuzzed.LanguageCount);
  try {
    engine.LoadShownRegions();
  } catch (const DataError&) {
    // The crossing file failed; the regions loaded before stay loaded.
  }
  engine.CountRecordsToLoad();
  if (fuzzed.Loaded) {
    fuzzed.CurrentLanguage = static_cast<uint8_t>(1 + input.ReloadLanguage % fuzzed.LanguageCount);
    engine.ReloadNames(input.Region);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const FuzzDirectory directory;
  const FuzzInput input = SplitFuzzInput({data, size});
  directory.WriteRegion(input);
  LoadAndRename(input);
  directory.RestoreRegion(input.Region);
  return 0;
}

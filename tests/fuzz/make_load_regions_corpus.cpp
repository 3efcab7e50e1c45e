// Writes the seed corpus of load_regions_fuzz into the directory given as its argument: for each
// region, its files of the fuzz target's base data set (which load), and a few damaged forms
// that take the loader down its failure paths. Run by hand when the input layout changes:
//   make_load_regions_corpus tests/fuzz/corpus
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/fixtures/temp_dir.h"
#include "tests/fuzz/load_regions_input.h"

namespace {

using Files = std::array<std::vector<uint8_t>, SlotCount>;

Files ReadRegion(const std::filesystem::path& dir, int region) {
  Files files;
  const auto names = SlotFileNames(region);
  for (size_t slot = 0; slot < SlotCount; ++slot) {
    if (names[slot].empty()) continue;
    std::ifstream file(dir / names[slot], std::ios::binary);
    files[slot].assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  return files;
}

void Save(const std::filesystem::path& dir, const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream(dir / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  std::printf("%s: %zu bytes\n", name.c_str(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s corpus-directory\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  TempDir dir;
  WriteGeneratedDataSet(dir.Path(), FuzzBaseSize, FuzzBaseSeed);

  for (int region = 1; region <= RegionCount; ++region) {
    const auto selector = static_cast<uint8_t>(region - 1);
    const Files files = ReadRegion(dir.Path(), region);
    // Loaded in the native language, renamed into the second (or again the only) language.
    Save(out, "region" + std::to_string(region), JoinFuzzInput(selector, 0, 1, files));
  }

  // Region 1 with three languages, loaded in German and renamed into Hungarian.
  const Files three = ReadRegion(dir.Path(), 1);
  Save(out, "region1-german", JoinFuzzInput(0, 2, 1, three));
  // A points file cut inside its last record, roads cut inside a record.
  Files cut = three;
  cut[PointsSlot].resize(cut[PointsSlot].size() - 3);
  cut[RoadsSlot].resize(cut[RoadsSlot].size() - 7);
  Save(out, "region1-cut", JoinFuzzInput(0, 1, 0, cut));
  // A road to point 65535, beyond the region; a crossing naming point 65535 of both regions.
  Files badRoad = ReadRegion(dir.Path(), 5);
  badRoad[RoadsSlot][2] = badRoad[RoadsSlot][3] = 0xFF;
  Save(out, "region5-bad-road", JoinFuzzInput(4, 1, 0, badRoad));
  Files badCrossing = ReadRegion(dir.Path(), 5);
  badCrossing[CrossingsSlot].insert(badCrossing[CrossingsSlot].end(), {5, 1, 0xFF, 0xFF, 0xFF, 0xFF, 2});
  Save(out, "region5-bad-crossing", JoinFuzzInput(4, 1, 0, badCrossing));
  // Nothing but the selector: every file of region 6 empty.
  Save(out, "region6-empty", {5});
  return 0;
}

/*
 * Sets up the region table from fixed set-up data, finds the region owning a global point, and
 * tests whether the data files open. InitRegions must come first, because the file check walks the
 * names it stores in the regions.
 */
#include "engine/map_engine.h"

#include <fstream>

#include "engine/alphabets.h"
#include "engine/common.h"
#include "engine/datafiles/find_file.h"

void MapEngine::InitRegions() {
  CrossingsFileName = std::string(CrossingsFile);
  for (int i = 1; i <= RegionCount; ++i) {
    const RegionSetup& setup = RegionSetups[static_cast<size_t>(i - 1)];
    TOrszag& region = Region(i);
    // A fresh value drops anything an earlier call or load left in the region.
    region = TOrszag();
    region.Init(setup.Shown, setup.MinX, setup.MinY, setup.MaxX, setup.MaxY, RegionFileNames(i), 1,
                static_cast<uint8_t>(setup.Languages.size()), setup.Languages[0]);
    region.Languages.resize(setup.Languages.size());
    // Set-up order matters: place information reads a single native name through the language at
    // position 0.
    for (size_t k = 0; k < setup.Languages.size(); ++k) {
      const char letter = setup.Languages[k];
      region.Languages[k].Init(AlphabetOfLanguage(letter), LetterStartFileName(i, letter), NameIndexFileName(i, letter),
                               letter);
    }
  }
  WorldWidth = 12500;
  WorldHeight = 8500;
}

int MapEngine::RegionOfPoint(GlobalPoint p) const {
  for (int i = 1; i <= RegionCount; ++i)
    if (Region(i).Holds(p)) return i;
  // Region 6 may not hold p, so callers needing certainty must ask Holds again, as
  // BuildPlaceInfoLines does.
  return RegionCount;
}

static bool CanOpen(const std::string& name) {
  auto path = FindFileNoCase(ProgramDir, name);
  if (!path) return false;
  std::ifstream file(*path, std::ios::binary);
  return static_cast<bool>(file);
}

std::optional<std::string> MapEngine::MissingDataFile() const {
  for (const TOrszag& region : Regions) {
    // The counties file is not tested; place information omits its county line when that cannot be
    // read.
    for (int f : {PointsFile, SettlementsFile, VariantsFile, RoadsFile, RoadNamesFile, ShapesFile})
      if (!CanOpen(region.FileNames[static_cast<size_t>(f)])) return region.FileNames[static_cast<size_t>(f)];
    for (const TNyelv& language : region.Languages)
      for (const std::string& name : {language.BetFileName, language.IdxFileName})
        if (!CanOpen(name)) return name;
  }
  return std::nullopt;
}

bool MapEngine::CheckDataFiles() const { return !MissingDataFile(); }

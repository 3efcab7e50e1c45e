#pragma once
// The six fixed regions: prefixes, file names, name languages and bounding boxes at set-up.
#include <array>
#include <string>
#include <string_view>

#include "engine/datafiles/point_types.h"

inline constexpr int RegionCount = 6;

struct RegionSetup {
  std::string_view Prefix;     // "e_", "h1", ...
  std::string_view Languages;  // letters in the region's order; the first is the native language
  bool Shown;                  // before the configuration file is read
  MapUnit MinX, MinY, MaxX, MaxY;
};

// Index 0 is region 1 (Transylvania and the Banat) .. index 5 region 6 (Slovakia).
inline constexpr std::array<RegionSetup, RegionCount> RegionSetups = {{
    {"e_", "RHG", false, 250, 250, 8036, 5024},
    {"h1", "H", true, 250, 250, 3000, 3454},
    {"h2", "H", true, 250, 250, 5293, 3454},
    {"1_", "R", true, 250, 250, 11250, 7500},
    {"2_", "RH", true, 250, 250, 11250, 7500},
    {"s_", "SH", true, 250, 250, 3000, 3454},
}};

// Positions of a region's seven data files (TOrszag::FileNames, RegionFileNames).
enum RegionFile { PointsFile, SettlementsFile, VariantsFile, RoadsFile, RoadNamesFile, ShapesFile, CountiesFile };

// The seven data files of region 1..6 in TOrszag::FileNames order.
std::array<std::string, 7> RegionFileNames(int region);
// The name index and letter-start file of a region's language ("e_idx_r.idx", "e_bet_r.bet").
std::string NameIndexFileName(int region, char languageLetter);
std::string LetterStartFileName(int region, char languageLetter);

inline constexpr std::string_view MasterIndexFileName = "mind.idx";
inline constexpr std::string_view MasterLetterStartFileName = "mind.bet";
inline constexpr std::string_view CrossingsFile = "Atkelok.dat";

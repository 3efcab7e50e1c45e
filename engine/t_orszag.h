#pragma once
// One region data set: its file names, bounding box, shown and loaded flags, its place in the
// global point numbering and its one to three name languages.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/datafiles/point_types.h"
#include "engine/region_table.h"
#include "engine/t_nyelv.h"

class TOrszag {
 public:
  std::string Name;  // display name in the current user-interface language
  bool Shown = false;
  bool Loaded = false;
  GlobalPoint Base{NoneWord};  // global number before the first point; 65535 while not loaded
  GlobalPoint Last{0};         // Base + number of points; 0 while not loaded

  // The loaded region's points: local 1 .. PointCount() are global Base + 1 .. Last. The two
  // numberings meet only here.
  int PointCount() const { return Last.Value() - Base.Value(); }
  bool Holds(GlobalPoint p) const { return Base < p && p <= Last; }
  GlobalPoint GlobalOf(LocalPoint p) const { return GlobalPoint(static_cast<uint16_t>(Base.Value() + p.Value())); }
  LocalPoint LocalOf(GlobalPoint p) const { return LocalPoint(static_cast<uint16_t>(p.Value() - Base.Value())); }
  // The record of the points file that holds a point of the region (local point p is record p - 1).
  size_t RecordOf(GlobalPoint p) const { return static_cast<size_t>(LocalOf(p).Value() - 1); }
  // The bounding box the region is set up with.
  MapUnit MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
  // The extent of the region's points, set when it loads: data sets need not keep to the box
  // above, so a fit covers both. Empty (minimum above maximum) while the region is not loaded.
  MapUnit PointsMinX = NoneWord, PointsMinY = NoneWord, PointsMaxX = 0, PointsMaxY = 0;
  std::array<std::string, 7> FileNames;
  uint8_t CurrentLanguage = 1;  // 1-based position in Languages
  uint8_t LanguageCount = 0;
  std::vector<TNyelv> Languages;  // the first is the native language
  char NativeLetter = 0;

  void Init(bool shown, MapUnit minX, MapUnit minY, MapUnit maxX, MapUnit maxY,
            const std::array<std::string, 7>& fileNames, uint8_t currentLanguage, uint8_t languageCount,
            char nativeLetter);

  // Language k (1-based).
  TNyelv& Language(int k) { return Languages.at(static_cast<size_t>(k - 1)); }
  const TNyelv& Language(int k) const { return Languages.at(static_cast<size_t>(k - 1)); }
  const TNyelv& CurrentNameLanguage() const { return Language(CurrentLanguage); }
};

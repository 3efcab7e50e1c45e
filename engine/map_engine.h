#pragma once
// The engine half of the map control: it owns the regions (and, as they are built, the point
// table, the road graph and the settings) and carries the engine's operations on them. The Qt
// map widget extends it with drawing and the mouse, so the whole engine runs without a window.
#include <array>
#include <string>

#include "engine/datafiles/point_types.h"
#include "engine/region_table.h"
#include "engine/t_orszag.h"

class MapEngine {
 public:
  MapEngine() = default;
  virtual ~MapEngine() = default;
  MapEngine(const MapEngine&) = delete;
  MapEngine& operator=(const MapEngine&) = delete;

  // Creates the six regions and their languages; reads every letter-start file, so a missing
  // or unreadable one throws DataError.
  void InitRegions();
  // The region 1..6 holding global point p; 6 when no loaded region holds it.
  int RegionOfPoint(uint32_t p) const;
  // Every region's points, settlements, variants, roads, road-numbers and shape-points files and
  // each language's letter-start file and name index can be opened, shown regions or not.
  bool CheckDataFiles() const;

  TOrszag& Region(int i) { return Regions.at(static_cast<size_t>(i - 1)); }
  const TOrszag& Region(int i) const { return Regions.at(static_cast<size_t>(i - 1)); }

  std::array<TOrszag, RegionCount> Regions;
  std::string CrossingsFileName;
  uint16_t WorldWidth = 0, WorldHeight = 0;  // MapUnits
};

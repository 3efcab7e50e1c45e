#pragma once
// The settings command's region half: which regions the map shows and in which name language
// each region's place names are. The command takes the choice before the settings dialog runs
// and applies the one the dialog ends with (TMainForm::ApplyRegionChoice, settings_command.cpp).
#include <array>
#include <cstdint>

#include "engine/region_table.h"

class MapEngine;

struct RegionChoice {
  std::array<bool, RegionCount> Shown{};        // region r at index r - 1
  std::array<uint8_t, RegionCount> Language{};  // 1-based position in the region's Languages
  bool operator==(const RegionChoice&) const = default;
};

// The regions' Shown flags and current name languages.
RegionChoice RegionChoiceOf(const MapEngine& map);

#pragma once
#include <cstdint>
#include <optional>

#include "engine/datafiles/master_index_record.h"

// Where a master-index record points: the name record NameIndex of the k-th name index
// (LanguagePosition, 1-based) of Region.
struct MasterIndexTarget {
  int Region;
  int LanguagePosition;
  uint16_t NameIndex;
};

// None for a slot that names no region's language (only 11, 12, 13, 21, 31, 41, 51, 52, 61,
// 62 occur).
inline std::optional<MasterIndexTarget> ResolveMasterIndex(const MasterIndexRecord& record) {
  constexpr int LanguagesOfRegion[7] = {0, 3, 1, 1, 1, 2, 2};
  const int region = record.Region(), k = record.LanguagePosition();
  if (region < 1 || region > 6 || k < 1 || k > LanguagesOfRegion[region]) return std::nullopt;
  return MasterIndexTarget{region, k, record.NameIndex};
}

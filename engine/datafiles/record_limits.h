#pragma once
// The largest record counts the readers hold; a file with more records fails to open.
#include <cstddef>
#include <optional>

#include "engine/datafiles/name_record.h"
#include "engine/datafiles/point_record.h"
#include "engine/datafiles/settlement_record.h"

inline constexpr size_t PointTableSize = 31100;  // global point numbers stay below this

template <class R>
constexpr std::optional<size_t> MaxRecordsOf() {
  if constexpr (std::is_same_v<R, PointRecord>)
    return PointTableSize - 1;
  else if constexpr (std::is_same_v<R, SettlementRecord>)
    return AliasBase - 1;  // refs stay below the alias range
  else if constexpr (std::is_same_v<R, NameRecord>)
    return 32767;
  else
    return std::nullopt;
}

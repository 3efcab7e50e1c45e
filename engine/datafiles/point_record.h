#pragma once
// Points file: 6-byte records.
//   0 word X   2 word Y   (MapUnits)
//   4 word SettlementRef  65535 plain point; 0..29999 the point of that settlement record;
//                         30000..65534 an alias point of settlement SettlementRef - 30000
#include <cstddef>
#include <optional>
#include <span>

#include "engine/datafiles/byte_io.h"
#include "engine/datafiles/point_types.h"

inline constexpr uint16_t AliasBase = 30000;

enum class PointKind { Plain, Own, Alias };

struct PointRecord {
  static constexpr size_t Size = 6;
  static constexpr const char* Kind = "point";
  MapUnit X = 0, Y = 0;
  uint16_t SettlementRef = NoneWord;

  PointKind KindOfPoint() const {
    if (SettlementRef == NoneWord) return PointKind::Plain;
    return SettlementRef >= AliasBase ? PointKind::Alias : PointKind::Own;
  }
  // The settlement record the point belongs to, own or alias; none for a plain point.
  std::optional<uint16_t> Settlement() const {
    switch (KindOfPoint()) {
      case PointKind::Plain: return std::nullopt;
      case PointKind::Alias: return static_cast<uint16_t>(SettlementRef - AliasBase);
      case PointKind::Own: break;
    }
    return SettlementRef;
  }

  static PointRecord Decode(std::span<const uint8_t, Size> b) { return {GetWord(b, 0), GetWord(b, 2), GetWord(b, 4)}; }
  void Encode(std::span<uint8_t, Size> b) const {
    PutWord(b, 0, X);
    PutWord(b, 2, Y);
    PutWord(b, 4, SettlementRef);
  }
  bool operator==(const PointRecord&) const = default;
};

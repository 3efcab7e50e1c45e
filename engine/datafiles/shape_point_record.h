#pragma once
// Shape-points file: 4-byte records, 0 word X, 2 word Y (MapUnits).
// A road's shape points run from its From end towards its To end.
#include <cstddef>
#include <span>

#include "engine/datafiles/byte_io.h"
#include "engine/datafiles/point_types.h"

struct ShapePointRecord {
  static constexpr size_t Size = 4;
  static constexpr const char* Kind = "shape point";
  MapUnit X = 0, Y = 0;

  static ShapePointRecord Decode(std::span<const uint8_t, Size> b) { return {GetWord(b, 0), GetWord(b, 2)}; }
  void Encode(std::span<uint8_t, Size> b) const {
    PutWord(b, 0, X);
    PutWord(b, 2, Y);
  }
  bool operator==(const ShapePointRecord&) const = default;
};

#pragma once
#include <cstdint>

#include "engine/datafiles/point_number.h"

// Map coordinates: units of 100 m, X growing east, Y growing south.
using MapUnit = uint16_t;
// A point number of one region's files: 1-based, point p is record p - 1 of the points file.
using LocalPoint = PointNumber<struct LocalPointKind>;
// A loaded point of ZOMA: the region's base plus its local number, in load order. 0 is none.
// The region converts between the two (TOrszag::GlobalOf, TOrszag::LocalOf).
using GlobalPoint = PointNumber<struct GlobalPointKind>;

static_assert(sizeof(LocalPoint) == 2 && std::is_trivially_copyable_v<LocalPoint>);
static_assert(sizeof(GlobalPoint) == 2 && std::is_trivially_copyable_v<GlobalPoint>);

inline constexpr uint16_t NoneWord = 65535;  // "none" in every word field of the data files

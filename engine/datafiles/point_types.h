#pragma once
#include <cstdint>

// Map coordinates: units of 100 m, X growing east, Y growing south.
using MapUnit = uint16_t;
// A point number of one region's files: 1-based, point p is record p - 1 of the points file.
using LocalPoint = uint16_t;
// A loaded point of ZOMA: the region's base plus its local number, in load order.
using GlobalPoint = uint16_t;

inline constexpr uint16_t NoneWord = 65535;  // "none" in every word field of the data files

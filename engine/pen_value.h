#pragma once
// A pen as the engine keeps it: plain values that the map drawing hands to its canvas.
#include <cstdint>

enum class PenStyle : uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, Clear, InsideFrame };

struct PenValue {
  uint32_t Color = 0;  // 0x00BBGGRR
  int Width = 1;       // pixels
  PenStyle Style = PenStyle::Solid;

  bool operator==(const PenValue&) const = default;
};

#pragma once
// The on/off runs of the styled one-pixel pens, in pixels along the line's longer axis, starting
// with a run that is drawn. Wider pens are always solid, as on the old platform.
#include <span>

#include "platform/win/canvas_types.h"

inline std::span<const int> PenDashPattern(CanvasPenStyle style) {
  static constexpr int Dash[] = {18, 6};
  static constexpr int Dot[] = {3, 3};
  static constexpr int DashDot[] = {9, 6, 3, 6};
  static constexpr int DashDotDot[] = {9, 3, 3, 3, 3, 3};
  switch (style) {
    case CanvasPenStyle::Dash: return Dash;
    case CanvasPenStyle::Dot: return Dot;
    case CanvasPenStyle::DashDot: return DashDot;
    case CanvasPenStyle::DashDotDot: return DashDotDot;
    default: return {};  // solid
  }
}

// Whether the pixel at this position of the pattern is drawn (true for a solid pen).
inline bool DashOn(std::span<const int> pattern, long long position) {
  if (pattern.empty()) return true;
  int period = 0;
  for (int run : pattern) period += run;
  long long at = position % period;
  if (at < 0) at += period;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (at < pattern[i]) return i % 2 == 0;
    at -= pattern[i];
  }
  return true;
}

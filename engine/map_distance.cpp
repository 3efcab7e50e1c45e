/*
 * Turns picture pixels into straight-line kilometres, from the centre through MapX and MapY or for
 * a ruler through Factor.
 */
#include "engine/map_distance.h"

#include <cmath>

#include "engine/datafiles/old_format.h"
#include "engine/map_engine.h"

namespace {

// 100 m per map unit.
constexpr long double KmPerMapUnit = 0.1L;

std::string Kilometres(const MapEngine& map, long double km) {
  const bool fine = map.ScaleIndex >= 6 && map.ScaleIndex <= 9;
  return FormatFixed(km, fine ? 2 : 3, fine ? 1 : 0, map.DecimalSeparator);
}

}  // namespace

std::string CentreDistanceText(const MapEngine& map, int px, int py) {
  // MapX is unsigned, so the cast must precede the subtraction or a pixel left of the centre would
  // wrap.
  const long double dx = (static_cast<long double>(map.MapX(px)) - map.CentreX) * KmPerMapUnit;
  const long double dy = (static_cast<long double>(map.MapY(py)) - map.CentreY) * KmPerMapUnit;
  return Kilometres(map, std::sqrt(dx * dx + dy * dy)) + " km ";
}

std::string RulerDistanceText(const MapEngine& map, int dx, int dy) {
  // At Factor 2, 30 by 40 pixels give 1.5 by 2 km, hence 2.5.
  const long double factor = map.Factor > 0 ? map.Factor : 1.0;
  const long double kx = dx / factor * KmPerMapUnit, ky = dy / factor * KmPerMapUnit;
  return Kilometres(map, std::sqrt(kx * kx + ky * ky)) + " km";
}

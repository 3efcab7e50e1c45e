/*
 * Turns latitude and longitude into map coordinates in two steps: Azimuthal gives kilometres from
 * the centre, and ProjectToMap shifts, scales and flips them.
 */
#include "tools/sampledata/projection.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double EarthRadiusKm = 6371.0;
constexpr double CentreLatitude = 46.3, CentreLongitude = 22.9;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Kilometres east and north of the centre.
MapPosition Azimuthal(double latitude, double longitude) {
  const double p0 = Radians(CentreLatitude), l0 = Radians(CentreLongitude);
  const double p = Radians(latitude), dl = Radians(longitude) - l0;
  const double cosC = std::sin(p0) * std::sin(p) + std::cos(p0) * std::cos(p) * std::cos(dl);
  // Rounding can push the cosine just past 1, where acos would return NaN.
  const double c = std::acos(std::fmin(1.0, std::fmax(-1.0, cosC)));
  // c / sin(c) tends to 1 at the centre, where the division would be 0 / 0.
  const double k = c > 1e-12 ? c / std::sin(c) : 1.0;
  return {EarthRadiusKm * k * std::cos(p) * std::sin(dl),
          EarthRadiusKm * k * (std::cos(p0) * std::sin(p) - std::sin(p0) * std::cos(p) * std::cos(dl))};
}

}  // namespace

MapPosition ProjectToMap(double latitude, double longitude) {
  // The reference offsets are computed once, on the first call.
  static const double westKm = Azimuthal(46.87, 16.11).X;
  static const double northKm = Azimuthal(49.614, 19.47).Y;
  const MapPosition km = Azimuthal(latitude, longitude);
  // 10 MapUnits per km; Y grows south.
  return {250.0 + (km.X - westKm) * 10.0, 250.0 + (northKm - km.Y) * 10.0};
}

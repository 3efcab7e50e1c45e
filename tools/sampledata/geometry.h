#pragma once
// Positions while the network is generated: MapUnits (100 m, X east, Y south) as reals, rounded
// to whole MapUnits only when the files are written.
#include <cmath>

struct MapPosition {
  double X = 0, Y = 0;
};

inline double Distance(MapPosition a, MapPosition b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

inline MapPosition Lerp(MapPosition a, MapPosition b, double t) {
  return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
}

// Distance of p from the segment ab, and the segment parameter 0..1 of the nearest point.
inline double DistanceToSegment(MapPosition p, MapPosition a, MapPosition b, double* along = nullptr) {
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double lengthSquared = dx * dx + dy * dy;
  double t = lengthSquared > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / lengthSquared : 0;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  if (along) *along = t;
  return Distance(p, Lerp(a, b, t));
}

#include "mapview/overview_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/map_engine.h"

namespace {

// The world of the region data, for a frame with no region shown and an engine whose regions
// are not set up yet.
constexpr double DefaultWorldWidth = 12500, DefaultWorldHeight = 8500;

}  // namespace

double OverviewFactor(const MapEngine& map, QSize client) {
  double extentX = map.WorldWidth, extentY = map.WorldHeight;
  if (map.OverviewMinX <= map.OverviewMaxX && map.OverviewMinY <= map.OverviewMaxY) {
    // The box's margin from the frame's origin repeated beyond its far edges; one unit more so
    // the farthest point lands inside the last pixel, not just past it.
    extentX = static_cast<double>(map.OverviewMinX) + map.OverviewMaxX + 1;
    extentY = static_cast<double>(map.OverviewMinY) + map.OverviewMaxY + 1;
  }
  if (extentX < 1) extentX = DefaultWorldWidth;
  if (extentY < 1) extentY = DefaultWorldHeight;
  const double factor = std::min(client.width() / extentX, client.height() / extentY);
  if (factor > 0 && std::isfinite(factor)) return factor;
  return OverviewClientWidth / DefaultWorldWidth;
}

int NearestPixel(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(v, -32768.0, 32767.0)));
}

QRect OverviewViewRect(const MapEngine& map, double factor, QSize client) {
  const int cw = client.width(), ch = client.height();
  if (cw < 1 || ch < 1) return {};
  const int left = NearestPixel(factor * map.ViewLeft), top = NearestPixel(factor * map.ViewTop);
  int width = NearestPixel(factor * (static_cast<double>(map.ViewRight) - map.ViewLeft));
  int height = NearestPixel(factor * (static_cast<double>(map.ViewBottom) - map.ViewTop));
  if (left + width > cw) width = cw - left;
  if (top + height > ch) height = ch - top;
  // The two finest views are only a few overview pixels high: a rectangle the user can still
  // see and take hold of.
  if (height < 5) {
    if (map.ScaleIndex == 8) {
      width = 6;
      height = 4;
    } else if (map.ScaleIndex == 9) {
      width = 4;
      height = 3;
    }
  }
  width = std::clamp(width, 1, cw);
  height = std::clamp(height, 1, ch);
  return KeptInside(QRect(left, top, width, height), client);
}

QRect KeptInside(QRect r, QSize client) {
  r.moveLeft(std::max(0, std::min(r.left(), client.width() - r.width())));
  r.moveTop(std::max(0, std::min(r.top(), client.height() - r.height())));
  return r;
}

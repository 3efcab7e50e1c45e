// Projection between map units and picture pixels at the nine scales, fitting a box, centring.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/common.h"
#include "engine/lang_texts.h"
#include "engine/map_engine.h"

namespace {

constexpr std::array<int32_t, 10> ScaleTable = {0,      10000000, 5000000, 3000000, 1000000,
                                                500000, 250000,   100000,  50000,   25000};
constexpr std::array<int32_t, 10> FitMargin = {0, 200, 144, 96, 48, 24, 12, 8, 4, 2};

int ScaleAt(int index) { return ScaleTable[static_cast<size_t>(std::clamp(index, 1, 9))]; }

}  // namespace

void MapEngine::ComputeView(int width) {
  const int ppi = ScreenPixelsPerInch > 0 ? ScreenPixelsPerInch : 96;
  const double centimetres = static_cast<double>(width) / ppi * 2.5397;
  const auto w = static_cast<int64_t>(std::trunc(centimetres * (ScaleAt(ScaleIndex) / 10000.0)));
  const int64_t half = w / 2, third = w / 3;
  if (CentreX > half) {
    ViewLeft = static_cast<uint32_t>(CentreX - half);
    ViewRight = static_cast<uint32_t>(CentreX + half);
  } else {
    ViewLeft = 0;
    ViewRight = static_cast<uint32_t>(w);
  }
  if (CentreY > third) {
    ViewTop = static_cast<uint32_t>(CentreY - third);
    ViewBottom = static_cast<uint32_t>(CentreY + third);
  } else {
    ViewTop = 0;
    ViewBottom = static_cast<uint32_t>(third * 2);
  }
  // A view of no width (only at absurd pixel densities) keeps a finite factor.
  const uint32_t span = ViewRight - ViewLeft;
  Factor = span > 0 ? static_cast<double>(width) / span : static_cast<double>(width);
}

int MapEngine::ScreenX(uint32_t x) const {
  if (x <= ViewLeft) return 0;
  if (x >= ViewRight) return PictureWidth;
  return static_cast<int>(std::trunc(Factor * (x - ViewLeft)));
}

int MapEngine::ScreenY(uint32_t y) const {
  if (y <= ViewTop) return 0;
  if (y >= ViewBottom) return PictureHeight;
  return static_cast<int>(std::trunc(Factor * (y - ViewTop)));
}

uint32_t MapEngine::MapX(int px) const { return ViewLeft + static_cast<uint32_t>(std::trunc(px / Factor)); }
uint32_t MapEngine::MapY(int py) const { return ViewTop + static_cast<uint32_t>(std::trunc(py / Factor)); }

void MapEngine::ComputeOverview(bool recenter) {
  OverviewMinX = OverviewMinY = 65535;
  OverviewMaxX = OverviewMaxY = 0;
  // Each region's set-up box, widened to where its loaded points really lie (a region's data
  // may reach beyond its box; an empty extent widens nothing).
  for (const TOrszag& region : Regions) {
    if (!region.Shown) continue;
    OverviewMinX = std::min({OverviewMinX, region.MinX, region.PointsMinX});
    OverviewMinY = std::min({OverviewMinY, region.MinY, region.PointsMinY});
    OverviewMaxX = std::max({OverviewMaxX, region.MaxX, region.PointsMaxX});
    OverviewMaxY = std::max({OverviewMaxY, region.MaxY, region.PointsMaxY});
  }
  if (!recenter) return;
  const auto cx = static_cast<uint16_t>(OverviewMinX + OverviewMaxX) / 2;
  const auto cy = static_cast<uint16_t>(OverviewMinY + OverviewMaxY) / 2;
  CentrePoint = NearestPoint(cx, cy, false);
  CentreRegion = RegionOfPoint(CentrePoint);
  if (CentrePoint.Value() < Points.size()) {
    CentreX = Points[CentrePoint].X;
    CentreY = Points[CentrePoint].Y;
  }
  FitScale({static_cast<int16_t>(OverviewMinX), static_cast<int16_t>(OverviewMinY), static_cast<int16_t>(OverviewMaxX),
            static_cast<int16_t>(OverviewMaxY)});
}

void MapEngine::FitScale(const MapRect& box) {
  ScaleIndex = 9;
  int32_t m = FitMargin[9];
  ComputeView(PictureWidth);
  while (ScaleIndex > 1) {
    if (static_cast<int64_t>(ViewLeft) <= box.Left - m && static_cast<int64_t>(ViewTop) <= box.Top - m &&
        static_cast<int64_t>(ViewRight) >= box.Right + m && static_cast<int64_t>(ViewBottom) >= box.Bottom + m)
      break;
    --ScaleIndex;
    m = FitMargin[static_cast<size_t>(ScaleIndex)];
    ComputeView(PictureWidth);
  }
}

void MapEngine::ApplyCentre() {
  // A centre with no point behind it keeps the view as it was.
  if (CentrePoint.Value() >= Points.size()) return;
  const MapPoint& point = Points[CentrePoint];
  CentreX = point.X;
  CentreY = point.Y;
  CentreName = point.Name.substr(0, 25);
  ComputeView(PictureWidth);
}

namespace {

// The counted point nearest to (x, y) by squared distance, the lower number on a tie; none
// when no point counts. A point counts when its region is shown, it is a settlement or the
// maintenance mode is on (which works on the road network's plain points), and, with
// onlyVisible, its settlement class is shown. Plain and alias points (class 255) have no entry
// in the visibility table and count whenever they count at all.
std::optional<GlobalPoint> NearestCountedPoint(const MapEngine& map, int x, int y, bool onlyVisible) {
  const auto loaded = static_cast<uint32_t>(std::min<size_t>(map.PointCount.Value(), map.Points.size() - 1));
  const auto& visible = map.Settings.SettlementVisible;
  int64_t best = std::numeric_limits<int64_t>::max();
  std::optional<GlobalPoint> result;
  // Region by region over each one's own point numbers: the same points as asking every point
  // of 1..PointCount for its region, without the search per point.
  for (const TOrszag& region : map.Regions) {
    if (!region.Shown || !region.Loaded || region.Base >= region.Last) continue;
    const uint32_t last = std::min<uint32_t>(region.Last.Value(), loaded);
    for (uint32_t i = region.GlobalOf(1).Value(); i <= last; ++i) {
      const MapPoint& point = map.Points[i];
      if (point.Class == NotASettlement) {
        if (!EditMode) continue;
      } else if (onlyVisible && point.Class < visible.size() && !visible[point.Class]) {
        continue;
      }
      const int64_t dx = int64_t{point.X} - x, dy = int64_t{point.Y} - y;
      const int64_t d = dy * dy + dx * dx;
      if (d < best || (d == best && i < result->Value())) {
        best = d;
        result = GlobalPoint(static_cast<uint16_t>(i));
      }
    }
  }
  return result;
}

// Where a search that counted no point ends: point 1112 when it is loaded, else the first
// loaded settlement, else 0 (no point at all).
GlobalPoint FallbackPoint(const MapEngine& map) {
  constexpr GlobalPoint Fallback{1112};
  const auto loaded = static_cast<uint32_t>(std::min<size_t>(map.PointCount.Value(), map.Points.size() - 1));
  if (Fallback.Value() <= loaded) return Fallback;
  for (uint32_t i = 1; i <= loaded; ++i)
    if (map.Points[i].Class != NotASettlement) return GlobalPoint(static_cast<uint16_t>(i));
  return GlobalPoint{0};
}

}  // namespace

GlobalPoint MapEngine::NearestPoint(int x, int y, bool onlyVisible) {
  const std::string remembered = Window->CentreLabel();
  Window->SetCentreLabel(Texts().TxtCentrePrompt);
  Window->SetCursor(CursorShape::Hourglass);
  const std::optional<GlobalPoint> nearest = NearestCountedPoint(*this, x, y, onlyVisible);
  Window->SetCursor(CursorShape::Default);
  GlobalPoint result{0};
  if (nearest)
    result = *nearest;
  else
    result = onlyVisible ? NearestPoint(x, y, false) : FallbackPoint(*this);
  Window->SetCentreLabel(remembered);
  return result;
}

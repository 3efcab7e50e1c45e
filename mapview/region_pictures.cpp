#include "mapview/region_pictures.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/map_engine.h"
#include "mapview/flag_drawing.h"
#include "mapview/overview_frame.h"

namespace {

// Light, distinct colours that keep the white progress line and the teal view rectangle
// readable over them: green, yellow, orange, light blue, pink, turquoise.
constexpr std::array<uint32_t, RegionCount> RegionColors = {0x0040C040, 0x0040D0D0, 0x002090E0,
                                                            0x00E0A060, 0x00C060E0, 0x00C0C040};

CanvasPoint OnOverview(MapUnit x, MapUnit y, double factor) {
  return {NearestPixel(factor * x), NearestPixel(factor * y)};
}

}  // namespace

uint32_t RegionPictureColor(int region) { return RegionColors.at(static_cast<size_t>(std::clamp(region, 1, 6) - 1)); }

void DrawRegionPicture(const MapEngine& map, int region, double factor, Canvas& canvas) {
  const TOrszag& r = map.Region(region);
  if (!r.Loaded) return;
  // The region's global point numbers are Base + 1 .. Last, within the point table.
  const uint32_t first = r.GlobalOf(1).Value();
  const uint32_t last = std::min<uint32_t>(r.Last.Value(), static_cast<uint32_t>(map.Points.size()) - 1);
  auto inRegion = [&](GlobalPoint p) { return first <= p.Value() && p.Value() <= last; };
  const uint32_t color = RegionPictureColor(region);

  const CanvasPen saved = canvas.Pen;
  canvas.Pen = CanvasPen{.Color = color, .Width = 1, .Style = CanvasPenStyle::Solid, .Mode = CanvasPenMode::Copy};
  std::vector<CanvasPoint> line;
  const TMatrix& graph = map.Matrix;
  for (uint32_t e = 0; e < graph.EdgeCount(); ++e) {
    const RoadEdge& road = graph.Edge(e);
    // A crossing joins two regions; it belongs to neither picture.
    if (!inRegion(road.From) || !inRegion(road.To)) continue;
    line.clear();
    line.push_back(OnOverview(map.Points[road.From].X, map.Points[road.From].Y, factor));
    for (const ShapePointRecord& shape : graph.ShapeOf(road)) line.push_back(OnOverview(shape.X, shape.Y, factor));
    line.push_back(OnOverview(map.Points[road.To].X, map.Points[road.To].Y, factor));
    canvas.Polyline(line);
  }
  canvas.Pen = saved;
  // Every point, so a region's lone settlements and the roads' far ends (which a line leaves
  // out) show too.
  for (uint32_t p = first; p <= last; ++p) {
    const CanvasPoint s = OnOverview(map.Points[p].X, map.Points[p].Y, factor);
    canvas.SetPixel(s.X, s.Y, color);
  }
}

void ComposeOverview(const MapEngine& map, double factor, Canvas& canvas, Canvas& scratch) {
  const CanvasBrush savedBrush = canvas.Brush;
  canvas.Brush = CanvasBrush{.Color = 0, .Style = CanvasBrushStyle::Solid};
  canvas.FillRect(canvas.ClipRect());
  canvas.Brush = savedBrush;
  const CanvasRect frame = canvas.ClipRect();
  for (int region = 1; region <= RegionCount; ++region) {
    if (!map.Region(region).Shown) continue;
    const CanvasBrush scratchBrush = scratch.Brush;
    scratch.Brush = CanvasBrush{.Color = 0, .Style = CanvasBrushStyle::Solid};
    scratch.FillRect(scratch.ClipRect());
    scratch.Brush = scratchBrush;
    DrawRegionPicture(map, region, factor, scratch);
    // One more column and row than the frame: the copy leaves the last ones out.
    CopyNonBlackPixels(frame.Right + 1, frame.Bottom + 1, canvas, scratch);
  }
}

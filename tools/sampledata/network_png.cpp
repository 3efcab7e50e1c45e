/*
 * Draws the finished records into an RGB buffer in memory and then stores it as a PNG through
 * libpng. WriteNetworkPng turns MapUnits into pixels of the whole world frame; Picture shifts
 * these by the corner of the wanted area and drops what falls outside, so the drawing code needs
 * no clipping of its own. Later drawing covers earlier, which is why roads come first, then
 * settlements, then crossings.
 */
#include "tools/sampledata/network_png.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "engine/region_table.h"

namespace {

// Three bytes in the order of PNG_COLOR_TYPE_RGB; Write hands rows of these to libpng as plain
// bytes, so another field or another order would garble the picture.
struct Rgb {
  uint8_t R, G, B;
};

class Picture {
 public:
  Picture(int width, int height, double left, double top)
      : width_(width),
        height_(height),
        left_(left),
        top_(top),
        pixels_(static_cast<size_t>(width * height), {24, 28, 36}) {}
  // x, y in pixels of the whole world frame.
  void Plot(int x, int y, Rgb c) {
    x -= static_cast<int>(left_);
    y -= static_cast<int>(top_);
    if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[static_cast<size_t>(y * width_ + x)] = c;
  }
  void Line(double x0, double y0, double x1, double y1, Rgb c) {
    // At least one step per pixel of the longer axis, so the line has no gaps; the extra one keeps
    // the division below valid when both ends coincide. From (0,0) to (3,1) there are 4 steps,
    // plotting (0,0), (1,0), (2,1), (2,1), (3,1).
    const int steps = static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
    for (int i = 0; i <= steps; ++i)
      Plot(static_cast<int>(std::lround(x0 + (x1 - x0) * i / steps)),
           static_cast<int>(std::lround(y0 + (y1 - y0) * i / steps)), c);
  }
  void Square(double x, double y, int half, Rgb c) {
    for (int dy = -half; dy <= half; ++dy)
      for (int dx = -half; dx <= half; ++dx) Plot(static_cast<int>(x) + dx, static_cast<int>(y) + dy, c);
  }
  void Write(const std::filesystem::path& file) const {
    // The pointer closes the file on every way out, the exceptions below included.
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.string().c_str(), "wb"), &std::fclose);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports its errors by jumping back to this setjmp, so all later png_ calls that fail
    // end in this branch. When no info struct could be made, setjmp is not reached.
    if (!info || setjmp(png_jmpbuf(png))) {
      png_destroy_write_struct(&png, &info);
      throw std::runtime_error("cannot write " + file.string());
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height_; ++y)
      png_write_row(png, reinterpret_cast<png_const_bytep>(&pixels_[static_cast<size_t>(y * width_)]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
  }

 private:
  int width_, height_;
  double left_, top_;
  std::vector<Rgb> pixels_;
};

Rgb ColourOf(uint8_t roadClass) {
  switch (roadClass) {
    case 4: return {230, 40, 40};
    case 3: return {250, 150, 30};
    case 2: return {240, 220, 60};
    case 1: return {210, 210, 210};
    case 10: return {90, 140, 255};
    default: return {110, 110, 110};
  }
}

}  // namespace

void WriteNetworkPng(const SampleDataSet& set, const std::filesystem::path& file, int pixelsPerKm, PictureArea area) {
  // A MapUnit is 0.1 km: at 1 pixel per km the scale is 0.1 and the full 11250 by 7500 frame
  // becomes 1125 by 750 pixels.
  const double scale = pixelsPerKm / 10.0;  // pixels per MapUnit
  if (area.Right <= area.Left || area.Bottom <= area.Top) throw std::runtime_error("empty picture area");
  Picture picture(static_cast<int>((area.Right - area.Left) * scale),
                  static_cast<int>((area.Bottom - area.Top) * scale), area.Left * scale, area.Top * scale);
  // Lower classes first, so the main roads are drawn over them.
  for (int pass : {0, 1, 10, 2, 3, 4})
    for (int region = 1; region <= RegionCount; ++region) {
      const RegionBuilder& r = set.Records.Region(region);
      for (const RoadRecord& road : r.Roads) {
        // A road is drawn in the pass of its own class, so a class that is not in the pass list
        // does not appear at all.
        if (road.Class != pass) continue;
        std::vector<std::pair<double, double>> course;
        // Point references count from 1: From 1 is Points[0].
        const PointRecord& from = r.Points[road.From.Value() - 1u];
        course.emplace_back(from.X, from.Y);
        for (size_t k = 0; k < road.ShapeCount; ++k)
          course.emplace_back(r.Shapes[road.FirstShape + k].X, r.Shapes[road.FirstShape + k].Y);
        const PointRecord& to = r.Points[road.To.Value() - 1u];
        course.emplace_back(to.X, to.Y);
        for (size_t k = 0; k + 1 < course.size(); ++k)
          picture.Line(course[k].first * scale, course[k].second * scale, course[k + 1].first * scale,
                       course[k + 1].second * scale, ColourOf(road.Class));
      }
    }
  for (int region = 1; region <= RegionCount; ++region) {
    const RegionBuilder& r = set.Records.Region(region);
    for (const SettlementRecord& s : r.Settlements) {
      // Unlike the road ends, PointIndex counts from 0.
      const PointRecord& p = r.Points[s.PointIndex];
      // Integer division: class 2 or 3 gives a square of 3 by 3 pixels, class 4 or 5 one of 5 by
      // 5.
      picture.Square(p.X * scale, p.Y * scale, s.Class / 2, {255, 255, 255});
    }
  }
  for (const CrossingRecord& c : set.Records.Crossings) {
    const PointRecord& p = set.Records.Region(c.RegionA).Points[c.PointA.Value() - 1u];
    picture.Square(p.X * scale, p.Y * scale, 2, {40, 220, 90});
  }
  picture.Write(file);
}

#pragma once
// A small map for the drawing tests: region 2 (one name language, 'H') of a data set written
// into a private program directory, loaded alone, with the default settings and a view of
// 1200 x 800 map units at one pixel per unit, so a point at (ViewLeft + x, ViewTop + y) lands on
// picture pixel (x, y).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/common.h"
#include "engine/lang_texts.h"
#include "engine/map_engine.h"
#include "platform/win/recording_canvas.h"
#include "tests/fixtures/point_numbers.h"
#include "tests/fixtures/temp_dir.h"
#include "tools/dataset/data_set_builder.h"

// Road and settlement class codes as the data files hold them.
enum : uint8_t { Dirt = 0, County = 1, National = 2, European = 3, Motorway = 4, InSettlement = 10 };
enum : uint8_t { Village = 0, Commune = 1, SmallTown = 2, Town = 3, City = 4 };

// Engine: MapEngine, or the map control TTerkep (which needs the QApplication).
template <class Engine = MapEngine>
struct BasicMapWorld {
  static constexpr int Region = 2;
  static constexpr uint32_t Left = 1000, Top = 2000;  // the view's top-left corner, map units

  TempDir Dir;
  ProgramDirScope Scope{Dir.Path()};
  DataSetBuilder Data;
  Engine Map;

  RegionBuilder& R() { return Data.Region(Region); }
  // A point or a settlement at picture pixel (x, y) of the view.
  LocalPoint At(int x, int y) { return R().Point(MapX(x), MapY(y)); }
  LocalPoint Place(int x, int y, uint8_t settlementClass, const std::string& name) {
    SettlementDetails details;
    details.Class = settlementClass;
    return R().Settlement(MapX(x), MapY(y), {{'H', name}}, details);
  }
  static MapUnit MapX(int x) { return static_cast<MapUnit>(static_cast<int>(Left) + x); }
  static MapUnit MapY(int y) { return static_cast<MapUnit>(static_cast<int>(Top) + y); }

  // Writes the data, loads region 2 alone and sets the view at scaleIndex.
  void Load(int scaleIndex = 5) {
    ApplyLanguageTexts(1);
    Data.Write(Dir.Path());
    Map.InitRegions();
    for (TOrszag& region : Map.Regions) region.Shown = false;
    Map.Region(Region).Shown = true;
    ASSERT_TRUE(Map.LoadShownRegions());
    Map.Settings.SetDefaults();
    Map.Settings.AutoVisibility = false;
    Map.Settings.RoadVisible.fill(true);
    Map.Settings.SettlementVisible.fill(true);
    View(scaleIndex);
  }
  void View(int scaleIndex) {
    Map.ScaleIndex = scaleIndex;
    Map.ViewLeft = Left;
    Map.ViewRight = Left + MapEngine::PictureWidth;
    Map.ViewTop = Top;
    Map.ViewBottom = Top + MapEngine::PictureHeight;
    Map.Factor = 1.0;
  }
  GlobalPoint G(LocalPoint p) const { return Map.Region(Region).GlobalOf(p); }
};

using MapWorld = BasicMapWorld<>;

// The joined lines of a recording: each MoveTo starts a figure that the LineTos after it
// continue, with the pen of its first line.
struct Figure {
  std::vector<CanvasPoint> Points;
  CanvasPen Pen;
  bool operator==(const Figure&) const = default;
};

inline std::vector<Figure> Figures(const std::vector<CanvasCall>& calls) {
  std::vector<Figure> figures;
  for (const CanvasCall& call : calls) {
    if (call.Kind == CanvasCallKind::MoveTo) {
      figures.push_back({{call.Points[0]}, {}});
    } else if (call.Kind == CanvasCallKind::LineTo && !figures.empty()) {
      if (figures.back().Points.size() == 1) figures.back().Pen = call.Pen;
      figures.back().Points.push_back(call.Points[0]);
    }
  }
  std::erase_if(figures, [](const Figure& f) { return f.Points.size() < 2; });
  return figures;
}

inline std::ostream& operator<<(std::ostream& out, const Figure& figure) {
  out << "figure";
  for (const CanvasPoint& p : figure.Points) out << " " << p.X << "," << p.Y;
  return out << " colour " << std::hex << figure.Pen.Color << std::dec << " width " << figure.Pen.Width;
}

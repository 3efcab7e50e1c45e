// The map control: its picture, the whole map drawing on it and on other canvases, and the
// flag backgrounds it keeps for the picking routines.
#include <gtest/gtest.h>

#include <QScrollArea>

#include "mapview/flag_drawing.h"
#include "mapview/route_panels.h"
#include "mapview/t_terkep.h"
#include "tests/fixtures/point_numbers.h"
#include "tests/mapview/map_world.h"
#include "tests/platform_win/frame_text.h"

namespace {

using ControlWorld = BasicMapWorld<TTerkep>;

struct CountingPanels : RoutePanels {
  void HideRoutePanels() override { ++Hidden; }
  int Hidden = 0;
};

bool SamePixels(const ImageCanvas& a, const ImageCanvas& b, const CanvasRect& ra, const CanvasRect& rb) {
  for (int y = 0; y < ra.Height(); ++y)
    for (int x = 0; x < ra.Width(); ++x)
      if (a.GetPixel(ra.Left + x, ra.Top + y) != b.GetPixel(rb.Left + x, rb.Top + y)) return false;
  return true;
}

TEST(MapControl, SitsInTheScrollBoxWithItsPicture) {
  ListWordSize = 0;
  QScrollArea scrollBox;
  auto* map = new TTerkep(&scrollBox);  // the scroll box owns it
  EXPECT_EQ(scrollBox.widget(), map);
  EXPECT_EQ(map->size(), QSize(1200, 800));
  EXPECT_EQ(map->Picture.Width(), 1200);
  EXPECT_EQ(map->Picture.Height(), 800);
  EXPECT_EQ(map->FlagBackgroundStart.Width(), 15);
  EXPECT_EQ(ListWordSize, 2);
  EXPECT_EQ(map->ConfigFileName, "ZOMA.CFG");
  EXPECT_EQ(map->RulerState, 0);
  EXPECT_FALSE(map->RubberBandActive);
}

TEST(MapControl, DrawMapFillsTheMapReportsItsProgressAndShowsThePicture) {
  ControlWorld w;
  const LocalPoint a = w.At(100, 100), b = w.At(400, 100);
  w.R().Road(a, b, 30, Motorway);
  for (int i = 0; i < 1100; ++i) w.At(10 + i % 1000, 500 + i / 1000);
  w.Load(5);
  TTerkep& map = w.Map;
  map.Settings.BackgroundColor = Yellow;
  CountingPanels panels;
  map.Panels = &panels;
  map.RulerState = 1;
  map.HeadlessWindow = {};
  map.DrawMapScreen();

  EXPECT_EQ(map.Picture.GetPixel(0, 0), Yellow);
  EXPECT_EQ(map.Picture.GetPixel(1199, 799), Yellow);
  EXPECT_EQ(map.Picture.GetPixel(250, 100), map.Settings.RoadPen[Motorway].Color);
  EXPECT_EQ(map.RulerState, 0);
  EXPECT_EQ(panels.Hidden, 1);  // no valid route
  EXPECT_EQ(map.HeadlessWindow.Labels, (std::vector<std::string>{Texts().TxtDrawingRoads, Texts().TxtWritingNames}));
  // 1102 points: the gauge moves at points 500 and 1000 of the roads and of the settlements.
  EXPECT_EQ(map.HeadlessWindow.Rajzol.Progress, 2000);
  // What the control shows is its picture.
  const QImage shown = map.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown, map.Picture.Image().convertToFormat(QImage::Format_RGB32));
}

TEST(MapControl, AShownRegionThatDidNotLoadIsLeftOut) {
  ControlWorld w;
  const LocalPoint a = w.At(100, 100);
  w.R().Road(a, w.At(400, 100), 30, Motorway);
  w.Load(5);
  std::filesystem::remove(w.Dir / w.Map.Region(3).FileNames[PointsFile]);
  w.Map.Region(3).Shown = true;
  EXPECT_FALSE(w.Map.LoadAddedRegions());
  ASSERT_FALSE(w.Map.Region(3).Loaded);
  w.Map.DrawMapScreen();
  EXPECT_EQ(w.Map.Picture.GetPixel(250, 100), w.Map.Settings.RoadPen[Motorway].Color);
}

TEST(MapControl, FlagBackgroundsAreSavedFromTheScreenPictureNotWhenPrinting) {
  ControlWorld w;
  const LocalPoint start = w.Place(100, 100, Town, "Eleje"), end = w.Place(600, 400, Town, "Vege");
  const LocalPoint via = w.Place(300, 300, Village, "Kozte");
  w.R().Road(start, end, 50, National);
  w.Load(5);
  TTerkep& map = w.Map;
  // The map without flags, to compare the saved backgrounds with.
  map.DrawMapScreen();
  ImageCanvas plain(1200, 800);
  plain.CopyRect({0, 0, 1200, 800}, map.Picture, {0, 0, 1200, 800});

  map.Matrix.StartPoint = w.G(start);
  map.Matrix.EndPoint = w.G(end);
  map.Matrix.WaypointCount = 1;
  map.Matrix.Waypoints[0] = w.G(via);
  map.DrawMapScreen();
  const CanvasRect startRect = FlagBackgroundRect(100, 100), endRect = FlagBackgroundRect(600, 400);
  const CanvasRect whole{0, 0, 15, 15};
  EXPECT_TRUE(SamePixels(map.FlagBackgroundStart, plain, whole, startRect));
  EXPECT_TRUE(SamePixels(map.FlagBackgroundEnd, plain, whole, endRect));
  EXPECT_FALSE(SamePixels(map.Picture, plain, startRect, startRect));  // the flag is there
  EXPECT_EQ(map.Picture.GetPixel(99, 100), Black);                     // its pole on white

  // Putting a saved background back removes the flag without a trace.
  map.Picture.CopyRect(startRect, map.FlagBackgroundStart, whole);
  EXPECT_TRUE(SamePixels(map.Picture, plain, startRect, startRect));

  // A printed page (here a picture of its own) with another background saves nothing.
  ImageCanvas saved(15, 15);
  saved.CopyRect(whole, map.FlagBackgroundEnd, whole);
  map.Settings.BackgroundColor = Yellow;
  ImageCanvas page(1200, 800);
  map.DrawMap(page);
  EXPECT_EQ(page.GetPixel(0, 0), Yellow);
  EXPECT_EQ(page.GetPixel(99, 100), Blue);  // the page got its flags
  EXPECT_TRUE(SamePixels(map.FlagBackgroundEnd, saved, whole, whole));
  EXPECT_TRUE(SamePixels(map.FlagBackgroundStart, plain, whole, startRect));
  EXPECT_EQ(map.Picture.GetPixel(0, 0), White);  // the screen picture is untouched
}

TEST(MapControl, NoFlagAndNoSavedBackgroundWithoutStartOrEnd) {
  ControlWorld w;
  w.Place(100, 100, Town, "Hely");
  w.Load(5);
  TTerkep& map = w.Map;
  map.FlagBackgroundStart.Brush.Color = Red;
  map.FlagBackgroundStart.FillRect({0, 0, 15, 15});
  map.Matrix.EndPoint = 1;  // only an end
  map.DrawMapScreen();
  EXPECT_EQ(map.FlagBackgroundStart.GetPixel(7, 7), Red);
  EXPECT_EQ(map.FlagBackgroundEnd.GetPixel(7, 7), White);
  EXPECT_EQ(map.Picture.GetPixel(99, 100), Black);
}

}  // namespace

// The map control's mouse, driven by QTest's mouse events on the widget: the rubber-band zoom
// and its thresholds, the ruler, the distance read-out, picking the route's points with their
// flags, the double click's information, and the picture that no dragged figure ever enters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include "engine/common.h"
#include "mapview/flag_drawing.h"
#include "mapview/map_window_hooks.h"
#include "mapview/place_info_display.h"
#include "mapview/t_terkep.h"
#include "tests/fixtures/file_bytes.h"
#include "tests/fixtures/point_numbers.h"
#include "tests/mapview/map_world.h"
#include "tests/platform_win/frame_text.h"

namespace {

constexpr uint32_t Teal = 0x808000;

struct RecordingHooks : MapWindowHooks {
  void ShowMapDistance(const std::string& text) override { Distance = text; }
  void HideScaleList() override {
    ++ScaleListHidden;
    Events.push_back("click");
  }
  void EnableRouteCriteria() override { ++CriteriaEnabled; }
  std::string Distance;
  int ScaleListHidden = 0, CriteriaEnabled = 0;
  std::vector<std::string> Events;
};

// The main window's redraws, logged among the hooks' events.
struct LoggedRedraws : RecordingRouteWindows {
  explicit LoggedRedraws(std::vector<std::string>& events) : Events(events) {}
  void RedrawMap() override {
    RecordingRouteWindows::RedrawMap();
    Events.push_back("redraw");
  }
  std::vector<std::string>& Events;
};

struct RecordingInfo : PlaceInfoDisplay {
  void ShowPlaceInfoWindow(const std::string&, const std::vector<std::string>& lines) override {
    Windows.push_back(lines);
  }
  void ShowPlaceInfoError(const std::string& text) override { Errors.push_back(text); }
  std::vector<std::vector<std::string>> Windows;
  std::vector<std::string> Errors;
};

// The map control on the small map, shown, with recording hooks.
struct MouseWorld : BasicMapWorld<TTerkep> {
  RecordingHooks Hooks;
  RecordingInfo Info;

  void Start(int scaleIndex = 5) {
    Load(scaleIndex);
    Map.WindowHooks = &Hooks;
    Map.InfoDisplay = &Info;
    Map.DrawMapScreen();
    Map.show();
  }
  QImage Screen() { return Map.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QImage PictureNow() const { return Map.Picture.Image().convertToFormat(QImage::Format_RGB32); }
  CursorShape Cursor() const { return Map.HeadlessWindow.Cursor; }
  // A move with no button held (QTest's own moves only reach the widget with one held).
  void Hover(QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, Map.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&Map, &move);
  }
  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mousePress(&Map, button, {}, at); }
  void DragTo(QPoint at) { QTest::mouseMove(&Map, at); }
  void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseRelease(&Map, button, {}, at); }
  void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(&Map, button, {}, at); }
  // The old library's double click: a click, the double-click press, its release.
  void DoubleClick(QPoint at) {
    Click(at);
    QTest::mouseDClick(&Map, Qt::LeftButton, {}, at);
    Release(at);
  }
};

class EditModeScope {
 public:
  explicit EditModeScope(bool on) : saved_(EditMode) { EditMode = on; }
  ~EditModeScope() { EditMode = saved_; }

 private:
  bool saved_;
};

TEST(MapMouse, ABandDoesNothingUnder20PixelsReCentresUpTo50AndFitsTheScaleBeyond) {
  const struct {
    const char* Name;
    int Dx, Dy;
    uint32_t Color;
    bool Recentres;
    int Scale;
  } cases[] = {
      {"19 wide: nothing", 19, 100, Yellow, false, 5},
      {"19 high: nothing", 100, 19, Yellow, false, 5},
      {"20 by 20: re-centres", 20, 20, Red, true, 5},
      {"49 by 80: re-centres", 49, 80, Red, true, 5},
      {"50 by 50 (teal): re-centres only", 50, 50, Teal, true, 5},
      {"51 by 50: re-centres only", 51, 50, Teal, true, 5},
      {"51 by 51: fits the band", 51, 51, Teal, true, 8},
      {"60 by 60 up and left: fits the band", -60, -60, Teal, true, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    MouseWorld w;
    const LocalPoint mid = w.Place(330, 330, Town, "Kozep"), far = w.Place(900, 700, Town, "Messze");
    w.Start(5);
    TTerkep& map = w.Map;
    LoggedRedraws redraws(w.Hooks.Events);
    map.RouteUi = &redraws;
    map.CentrePoint = w.G(far);
    const QPoint anchor(300, 300), corner(300 + c.Dx, 300 + c.Dy);
    w.Press(anchor);
    w.DragTo(corner);
    EXPECT_TRUE(map.RubberBandActive);
    EXPECT_EQ(map.BandPenColor, c.Color);
    EXPECT_EQ(map.Drag().Kind, DragKind::Band);
    // The band ends where the last move drew it; a release farther out changes nothing.
    w.Release(corner + QPoint(200, 200));
    EXPECT_FALSE(map.RubberBandActive);
    // The release is a click too, which comes before the band's end.
    const std::vector<std::string> events =
        c.Recentres ? std::vector<std::string>{"click", "redraw"} : std::vector<std::string>{"click"};
    EXPECT_EQ(w.Hooks.Events, events);
    EXPECT_EQ(redraws.Redraws, c.Recentres ? 1 : 0);
    EXPECT_EQ(map.CentrePoint, w.G(c.Recentres ? mid : far));
    if (c.Recentres) {
      EXPECT_EQ(map.CentreX, map.Points[w.G(mid)].X);
      EXPECT_EQ(map.CentreY, map.Points[w.G(mid)].Y);
      EXPECT_EQ(map.CentreRegion, w.Region);
      const int16_t left = static_cast<int16_t>(1000 + std::min(300, corner.x()));
      const int16_t top = static_cast<int16_t>(2000 + std::min(300, corner.y()));
      EXPECT_EQ(map.ZoomRect, (MapRect{left, top, static_cast<int16_t>(left + std::abs(c.Dx)),
                                       static_cast<int16_t>(top + std::abs(c.Dy))}));
    }
    EXPECT_EQ(map.ScaleIndex, c.Scale);
    EXPECT_EQ(w.Cursor(), CursorShape::Default);
  }
}

TEST(MapMouse, PickingPlantsFlagsAndFillsTheRouteRequestAtTheClicksOwnPosition) {
  MouseWorld w;
  const LocalPoint a = w.Place(200, 200, Town, "Eleje"), b = w.Place(500, 300, Village, "Kozte");
  const LocalPoint c = w.Place(600, 500, Village, "Masik"), d = w.Place(900, 600, City, "Vege");
  w.Start(5);
  TTerkep& map = w.Map;
  map.Matrix.RouteValid = true;
  const QImage clean = w.PictureNow();

  // A right click while a pick mode is armed keeps the mode and its cursor.
  map.SetPickMode(1);
  EXPECT_EQ(w.Cursor(), CursorShape::PickStart);
  w.Hover({900, 600});  // the last move is over the end's town
  w.Click({50, 50}, Qt::RightButton);
  EXPECT_EQ(map.PickMode, 1);
  EXPECT_EQ(w.Cursor(), CursorShape::PickStart);
  // The click picks where it happens, not where the mouse last moved.
  w.Click({204, 197});
  EXPECT_EQ(map.Matrix.StartPoint, w.G(a));
  EXPECT_EQ(map.Matrix.StartName, "Eleje");
  EXPECT_EQ(map.PickMode, 0);
  EXPECT_EQ(w.Cursor(), CursorShape::Default);
  EXPECT_FALSE(map.Matrix.RouteValid);
  EXPECT_EQ(map.Picture.GetPixel(199, 200), Black);  // the start flag's pole

  for (const auto& [at, name] : {std::pair{QPoint(497, 305), "Kozte"}, std::pair{QPoint(610, 490), "Masik"}}) {
    map.SetPickMode(2);
    EXPECT_EQ(w.Cursor(), CursorShape::PickWaypoint);
    w.Click(at);
    EXPECT_EQ(map.Matrix.WaypointNames[map.Matrix.WaypointCount - 1u], name);
  }
  EXPECT_EQ(map.Matrix.WaypointCount, 2);
  EXPECT_EQ(map.Matrix.Waypoints[0], w.G(b));
  EXPECT_EQ(map.Matrix.Waypoints[1], w.G(c));
  EXPECT_EQ(w.Hooks.CriteriaEnabled, 0);

  map.SetPickMode(3);
  EXPECT_EQ(w.Cursor(), CursorShape::PickEnd);
  w.Click({880, 620});
  EXPECT_EQ(map.Matrix.EndPoint, w.G(d));
  EXPECT_EQ(map.Matrix.EndName, "Vege");
  EXPECT_EQ(w.Hooks.CriteriaEnabled, 1);
  EXPECT_EQ(w.Hooks.ScaleListHidden, 4);  // every left click closes the scale list
  for (const QPoint foot : {QPoint(200, 200), QPoint(500, 300), QPoint(600, 500), QPoint(900, 600)})
    EXPECT_EQ(map.Picture.GetPixel(foot.x() - 1, foot.y()), Black) << foot.x();

  // A new start takes the old flag away without a trace; the waypoints' flags stay.
  map.SetPickMode(1);
  w.Click({900, 200});
  EXPECT_EQ(map.Matrix.StartPoint, w.G(d));
  const CanvasRect old = FlagBackgroundRect(200, 200);
  EXPECT_EQ(w.PictureNow().copy(old.Left, old.Top, old.Width(), old.Height()),
            clean.copy(old.Left, old.Top, old.Width(), old.Height()));
  EXPECT_EQ(map.Picture.GetPixel(499, 300), Black);

  // Up to ten waypoints; the eleventh click adds nothing, draws nothing and ends the mode.
  for (int i = 3; i <= 10; ++i) {
    map.SetPickMode(2);
    w.Click({500, 300});
  }
  ASSERT_EQ(map.Matrix.WaypointCount, 10);
  const QImage ten = w.PictureNow();
  const auto waypoints = map.Matrix.Waypoints;
  map.SetPickMode(2);
  w.Click({600, 500});
  EXPECT_EQ(map.Matrix.WaypointCount, 10);
  EXPECT_EQ(map.Matrix.Waypoints, waypoints);
  EXPECT_EQ(map.PickMode, 0);
  EXPECT_EQ(w.Cursor(), CursorShape::Default);
  EXPECT_EQ(w.PictureNow(), ten);
}

TEST(MapMouse, WithEverySettlementClassHiddenAPickStillFindsTheNearestSettlement) {
  MouseWorld w;
  const LocalPoint a = w.Place(200, 200, Town, "Eleje");
  w.Place(700, 700, Village, "Masik");
  w.Start(5);
  w.Map.Settings.SettlementVisible.fill(false);
  w.Map.SetPickMode(3);
  w.Click({250, 260});
  EXPECT_EQ(w.Map.Matrix.EndPoint, w.G(a));
}

TEST(MapMouse, BandAndRulerAreShownOverThePictureNeverDrawnIntoIt) {
  MouseWorld w;
  const LocalPoint a = w.Place(150, 150, Town, "Eleje"), b = w.Place(700, 500, Town, "Vege");
  w.R().Road(a, b, 80, National);
  w.Start(5);
  TTerkep& map = w.Map;
  const QImage before = w.PictureNow();
  ASSERT_EQ(w.Screen(), before);

  // A band shown, then brought back under 20 pixels and released: nothing happened.
  w.Press({100, 100});
  w.DragTo({400, 300});
  EXPECT_NE(w.Screen(), before) << "the band shows on the screen";
  EXPECT_EQ(w.PictureNow(), before);
  w.DragTo({450, 350});
  w.DragTo({110, 105});
  EXPECT_NE(w.Screen(), before);
  w.Release({110, 105});
  EXPECT_EQ(map.HeadlessRouteWindows.Redraws, 0);
  EXPECT_EQ(w.PictureNow(), before);
  EXPECT_EQ(w.Screen(), before) << "the band is gone from the screen";

  // A band that the pop-up menu cancels: no zoom on the later release.
  QMenu menu;
  menu.addAction("x");
  map.PopupMenu = &menu;
  w.Press({100, 100});
  w.DragTo({400, 300});
  QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(400, 300), map.mapToGlobal(QPoint(400, 300)));
  QApplication::sendEvent(&map, &context);
  EXPECT_TRUE(menu.isVisible());
  menu.hide();
  EXPECT_FALSE(map.RubberBandActive);
  w.Release({400, 300});
  EXPECT_EQ(map.HeadlessRouteWindows.Redraws, 0);
  EXPECT_EQ(w.PictureNow(), before);
  EXPECT_EQ(w.Screen(), before);

  // The ruler: armed, measuring from the press with the sizing cursor, gone on release.
  map.ArmRuler();
  EXPECT_EQ(map.RulerState, 1);
  w.Press({100, 100});
  EXPECT_EQ(map.RulerState, 2);
  EXPECT_EQ(w.Cursor(), CursorShape::SizeAll);
  w.DragTo({400, 500});
  EXPECT_EQ(w.Hooks.Distance, " 50 km");  // 500 pixels at one pixel per 100 m
  EXPECT_NE(w.Screen(), before);
  w.DragTo({300, 200});
  w.Release({300, 200});
  EXPECT_EQ(map.RulerState, 0);
  EXPECT_EQ(w.Cursor(), CursorShape::Default);
  EXPECT_EQ(map.HeadlessRouteWindows.Redraws, 0);
  EXPECT_EQ(w.PictureNow(), before);
  EXPECT_EQ(w.Screen(), before);

  // A redraw while a band is dragged: the band goes on over the new map.
  w.Press({100, 100});
  w.DragTo({400, 300});
  map.Settings.BackgroundColor = Yellow;
  map.DrawMapScreen();
  const QImage yellow = w.PictureNow();
  EXPECT_EQ(w.Screen().pixel(1100, 700), yellow.pixel(1100, 700));
  EXPECT_NE(w.Screen(), yellow);
  w.DragTo({105, 105});
  w.Release({105, 105});
  EXPECT_EQ(w.Screen(), yellow);
}

TEST(MapMouse, TheReadOutShowsTheDistanceFromTheCentreInTheScalesFormat) {
  const struct {
    int Scale;
    QPoint At;
    const char* Text;
  } cases[] = {
      {5, {30, 40}, "  5 km "}, {6, {30, 40}, "5,0 km "}, {9, {123, 0}, "12,3 km "},
      {1, {123, 0}, " 12 km "}, {7, {0, 4}, "0,4 km "},
  };
  MouseWorld w;
  w.Place(600, 400, Town, "Hely");
  w.Start(5);
  TTerkep& map = w.Map;
  map.DecimalSeparator = ',';
  map.CentreX = MouseWorld::Left;
  map.CentreY = MouseWorld::Top;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    w.View(c.Scale);
    w.Hover(c.At);
    EXPECT_EQ(w.Hooks.Distance, c.Text);
    EXPECT_EQ(map.LastMousePos, (CanvasPoint{c.At.x(), c.At.y()}));
  }
  w.Hover({-3, 20});  // off the picture: nothing changes
  EXPECT_EQ(w.Hooks.Distance, "0,4 km ");
}

TEST(MapMouse, ADoubleClickShowsTheNearestPlacesInformationAndStartsNoBand) {
  MouseWorld w;
  w.Place(200, 200, Town, "Eleje");
  const LocalPoint plain = w.At(205, 205);
  w.Place(600, 400, Village, "Masik");
  w.Start(5);
  TTerkep& map = w.Map;
  w.Click({598, 395});
  QTest::mouseDClick(&map, Qt::LeftButton, {}, {598, 395});
  ASSERT_EQ(w.Info.Windows.size(), 1u);
  EXPECT_EQ(w.Info.Windows[0].at(1), "   H : Masik");
  EXPECT_FALSE(map.RubberBandActive) << "the second press starts no band";
  w.Release({598, 395});
  EXPECT_EQ(map.HeadlessRouteWindows.Redraws, 0);
  EXPECT_EQ(w.Cursor(), CursorShape::Default);

  // Only the visible classes count without a route, every class with one.
  map.Settings.SettlementVisible[Village] = false;
  w.DoubleClick({598, 395});
  ASSERT_EQ(w.Info.Windows.size(), 2u);
  EXPECT_EQ(w.Info.Windows[1].at(1), "   H : Eleje");
  map.Matrix.RouteValid = true;
  w.DoubleClick({598, 395});
  ASSERT_EQ(w.Info.Windows.size(), 3u);
  EXPECT_EQ(w.Info.Windows[2].at(1), "   H : Masik");
  map.Matrix.RouteValid = false;

  // In the maintenance mode a plain point is picked; its information is its region alone, read
  // without the settlements file.
  EditModeScope edit(true);
  TruncateFile(w.Dir / map.Region(w.Region).FileNames[SettlementsFile], 0);
  w.DoubleClick({206, 206});
  ASSERT_EQ(w.Info.Windows.size(), 4u);
  EXPECT_EQ(w.Info.Windows[3], std::vector<std::string>{map.Region(w.Region).Name});
  EXPECT_TRUE(w.Info.Errors.empty());
  (void)plain;
}

TEST(MapMouse, RouteClearingEntryPoints) {
  MouseWorld w;
  w.Place(200, 200, Town, "Eleje");
  w.Start(5);
  TTerkep& map = w.Map;
  map.Matrix.StartPoint = 1;
  map.Matrix.RouteValid = true;
  map.ClearRouteAndRedraw();
  EXPECT_EQ(map.Matrix.StartPoint, 0);
  EXPECT_EQ(map.HeadlessRouteWindows.Redraws, 1);
  EXPECT_EQ(map.HeadlessRouteWindows.Hidden, 1);

  map.SetPickMode(2);
  map.Matrix.EndPoint = 1;
  map.CancelRoute();
  EXPECT_EQ(map.PickMode, 0);
  EXPECT_EQ(map.Matrix.EndPoint, 0);
  EXPECT_EQ(w.Cursor(), CursorShape::Default);
  EXPECT_EQ(map.HeadlessRouteWindows.Redraws, 1);
}

}  // namespace

// The overview window: its picture and view rectangle on the screen, the drag of the rectangle
// by the mouse, and the search display.
#include "mapview/hol_form.h"

#include <gtest/gtest.h>

#include <QTest>

#include "mapview/overview_frame.h"
#include "mapview/region_pictures.h"
#include "platform/win/screen_metrics.h"
#include "tests/mapview/map_world.h"
#include "tests/platform_win/frame_text.h"

namespace {

constexpr uint32_t Teal = 0x808000;

// Region 2 with settlements A (2000, 2000) and B (3500, 2500) joined by a road, an overview of
// 0.02 pixels per map unit (A at overview pixel (40, 40), B at (70, 50)) and the map centred on
// A at 1:500,000, whose view is 1586 x 1058 map units: the rectangle (24, 29) 32 x 21.
struct OverviewWorld : MapWorld {
  FixedScreenMetrics Screen{96, 1000, 800};
  LocalPoint A, B;
  std::unique_ptr<THolForm> Form;
  int Redraws = 0;

  explicit OverviewWorld(int scale = 5, bool withNeighbourOfA = false) {
    A = Place(1000, 0, Town, "A");
    B = Place(2500, 500, Town, "B");
    // Nearer than A to the map position at the rectangle's centre, (2000, 1950).
    if (withNeighbourOfA) Place(1000, -45, Village, "C");
    R().Road(A, B, 40, National);
    Load(scale);
    Map.OverviewMinX = Map.OverviewMinY = 0;
    Map.OverviewMaxX = 9999;
    Map.OverviewMaxY = 7499;
    Map.CentrePoint = G(A);
    Map.ApplyCentre();
    Form = std::make_unique<THolForm>(nullptr, &Map, &Screen);
    Form->RedrawMap = [this] {
      ++Redraws;
      Map.ApplyCentre();
      Form->UpdateViewRect();
    };
    Form->show();
    Form->DrawRegions();
  }

  QRect ViewRect() const { return Form->shaHely->geometry(); }
  // Mouse events on the rectangle at a position of the window.
  QPoint On(QPoint at) const { return at - Form->shaHely->pos(); }
  void Press(QPoint at) { QTest::mousePress(Form->shaHely, Qt::LeftButton, {}, On(at)); }
  void MoveTo(QPoint at) { QTest::mouseMove(Form->shaHely, On(at)); }
  void Release(QPoint at) { QTest::mouseRelease(Form->shaHely, Qt::LeftButton, {}, On(at)); }
};

uint32_t ShownPixel(QWidget& window, int x, int y) {
  const QRgb rgb = window.grab().toImage().pixel(x, y);
  return static_cast<uint32_t>(qBlue(rgb)) << 16 | static_cast<uint32_t>(qGreen(rgb)) << 8 | qRed(rgb);
}

TEST(HolForm, IsMadeHiddenAtTheScreensTopRightAndClosingOnlyHidesIt) {
  FixedScreenMetrics screen{96, 1000, 800};
  THolForm form(nullptr, nullptr, &screen);
  EXPECT_EQ(form.objectName(), "HolForm");
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.size(), QSize(200, 150));
  EXPECT_EQ(form.pos(), QPoint(1000 - 200 - 5, 10));
  int hidden = 0;
  form.OnHidden = [&] { ++hidden; };
  form.show();
  form.close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(hidden, 1);
  // Without an engine the picture is black and nothing moves.
  form.DrawRegions();
  form.UpdateViewRect();
  EXPECT_EQ(form.Picture().GetPixel(10, 10), Black);
  EXPECT_FALSE(form.shaHelyDragOver(1, 1, DragState::Enter));
}

TEST(HolForm, ShowsTheRegionsAndTheViewRectangleMergedOverThem) {
  OverviewWorld w;
  EXPECT_DOUBLE_EQ(w.Form->Factor, 0.02);
  EXPECT_EQ(w.ViewRect(), QRect(24, 29, 32, 21));
  QWidget& form = *w.Form;
  // The road from A to B, outside the rectangle, in the region's colour.
  EXPECT_EQ(ShownPixel(form, 70, 50), RegionPictureColor(2));
  EXPECT_EQ(ShownPixel(form, 150, 100), Black);
  // The rectangle: a white outline, teal inside, each or-ed into the picture beneath.
  EXPECT_EQ(ShownPixel(form, 24, 29), White);
  EXPECT_EQ(ShownPixel(form, 55, 49), White);
  EXPECT_EQ(ShownPixel(form, 30, 35), Teal);
  EXPECT_EQ(ShownPixel(form, 40, 40), Teal | RegionPictureColor(2));  // over A
}

TEST(HolForm, TheViewRectangleFollowsTheMapAndStaysInsideAtTheFarEast) {
  OverviewWorld w;
  struct Case {
    const char* Name;
    int Scale;
    MapUnit CentreX, CentreY;
    QRect Expected;
  };
  // The view around the centre (ComputeView at 96 pixels per inch): 1:500,000 1586 x 1058
  // units, 1:50,000 158 x 104, 1:25,000 78 x 52.
  const Case cases[] = {
      {"1:500,000 around A", 5, 2000, 2000, {24, 29, 32, 21}},
      {"1:500,000 at the far east, cut at the edge", 5, 9990, 4000, {184, 69, 16, 21}},
      {"1:50,000 at the far east", 8, 9990, 4000, {194, 79, 6, 4}},
      {"1:25,000 at the far south-east corner", 9, 9990, 7490, {196, 147, 4, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    w.Map.ScaleIndex = c.Scale;
    w.Map.CentreX = c.CentreX;
    w.Map.CentreY = c.CentreY;
    w.Map.ComputeView(MapEngine::PictureWidth);
    w.Form->UpdateViewRect();
    EXPECT_EQ(w.ViewRect(), c.Expected);
    EXPECT_TRUE(w.Form->rect().contains(w.ViewRect()));
  }
}

TEST(HolForm, DroppingTheRectangleCentresTheMapOnTheNearestSettlement) {
  OverviewWorld w;
  // Taken at its middle, (40, 39), and carried 30 pixels right and 11 down, over B.
  w.Press({40, 39});
  EXPECT_EQ(w.Form->ViewRectPenColor(), Yellow);
  w.MoveTo({55, 45});
  w.MoveTo({70, 50});
  EXPECT_EQ(w.ViewRect(), QRect(54, 40, 32, 21));
  EXPECT_EQ(w.Map.CentrePoint, w.G(w.A));  // nothing moves before the drop
  w.Release({70, 50});
  EXPECT_EQ(w.Form->ViewRectPenColor(), White);
  EXPECT_EQ(w.Map.CentrePoint, w.G(w.B));
  EXPECT_EQ(w.Map.CentreRegion, 2);
  EXPECT_EQ(w.Redraws, 1);
  EXPECT_EQ(w.ViewRect(), QRect(54, 39, 32, 21));  // the view around B
}

TEST(HolForm, OverThePictureTheRectangleCentresOnTheMouseWithinTheWindow) {
  OverviewWorld w;
  w.Press({40, 39});
  w.MoveTo({150, 100});  // off the rectangle: onto the picture, which moves nothing yet
  EXPECT_EQ(w.ViewRect(), QRect(24, 29, 32, 21));
  EXPECT_EQ(w.Form->ViewRectPenColor(), White);
  w.MoveTo({151, 100});
  EXPECT_EQ(w.ViewRect(), QRect(135, 90, 32, 21));
  w.MoveTo({199, 149});  // towards the corner: the rectangle stops inside the window
  w.MoveTo({240, 200});  // outside the window: refused, nothing moves
  EXPECT_EQ(w.ViewRect(), QRect(168, 129, 32, 21));
  w.Release({240, 200});
  EXPECT_EQ(w.Map.CentrePoint, w.G(w.B));  // the nearest to (184, 139) / 0.02
}

TEST(HolForm, ARefusedOrEmptyDropLeavesTheMapAndPutsTheRectangleBack) {
  {
    SCOPED_TRACE("1:10,000,000: the rectangle cannot be moved");
    OverviewWorld w(1);
    const QRect before = w.ViewRect();
    EXPECT_EQ(before, QRect(0, 0, 200, 150));
    w.Press({100, 75});
    EXPECT_EQ(w.Form->ViewRectPenColor(), White);
    w.MoveTo({60, 40});
    w.MoveTo({50, 30});
    w.Release({50, 30});
    EXPECT_EQ(w.ViewRect(), before);
    EXPECT_EQ(w.Map.CentrePoint, w.G(w.A));
    EXPECT_EQ(w.Redraws, 0);
  }
  {
    SCOPED_TRACE("dropped where A is still the nearest");
    OverviewWorld w;
    w.Press({40, 39});
    w.MoveTo({42, 40});
    EXPECT_EQ(w.ViewRect(), QRect(26, 30, 32, 21));
    w.Release({42, 40});
    EXPECT_EQ(w.Map.CentrePoint, w.G(w.A));
    EXPECT_EQ(w.Redraws, 0);
    EXPECT_EQ(w.ViewRect(), QRect(24, 29, 32, 21));
  }
  {
    SCOPED_TRACE("a click: C is nearer to the rectangle's middle, yet nothing moves");
    OverviewWorld w(5, true);
    w.Press({40, 39});
    w.Release({40, 39});
    EXPECT_EQ(w.Map.CentrePoint, w.G(w.A));
    EXPECT_EQ(w.Redraws, 0);
    EXPECT_EQ(w.ViewRect(), QRect(24, 29, 32, 21));
  }
}

TEST(HolForm, TheSearchDisplayDrawsEveryHundredthStepAndLeavesThePictureAsItWas) {
  OverviewWorld w;
  THolForm& form = *w.Form;
  const QImage before = form.Picture().Image().copy();
  auto unchanged = [&] { return form.Picture().Image() == before; };
  // Black there before: the xor pen makes it white.
  auto lit = [&](int x, int y) { return form.Picture().GetPixel(x, y) == White; };

  form.SearchDisplayStart(2000, 2000);  // overview (40, 40)
  for (int i = 0; i < 99; ++i) form.SearchDisplayStep(5000, 4000);
  EXPECT_TRUE(unchanged()) << "99 steps draw no line";
  form.SearchDisplayStep(5000, 4000);  // the hundredth: a line to (100, 80)
  EXPECT_TRUE(lit(70, 60));
  for (int i = 0; i < 100; ++i) form.SearchDisplayStep(2000, 5000);  // to (40, 100)
  EXPECT_FALSE(lit(70, 60)) << "the last line is taken away";
  EXPECT_TRUE(lit(40, 70));
  form.SearchDisplayEnd();
  EXPECT_TRUE(unchanged()) << "no line and no dot at the start stays";

  // Every hundredth step on the start's own pixel: nothing is drawn, then or after.
  form.SearchDisplayStart(2000, 2000);
  for (int i = 0; i < 300; ++i) form.SearchDisplayStep(2010, 2010);
  EXPECT_TRUE(unchanged());
  form.SearchDisplayEnd();
  form.SearchDisplayEnd();
  EXPECT_TRUE(unchanged());
}

TEST(HolForm, TheSearchDisplayIsBorderlessInTheScreensMiddleAndGivesTheWindowBack) {
  OverviewWorld w;
  THolForm& form = *w.Form;
  form.move(300, 20);
  form.BeginSearchDisplay();
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(form.pos(), QPoint((1000 - 200) / 2, (800 - 150) / 2));
  EXPECT_EQ(form.size(), QSize(200, 150));
  EXPECT_FALSE(form.shaHely->isVisible());
  form.EndSearchDisplay();
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(form.pos(), QPoint(300, 20));
  EXPECT_EQ(form.size(), QSize(200, 150));
  EXPECT_TRUE(form.shaHely->isVisible());
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));
}

}  // namespace

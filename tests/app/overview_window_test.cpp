// The overview window in the running program: the shown regions' picture with the view's
// rectangle after the start, the map moved by dragging the rectangle, and the window given back
// after a route computation used it as the search display.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "mapview/hol_form.h"
#include "mapview/overview_frame.h"
#include "mapview/region_pictures.h"
#include "platform/win/cp1250_qstring.h"
#include "tests/app/app_world.h"
#include "tests/fixtures/point_numbers.h"

namespace {

// Region 1's four towns (global points 1..4: Kolozsvár, Torda, Gyulafehérvár, Nagyszeben) at
// 1:500,000 around Torda.
struct OverviewApp : AppWorld {
  TMainForm& form;
  THolForm& hol;
  OverviewApp() : form(Begin()), hol(*form.HolForm) {}
  TMainForm& Begin() {
    WriteData();
    WriteConfig(1, 5, 2);
    Dialogs.Add(AcceptDialog());
    return Start();
  }
  QPoint OnOverview(GlobalPoint p) const {
    const MapPoint& point = form.MapControl->Points[p];
    return {NearestPixel(hol.Factor * point.X), NearestPixel(hol.Factor * point.Y)};
  }
};

TEST(OverviewWindow, ShowsTheRegionAndTheViewAfterTheStart) {
  OverviewApp w;
  ASSERT_TRUE(w.form.Ready);
  ASSERT_TRUE(w.hol.isVisible());
  const TTerkep& map = *w.form.MapControl;
  const QPoint sibiu = w.OnOverview(4);
  EXPECT_EQ(w.hol.Picture().GetPixel(sibiu.x(), sibiu.y()), RegionPictureColor(1));
  EXPECT_EQ(w.hol.Picture().GetPixel(180, 10), 0u);
  const QRect r = w.hol.shaHely->geometry();
  EXPECT_EQ(r, OverviewViewRect(map, w.hol.Factor, {200, 150}));
  EXPECT_TRUE(r.contains(w.OnOverview(2)));  // the centre, Torda
}

TEST(OverviewWindow, DraggingTheRectangleOntoATownCentresTheMapThere) {
  OverviewApp w;
  ASSERT_EQ(w.form.MapControl->CentrePoint, 2u);
  const QPoint from =
      w.hol.shaHely->geometry().topLeft() + QPoint(w.hol.shaHely->width() / 2, w.hol.shaHely->height() / 2);
  const QPoint by = w.OnOverview(4) - w.OnOverview(2);
  QWidget* shape = w.hol.shaHely;
  QTest::mousePress(shape, Qt::LeftButton, {}, from - shape->pos());
  QTest::mouseMove(shape, from + by / 2 - shape->pos());
  QTest::mouseMove(shape, from + by - shape->pos());
  QTest::mouseRelease(shape, Qt::LeftButton, {}, from + by - shape->pos());

  EXPECT_EQ(w.form.MapControl->CentrePoint, 4u);
  EXPECT_EQ(w.form.MapControl->ScaleIndex, 5);
  EXPECT_EQ(w.form.lblKozep->text(), Cp1250ToQString("Nagyszeben"));
  // The map was redrawn around it, and the rectangle follows the new view.
  EXPECT_TRUE(w.hol.shaHely->geometry().contains(w.OnOverview(4)));
  EXPECT_EQ(w.hol.shaHely->geometry(), OverviewViewRect(*w.form.MapControl, w.hol.Factor, {200, 150}));
}

TEST(OverviewWindow, ARouteComputationGivesTheWindowBackAsItWas) {
  OverviewApp w;
  w.hol.move(500, 30);
  const QPoint before = w.hol.pos();
  TTerkep& map = *w.form.MapControl;
  ASSERT_EQ(map.Display, &w.hol);
  map.Matrix.StartPoint = 1;
  map.Matrix.EndPoint = 4;
  map.ComputeRoute();
  EXPECT_TRUE(map.Matrix.RouteValid);
  EXPECT_TRUE(w.hol.isVisible());
  EXPECT_FALSE(w.hol.InSearchDisplay());
  EXPECT_EQ(w.hol.pos(), before);
  EXPECT_EQ(w.hol.size(), QSize(200, 150));
  EXPECT_FALSE(w.hol.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(w.hol.shaHely->isVisible());
}

}  // namespace

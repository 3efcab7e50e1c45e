// The main window's route request dialog: NewRoute and ModifyRoute run the waypoints dialog
// and compute the route it hands back.
#include "app/waypoints_dialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "app/helyseg_form.h"
#include "app/utipontok_form.h"
#include "engine/ce_text.h"
#include "engine/datafiles/cp1250_unicode.h"
#include "platform/win/cp1250_qstring.h"
#include "tests/app/app_world.h"
#include "tests/app/route_dialog_steps.h"
#include "tests/fixtures/point_numbers.h"

namespace {

// Each test gets a started main window. The dialog for the introduction is queued before Start,
// because Start is what opens it. The two ASSERT checks end SetUp early, and gtest then skips the
// test body, so the bodies may use Map() and its dialog without checking them again.
class WaypointsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.WriteData();
    w.WriteConfig(1, 5, 2);
    w.Dialogs.Add(AcceptDialog());  // the introduction pages
    w.Start();
    ASSERT_TRUE(w.Form->Ready);
    ASSERT_NE(Map().WaypointsDialog, nullptr);
  }
  TTerkep& Map() { return *w.Form->MapControl; }
  void AddPick(const std::string& prefix) { w.Dialogs.Add(PlacePick(prefix)); }
  void AddStep(std::function<void(TUtiPontokForm&)> step) { w.Dialogs.Add(WaypointsStep(std::move(step))); }
  AppWorld w;
};

}  // namespace

TEST_F(WaypointsDialogTest, NewRouteComputesTheChosenRouteAndModifyRouteRecomputesIt) {
  // Point numbers are given relative to the region's base, so the expected points are base + 1,
  // base + 3 and base + 4.
  const GlobalPoint base = Map().Region(1).Base;
  AddStep([](TUtiPontokForm& f) {
    EXPECT_EQ(f.WaypointCount, 0);
    EXPECT_TRUE(f.edtKezdoPont->text().isEmpty());
    f.btnUtKezdet->click();
    f.btnUtiCel->click();
    f.btnUjPont->click();
    f.btnOK->click();
  });
  // The clicks in the step above open one pick dialog after another, so the picks are queued
  // behind that step and in click order: KOL for the start, NAGY for the destination, GYU for the
  // new waypoint. Swapping two of them would swap the points checked below.
  AddPick("KOL");
  AddPick("NAGY");
  AddPick("GYU");
  Map().NewRoute();
  EXPECT_TRUE(w.Dialogs.ScriptUsedUp());
  ASSERT_TRUE(Map().Matrix.RouteValid);
  EXPECT_EQ(Map().Matrix.StartPoint, GlobalPoint(base.Value() + 1));
  EXPECT_EQ(TrimTrailingSpaces(Map().Matrix.StartName), Utf8ToCp1250("Kolozsvár"));
  EXPECT_EQ(Map().Matrix.EndPoint, GlobalPoint(base.Value() + 4));
  ASSERT_EQ(Map().Matrix.WaypointCount, 1);
  EXPECT_EQ(Map().Matrix.Waypoints[0], GlobalPoint(base.Value() + 3));
  EXPECT_FALSE(Map().Route.Eredmeny.empty());
  EXPECT_FALSE(Map().Route.Kod.empty());
  EXPECT_FALSE(Map().Route.Statiszt.empty());
  // A copy, not a reference: ModifyRoute writes to the same Route again, and the comparison needs
  // the lists from before.
  const RouteLists first = Map().Route;

  // Opened on the current route and confirmed unchanged: the same route again.
  Map().Matrix.Mode = Fastest;
  AddStep([](TUtiPontokForm& f) {
    EXPECT_EQ(TrimTrailingSpaces(QStringToCp1250(f.edtKezdoPont->text())), Utf8ToCp1250("Kolozsvár"));
    EXPECT_EQ(TrimTrailingSpaces(QStringToCp1250(f.edtVegPont->text())), "Nagyszeben");
    ASSERT_EQ(f.lstPontok->count(), 1);
    EXPECT_EQ(TrimTrailingSpaces(QStringToCp1250(f.lstPontok->item(0)->text())), Utf8ToCp1250("Gyulafehérvár"));
    // Button 1 must show the Fastest set just before. Clicking button 0 then has to arrive in the
    // matrix as Shortest.
    EXPECT_TRUE(f.radTipusItems[1]->isChecked());
    f.radTipusItems[0]->click();
    f.btnOK->click();
  });
  Map().ModifyRoute();
  EXPECT_TRUE(w.Dialogs.ScriptUsedUp());
  EXPECT_EQ(Map().Matrix.Mode, Shortest);
  EXPECT_EQ(Map().Route.Eredmeny, first.Eredmeny);
  EXPECT_EQ(Map().Route.Kod, first.Kod);
  EXPECT_EQ(Map().Route.Statiszt, first.Statiszt);

  // Cancelled: the route stays as it is.
  w.Dialogs.Add(ClickButton("btnCancel"));
  Map().ModifyRoute();
  EXPECT_TRUE(Map().Matrix.RouteValid);
  EXPECT_EQ(Map().Matrix.WaypointCount, 1);
  // Zero means that no dialog opened beyond the queued ones during the whole test.
  EXPECT_EQ(w.Dialogs.UnscriptedRuns, 0);
}

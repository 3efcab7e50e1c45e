// The route commands: a new route through the waypoints dialog, a criterion chosen after the
// end was picked on the map (with its check marks paired across the two menus), clearing the
// route, the pick modes, the ruler, and the route windows from their status-bar buttons.
#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <stdexcept>

#include "app/statiszt_form.h"
#include "app/utvonal_form.h"
#include "tests/app/commands_world.h"
#include "tests/fixtures/point_numbers.h"

namespace {

// Three criteria, two neighbouring items for each, one for either menu. Checked() reports names in
// this order, and the expected lists below depend on it.
const char* const CriterionItems[] = {"mnuRovid", "mnuRovidebb", "mnuGyors", "mnuGyorsabb", "mnuOlcso", "mnuOlcsobb"};

class RouteCommandsTest : public CommandsTest {
 protected:
  // Kolozsvár to Nagyszeben, shortest, through the menu's new route and the waypoints dialog.
  void NewRoute() {
    // The answers are queued in the order the dialogs open: the waypoints dialog comes first, then
    // its start and end buttons each open a place picker, which take "KOL" and "NAGY". Nothing
    // runs until the menu item is triggered.
    AddWaypointsStep([](TUtiPontokForm& f) {
      f.btnUtKezdet->click();
      f.btnUtiCel->click();
      f.radTipusItems[0]->click();
      f.btnOK->click();
    });
    AddPick("KOL");
    AddPick("NAGY");
    Form().Action("mnuUjUtvonal")->trigger();
    // Shows that every queued dialog really opened. A failed ASSERT leaves this helper, not the
    // test that called it.
    ASSERT_TRUE(w.Dialogs.ScriptUsedUp());
    ASSERT_TRUE(Map().Matrix.RouteValid);
  }
  // The settlement's place on the screen, for a click on the map.
  QPoint OnScreen(GlobalPoint p) { return {Map().ScreenX(Map().Points[p].X), Map().ScreenY(Map().Points[p].Y)}; }
  // Names come out in the order of CriterionItems, whatever order they were checked in.
  std::vector<std::string> Checked() {
    std::vector<std::string> names;
    for (const char* name : CriterionItems)
      if (Form().Action(name)->isChecked()) names.push_back(name);
    return names;
  }
  // True when all six are enabled, so a false result says that at least one is disabled, not that
  // all are.
  bool CriteriaEnabled() {
    return std::all_of(std::begin(CriterionItems), std::end(CriterionItems),
                       [&](const char* name) { return Form().Action(name)->isEnabled(); });
  }
};

TEST_F(RouteCommandsTest, ANewRouteThenTheFastestAfterPickingAnEndOnTheMap) {
  NewRoute();
  EXPECT_EQ(Map().Matrix.StartPoint, Town(1));
  EXPECT_EQ(Map().Matrix.EndPoint, Town(4));
  EXPECT_EQ(Map().Matrix.Mode, Shortest);
  EXPECT_TRUE(Form().pnlUtvonal->isVisible());
  EXPECT_TRUE(Form().pnlStatisztika->isVisible());
  EXPECT_FALSE(CriteriaEnabled()) << "only an end picked on the map enables the criteria";

  // A new end, Gyulafehérvár, picked on the map; then the fastest route.
  Form().Action("mnuVegPOnt")->trigger();
  // The menu item before armed the pick of an end, so this click sets the end point.
  QTest::mouseClick(&Map(), Qt::LeftButton, {}, OnScreen(Town(3)));
  ASSERT_EQ(Map().Matrix.EndPoint, Town(3));
  ASSERT_TRUE(CriteriaEnabled());
  // Taken after the pick, so that only redraws caused by the criterion count.
  const int redraws = Redraws();
  Form().Action("mnuGyors")->trigger();
  EXPECT_EQ(Map().Matrix.Mode, Fastest);
  EXPECT_TRUE(Map().Matrix.RouteValid);
  // The route's last entry is the end point's number with a minus in front: for a point numbered
  // 12 it would be "-12".
  EXPECT_EQ(Map().Route.Kod.back(), "-" + std::to_string(Town(3).Value()));
  EXPECT_GT(Redraws(), redraws);
  EXPECT_TRUE(Form().pnlUtvonal->isVisible());
  EXPECT_TRUE(Form().pnlStatisztika->isVisible());
  EXPECT_EQ(w.Cursor.Current(), CursorId::Default);
  EXPECT_TRUE(w.Messages.Messages.empty());
}

TEST_F(RouteCommandsTest, TheCriterionCheckMarksGoInPairsAcrossMenuAndPopUp) {
  NewRoute();
  Form().EnableRouteCriteria();  // as picking an end on the map does
  // The steps run on one form, so each starts with the marks of the step before and also shows
  // that the old pair is cleared.
  const struct {
    const char* Item;
    RouteMode Mode;
    std::vector<std::string> Checked;
  } steps[] = {
      {"mnuGyors", Fastest, {"mnuGyors", "mnuGyorsabb"}},
      {"mnuOlcsobb", Cheapest, {"mnuOlcso", "mnuOlcsobb"}},
      {"mnuRovidebb", Shortest, {"mnuRovid", "mnuRovidebb"}},
      {"mnuRovid", Shortest, {"mnuRovid", "mnuRovidebb"}},  // the checked item again stays checked
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.Item);
    // A checkable QAction outside an exclusive group flips its own mark when triggered. In the
    // last step the item is already checked, so the mark must hold against such a flip.
    Form().Action(step.Item)->trigger();
    EXPECT_EQ(Checked(), step.Checked);
    EXPECT_EQ(Map().Matrix.Mode, step.Mode);
    EXPECT_TRUE(Map().Matrix.RouteValid);
  }
}

TEST_F(RouteCommandsTest, ClearingTheRouteHidesItsButtonsAndWindowsAndDisablesTheCriteria) {
  NewRoute();
  Form().EnableRouteCriteria();
  // Gives the clearing a checked pair of items to undo.
  Form().Action("mnuGyors")->trigger();
  // Opening a window hides its status-bar button, so before the clearing both windows are visible
  // and both buttons are not.
  QTest::mouseClick(Form().findChild<QLabel*>("imaUtvonal"), Qt::LeftButton);
  QTest::mouseClick(Form().findChild<QLabel*>("imaStatisztika"), Qt::LeftButton);
  ASSERT_TRUE(Form().UtvonalForm->isVisible() && Form().StatisztForm->isVisible());
  const int redraws = Redraws();
  Form().Action("mnuTorol")->trigger();
  EXPECT_FALSE(Map().Matrix.RouteValid);
  // Point number 0 means that no start is set.
  EXPECT_EQ(Map().Matrix.StartPoint, 0u);
  EXPECT_EQ(Redraws(), redraws + 1);
  // Closing a route window by itself brings its button back. Here the windows must go and the
  // buttons must stay hidden, since there is no route left to show. The casts give the list one
  // element type.
  for (QWidget* hidden : {Form().pnlUtvonal, Form().pnlStatisztika, static_cast<QWidget*>(Form().UtvonalForm),
                          static_cast<QWidget*>(Form().StatisztForm)})
    EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
  EXPECT_TRUE(Checked().empty());
  // Asks for none enabled, because a false CriteriaEnabled() would be satisfied by a single
  // disabled item.
  EXPECT_TRUE(std::none_of(std::begin(CriterionItems), std::end(CriterionItems),
                           [&](const char* name) { return Form().Action(name)->isEnabled(); }));
}

TEST_F(RouteCommandsTest, PickCommandsOfBothMenusSetTheModeAndItsCursor) {
  const struct {
    const char* Item;
    int Mode;
    CursorId Cursor;
  } picks[] = {
      {"mnuKezdopont", 1, CursorId::PickStart},     {"mnuKozbeeso", 2, CursorId::PickWaypoint},
      {"mnuVegPOnt", 3, CursorId::PickEnd},         {"mnuLokalKezd", 1, CursorId::PickStart},
      {"mnuLokalKozep", 2, CursorId::PickWaypoint}, {"mnuLokalVeg", 3, CursorId::PickEnd},
  };
  // No click on the map comes between the commands, so each one also replaces the pick armed
  // before it.
  for (const auto& pick : picks) {
    SCOPED_TRACE(pick.Item);
    Form().Action(pick.Item)->trigger();
    EXPECT_EQ(Map().PickMode, pick.Mode);
    EXPECT_EQ(w.Cursor.Current(), pick.Cursor);
    // The cursor numbers run along with the modes: PickEnd is 13, that is 10 + 3. A change to
    // either numbering has to keep this.
    EXPECT_EQ(static_cast<int>(pick.Cursor), 10 + pick.Mode);
  }
}

TEST_F(RouteCommandsTest, AClickOnTheScaleBarClearsTheRouteAndArmsTheRuler) {
  NewRoute();
  QTest::mouseClick(Form().pbxSkala, Qt::LeftButton);
  EXPECT_FALSE(Map().Matrix.RouteValid);
  EXPECT_FALSE(Form().pnlUtvonal->isVisible());
  // The click goes straight to the armed state, with the route and its button already gone; the up
  // arrow shows it.
  EXPECT_EQ(Map().RulerState, 1);
  EXPECT_EQ(w.Cursor.Current(), CursorId::UpArrow);
}

TEST_F(RouteCommandsTest, TheRouteWindowsOpenFromTheStatusBarAndCloseBackToTheirButtons) {
  NewRoute();
  const struct {
    const char* Image;
    QWidget* Button;
    QWidget* Window;
  } windows[] = {
      {"imaUtvonal", Form().pnlUtvonal, Form().UtvonalForm},
      {"imaStatisztika", Form().pnlStatisztika, Form().StatisztForm},
  };
  // A button and its window take turns: one of the two is visible while the route exists. Each
  // round ends as it began, with the button shown and the window closed.
  for (const auto& win : windows) {
    SCOPED_TRACE(win.Image);
    ASSERT_TRUE(win.Button->isVisible());
    ASSERT_FALSE(win.Window->isVisible());
    QTest::mouseClick(Form().findChild<QLabel*>(win.Image), Qt::LeftButton);
    EXPECT_TRUE(win.Window->isVisible());
    EXPECT_FALSE(win.Button->isVisible());
    // Closed as a widget, not through a menu command, and the button still has to return.
    win.Window->close();
    EXPECT_FALSE(win.Window->isVisible());
    EXPECT_TRUE(win.Button->isVisible());
  }
}

TEST_F(RouteCommandsTest, ACommandThatFailsIsAMessageAndTheProgramGoesOn) {
  // Throws in place of opening, so the exception starts deep inside the menu command.
  struct FailingDialog : RouteRequestDialog {
    std::optional<RouteRequest> Run(const RouteRequest*) override { throw std::runtime_error("no dialog"); }
  } failing;
  // Kept to be put back right after the command. The replacement is local to this test, while the
  // map lives on until the fixture is destroyed and must not keep a pointer to it.
  RouteRequestDialog* const dialog = Map().WaypointsDialog;
  Map().WaypointsDialog = &failing;
  // The exception has to be caught inside the command, because Qt does not support exceptions
  // passing through its signal code.
  Form().Action("mnuUjUtvonal")->trigger();
  // Comes before the ASSERT below, which could leave the test early.
  Map().WaypointsDialog = dialog;
  ASSERT_EQ(w.Messages.Messages.size(), 1u);
  EXPECT_EQ(w.Messages.Messages[0].Kind, MessageKind::Error);
  // The text is in code page 1250, where \xFC is ü and \xE9 is é.
  EXPECT_EQ(w.Messages.Messages[0].Text, "A parancsot nem siker\xFClt v\xE9grehajtani!");
  EXPECT_EQ(w.Cursor.Current(), CursorId::Default);
  // The starting scale must not be the last one, or the plus key would have no further step to
  // take.
  const int scale = Map().ScaleIndex;
  Key(Qt::Key_Plus);  // the window still answers
  EXPECT_EQ(Map().ScaleIndex, scale + 1);
}

}  // namespace

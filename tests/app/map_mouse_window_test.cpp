// The map's mouse in the main window: the distance read-out in the status bar, the information
// window of a double-clicked town, and a pick that closes the scale list and, for the route's
// end, enables the route criteria.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>

#include "app/info_form.h"
#include "platform/win/cp1250_qstring.h"
#include "tests/app/app_world.h"
#include "tests/fixtures/point_numbers.h"

namespace {

const char* const Criteria[] = {"mnuRovid", "mnuGyors", "mnuOlcso", "mnuRovidebb", "mnuGyorsabb", "mnuOlcsobb"};

class MapMouseWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.Services.DecimalSeparator = ',';
    w.WriteData();
    w.WriteConfig(1, 6, 2);  // 1:250,000 around Torda
    w.Dialogs.Add(AcceptDialog());
    w.Start();
    ASSERT_TRUE(w.Form->Ready);
  }
  TTerkep& Map() { return *w.Form->MapControl; }
  // Torda's pixel on the map picture.
  QPoint Torda() {
    const MapPoint& point = Map().Points[Map().Region(1).GlobalOf(2_l)];
    return {Map().ScreenX(point.X), Map().ScreenY(point.Y)};
  }
  AppWorld w;
};

TEST_F(MapMouseWindowTest, TheReadOutShowsTheDistanceFromTheCentreWithTheLocalesSeparator) {
  QMouseEvent move(QEvent::MouseMove, QPointF(0, 0), Map().mapToGlobal(QPointF(0, 0)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&Map(), &move);
  // The view's corner lies 39.6 km west and 26.4 km north of Torda.
  EXPECT_EQ(QStringToCp1250(w.Form->lblXY->text()), "47,6 km ");
}

TEST_F(MapMouseWindowTest, ADoubleClickOpensTheInformationWindowOfTheNearestTown) {
  std::string caption, text;
  w.Dialogs.Add([&](QDialog& dialog) {
    auto* form = qobject_cast<TInfoForm*>(&dialog);
    ASSERT_NE(form, nullptr);
    caption = QStringToCp1250(form->windowTitle());
    text = QStringToCp1250(form->mmoInfo->toPlainText());
    dialog.accept();
  });
  const QPoint near = Torda() + QPoint(3, -2);
  QTest::mouseClick(&Map(), Qt::LeftButton, {}, near);
  QTest::mouseDClick(&Map(), Qt::LeftButton, {}, near);
  QTest::mouseRelease(&Map(), Qt::LeftButton, {}, near);
  EXPECT_EQ(w.Dialogs.Shown.back(), "InfoForm");
  EXPECT_TRUE(w.Dialogs.ScriptUsedUp());
  EXPECT_EQ(caption, "Adatok...");
  EXPECT_NE(text.find("   H : Torda"), std::string::npos) << text;
  EXPECT_FALSE(Map().RubberBandActive);
  EXPECT_TRUE(w.Messages.Messages.empty());
}

TEST_F(MapMouseWindowTest, PickingTheEndClosesTheScaleListAndEnablesTheRouteCriteria) {
  for (const char* name : Criteria) ASSERT_FALSE(w.Form->Action(name)->isEnabled()) << name;
  w.Form->lstSkala->show();
  Map().SetPickMode(3);
  EXPECT_EQ(w.Cursor.Current(), CursorId::PickEnd);
  QTest::mouseClick(&Map(), Qt::LeftButton, {}, Torda() + QPoint(-4, 4));
  EXPECT_TRUE(w.Form->lstSkala->isHidden());
  EXPECT_EQ(Map().Matrix.EndPoint, Map().Region(1).GlobalOf(2_l));
  EXPECT_EQ(Map().PickMode, 0);
  EXPECT_EQ(w.Cursor.Current(), CursorId::Default);
  for (const char* name : Criteria) EXPECT_TRUE(w.Form->Action(name)->isEnabled()) << name;
}

}  // namespace

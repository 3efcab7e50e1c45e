// Choosing the centre settlement: the place picker opens on the current centre, OK re-centres
// and redraws on the chosen settlement, Cancel changes nothing.
#include <QLabel>

#include "platform/win/cp1250_qstring.h"
#include "tests/app/commands_world.h"
#include "tests/fixtures/point_numbers.h"

namespace {

using CentreCommandTest = CommandsTest;

TEST_F(CentreCommandTest, ThePickedSettlementBecomesTheCentreFromTheLabelAndTheMenuKey) {
  ASSERT_EQ(Map().CentrePoint, Town(2));
  const std::string before = Map().CentreName;
  GlobalPoint presetPlace{0};
  std::string presetName;
  w.Dialogs.Add([&](QDialog& d) {
    auto& search = static_cast<THelysegForm&>(d);
    presetPlace = search.SelectedPlace;
    presetName = search.SelectedName;
    for (const char ch : std::string("NAGY")) search.TypeChar(ch);
    search.btnOk->click();
  });
  const int redraws = Redraws();
  QTest::mouseClick(Form().lblKozep, Qt::LeftButton);
  EXPECT_TRUE(w.Dialogs.ScriptUsedUp());
  EXPECT_EQ(presetPlace, Town(2));
  EXPECT_EQ(presetName, before);
  EXPECT_EQ(Map().CentrePoint, Town(4));
  EXPECT_EQ(Map().CentreRegion, 1);
  EXPECT_EQ(Map().CentreName, "Nagyszeben");
  EXPECT_EQ(Map().CentreX, Map().Points[Town(4)].X);
  EXPECT_EQ(Redraws(), redraws + 1);
  EXPECT_EQ(QStringToCp1250(Form().lblKozep->text()), "Nagyszeben");

  // Ctrl+M, then Cancel: nothing changes, nothing is redrawn.
  w.Dialogs.Add(ClickButton("btnCancel"));
  Key(Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(w.Dialogs.ScriptUsedUp());
  EXPECT_EQ(w.Dialogs.Shown.back(), "HelysegForm");
  EXPECT_EQ(Map().CentrePoint, Town(4));
  EXPECT_EQ(Redraws(), redraws + 1);
  EXPECT_EQ(w.Dialogs.UnscriptedRuns, 0);
}

}  // namespace

// The drop-down scale list: opened from the scale label on the current scale, a click on the
// current line only closes it, another line zooms there, a key that moves the selection chooses,
// Esc closes.
#include <QListWidget>
#include <QTest>

#include "tests/app/commands_world.h"

namespace {

class ScaleListTest : public CommandsTest {
 protected:
  QListWidget& List() { return *Form().lstSkala; }
  void Open() {
    QTest::mouseClick(Form().lblSkala, Qt::LeftButton);
    ASSERT_TRUE(List().isVisible());
  }
  void ClickLine(int row) {
    const QRect line = List().visualItemRect(List().item(row));
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, line.center());
  }
};

TEST_F(ScaleListTest, OpensOnTheCurrentScaleAboveTheStatusBar) {
  Open();
  EXPECT_EQ(List().count(), 9);
  EXPECT_EQ(List().currentRow(), Map().ScaleIndex - 1);
  EXPECT_TRUE(List().hasFocus());
  const QRect list(List().mapTo(&Form(), QPoint(0, 0)), List().size());
  const QRect bar(Form().pnlInfo->mapTo(&Form(), QPoint(0, 0)), Form().pnlInfo->size());
  EXPECT_LE(list.bottom(), bar.top());
  EXPECT_GE(list.top(), 0);
  // All nine lines show without scrolling.
  EXPECT_LE(List().visualItemRect(List().item(8)).bottom(), List().viewport()->height());
}

TEST_F(ScaleListTest, TheCurrentLineClosesWithoutARedrawAnotherLineZoomsThere) {
  const int scale = Map().ScaleIndex;
  Open();
  int redraws = Redraws();
  ClickLine(scale - 1);
  EXPECT_FALSE(List().isVisible());
  EXPECT_EQ(Map().ScaleIndex, scale);
  EXPECT_EQ(Redraws(), redraws);

  Open();
  ClickLine(7);
  EXPECT_FALSE(List().isVisible());
  EXPECT_EQ(Map().ScaleIndex, 8);
  EXPECT_EQ(Redraws(), redraws + 1);
  EXPECT_EQ(Form().lblSkala->text(), QStringLiteral("1:   50,000"));
}

TEST_F(ScaleListTest, AKeyThatMovesTheSelectionChoosesAndEscCloses) {
  Form().Action("mnuSkala")->trigger();
  ASSERT_TRUE(List().isVisible());
  const int redraws = Redraws();
  QTest::keyClick(&List(), Qt::Key_Escape);
  EXPECT_FALSE(List().isVisible());
  EXPECT_EQ(Redraws(), redraws);

  const int scale = Map().ScaleIndex;
  Open();
  QTest::keyClick(&List(), Qt::Key_Down);
  EXPECT_FALSE(List().isVisible());
  EXPECT_EQ(Map().ScaleIndex, scale + 1);
  EXPECT_EQ(Redraws(), redraws + 1);
}

}  // namespace

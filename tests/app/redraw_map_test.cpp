// The redraw through the main window: busy cursor around it, the base-map item, the scroll
// positions, the status bar's labels, the gauge.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <chrono>
#include <thread>

#include "app/font_form.h"
#include "app/scale_bar.h"
#include "tests/app/app_world.h"
#include "tests/fixtures/point_numbers.h"

namespace {

// Runs the whole main window on written sample data, with a configuration in place, so each test
// starts from a window that is ready and has drawn its map.
class RedrawMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A window smaller than the picture both ways, so the scroll bars have room to centre it.
    w.Screen = FixedScreenMetrics(96, 1024, 768);
    w.WriteData();
    w.WriteConfig(1, 5, 2);
    // The start shows a dialog, so its answer has to be queued before Start.
    w.Dialogs.Add(AcceptDialog());
    w.Start();
    // A fatal failure in SetUp keeps the test body from running on a form that is not ready.
    ASSERT_TRUE(w.Form->Ready);
    // Drops what the start recorded, so that the first entry a test sees comes from its own
    // redraw.
    w.Cursor.History.clear();
  }
  TMainForm& Form() { return *w.Form; }
  AppWorld w;
};

TEST_F(RedrawMapTest, BaseMapItemAndScrollPositionsFollowTheScale) {
  // The two limits differ: at scale 2 the base-map item is already enabled, but the picture is
  // still at its top left corner; centring begins at 3.
  const struct {
    int Scale;
    bool BaseMapEnabled;
    bool Centred;
  } cases[] = {{1, false, false}, {2, true, false}, {3, true, true}, {9, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Scale);
    Form().MapControl->ScaleIndex = c.Scale;
    Form().RedrawMapScreen();
    EXPECT_EQ(Form().Action("mnuAlap")->isEnabled(), c.BaseMapEnabled);
    const QScrollBar* across = Form().scrollBox->horizontalScrollBar();
    const QScrollBar* down = Form().scrollBox->verticalScrollBar();
    // Half of what the panel leaves over: a panel 1000 wide gives (1200 - 1000) / 2 = 100. A panel
    // wider than 1200 gives a negative number, which the clamp turns into 0, and the bar's own
    // maximum limits the other end.
    const int x = std::clamp((1200 - Form().pnlMap->width()) / 2, 0, across->maximum());
    const int y = std::clamp((800 - Form().pnlMap->height()) / 2, 0, down->maximum());
    EXPECT_EQ(across->value(), c.Centred ? x : 0);
    EXPECT_EQ(down->value(), c.Centred ? y : 0);
  }
  // After the last case, scale 9, both bars must have moved; otherwise the centred cases could
  // pass with 0 on both sides.
  EXPECT_GT(Form().scrollBox->horizontalScrollBar()->value(), 0);
  EXPECT_GT(Form().scrollBox->verticalScrollBar()->value(), 0);
}

TEST_F(RedrawMapTest, ShowsTheBusyCursorAndTheGaugeWhileItDraws) {
  Form().RedrawMapScreen();
  ASSERT_FALSE(w.Cursor.History.empty());
  // The history is in order of change, so its first and last entries enclose the redraw.
  EXPECT_EQ(w.Cursor.History.front(), CursorId::Busy);
  EXPECT_EQ(w.Cursor.History.back(), CursorId::Default);
  // Two passes of progress over the points, ending full; the scale bar back in its place.
  EXPECT_EQ(Form().gauRajzol->maximum(), 2 * static_cast<int>(Form().MapControl->PointCount.Value()));
  EXPECT_EQ(Form().gauRajzol->value(), Form().gauRajzol->maximum());
  EXPECT_FALSE(Form().gauRajzol->isVisible());
  EXPECT_TRUE(Form().pbxSkala->isVisible());
}

TEST_F(RedrawMapTest, CentreAndScaleLabelsAndTheirPanels) {
  Form().MapControl->ScaleIndex = 9;
  Form().RedrawMapScreen();
  EXPECT_EQ(Form().lblSkala->text(), "1:   25,000");
  const int narrow = Form().pnlSkala->width();
  Form().MapControl->ScaleIndex = 1;
  Form().RedrawMapScreen();
  EXPECT_EQ(Form().lblSkala->text(), "1:10,000,000");
  // The panel follows its text: the label for scale 1 is longer than the one for scale 9.
  EXPECT_GT(Form().pnlSkala->width(), narrow);

  EXPECT_EQ(Form().lblKozep->text(), "Torda");
  const int centreWidth = Form().pnlKozep->width();
  // Set directly, without a redraw, and the panel has to widen at once.
  Form().SetCentreLabel("Nagyszeben es Gyulafehervar");
  EXPECT_GT(Form().pnlKozep->width(), centreWidth);
  EXPECT_EQ(Form().CentreLabel(), "Nagyszeben es Gyulafehervar");
}

TEST_F(RedrawMapTest, GaugesStopAtTheirEnds) {
  Form().SetGaugeMax(Gauge::Tolt, 1000);
  Form().SetGaugeProgress(Gauge::Tolt, 0);
  Form().AdvanceGauge(Gauge::Tolt, 600);
  // 600 + 600 is 1200, past the maximum of 1000. QProgressBar ignores a value outside its range
  // and would stay at 600, so the sum has to be limited before it is set; the same goes for -5
  // below.
  Form().AdvanceGauge(Gauge::Tolt, 600);
  EXPECT_EQ(Form().gauTolt->value(), 1000);
  Form().SetGaugeProgress(Gauge::Tolt, -5);
  EXPECT_EQ(Form().gauTolt->value(), 0);
}

TEST(ScaleLabel, AWideFacePickedAtTheFirstRunShowsTheScaleWhole) {
  AppWorld w;
  w.WriteData();
  // Stands in for the font dialog and answers at once with a face whose characters are all equally
  // wide.
  w.Services.ChooseFont = [](QWidget*, const QFont&) { return std::optional<std::string>("DejaVu Sans Mono"); };
  w.Dialogs.Add([](QDialog& d) { d.accept(); });  // the language: Hungarian
  // The answers are used in the order the dialogs open. The cast relies on the font form being the
  // second one.
  w.Dialogs.Add([](QDialog& d) {
    static_cast<TFontForm&>(d).btnFontClick();
    d.accept();
  });
  w.Dialogs.Add(AcceptDialog());
  TMainForm& form = w.Start();
  ASSERT_TRUE(form.Ready);
  ASSERT_EQ(CeFontName, "DejaVu Sans Mono");
  for (int scale : {1, 5, 9}) {
    SCOPED_TRACE(scale);
    form.MapControl->ScaleIndex = scale;
    form.RedrawMapScreen();
    // Lets pending layout work finish, so that the label has its final width when it is measured.
    QCoreApplication::processEvents();
    const QLabel& label = *form.lblSkala;
    // Measures the text in the label's own font against the room inside its margins.
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.contentsRect().width())
        << label.text().toStdString();
  }
}

// Paint events delivered to one widget.
class PaintCount : public QObject {
 public:
  // The filter sees the widget's events before the widget does; Qt drops it when this object is
  // destroyed.
  explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
  int Paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Paints;
    // False passes the event on, so the widget still paints itself.
    return false;
  }
};

TEST_F(RedrawMapTest, TheGaugesGoToTheScreenAtMostOnceAFrame) {
  // Paintings still waiting are done now and do not enter the count.
  QCoreApplication::processEvents();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a frame since the last painting
  PaintCount painted(Form().gauTolt);
  const auto start = std::chrono::steady_clock::now();
  Form().BeginAddedRegionsLoad(100000);
  EXPECT_EQ(painted.Paints, 1) << "the gauge shown at once";
  // 500 steps of 200 make exactly 100000, the full gauge. No events are processed in the loop, so
  // a painting counted here comes from the gauge calls themselves.
  for (int i = 0; i < 500; ++i) Form().AdvanceGauge(Gauge::Tolt, 200);
  // Elapsed seconds times 60: a loop of 50 ms gives 3 frames and allows 5 paintings. A slow
  // machine raises the limit along with the time.
  const double frames = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * 60;
  // The rest at most once a frame, whatever the number of steps; every step is kept.
  EXPECT_LE(painted.Paints, 2 + static_cast<int>(frames));
  EXPECT_EQ(Form().gauTolt->value(), 100000);
  const int before = painted.Paints;
  QCoreApplication::processEvents();
  EXPECT_GT(painted.Paints, before) << "the last step waits for the next painting";
  Form().EndAddedRegionsLoad();
  EXPECT_TRUE(Form().gauTolt->isHidden());
  EXPECT_TRUE(Form().pbxSkala->isVisible());
}

TEST_F(RedrawMapTest, TheRedrawShowsItsGaugeBeforeItDraws) {
  QCoreApplication::processEvents();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  PaintCount painted(Form().gauRajzol);
  Form().RedrawMapScreen();
  // Checked before events are processed again, so the painting took place inside the redraw.
  EXPECT_GE(painted.Paints, 1);
  QCoreApplication::processEvents();
  EXPECT_FALSE(Form().gauRajzol->isVisible());
}

}  // namespace

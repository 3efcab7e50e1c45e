// Where the floating windows go: each as near its own place as it can be while it stays wholly
// on the available screen and covers neither the main window's controls (title and menu bar,
// scroll bars, status bar, the scale list) nor another floating window. Offscreen windows have
// no frame; on X the window manager's frames are added (tried there by hand).
#include "app/floating_window_placement.h"

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>

#include "app/statiszt_form.h"
#include "app/tools_form.h"
#include "app/utvonal_form.h"
#include "mapview/hol_form.h"
#include "tests/app/app_world.h"

namespace {

TEST(FloatingWindowPlacement, NearestClearPlaceOnTheArea) {
  const QRect screen(0, 0, 1000, 800);
  const struct {
    const char* Name;
    QRect Wanted;
    QRect Available;
    std::vector<QRect> KeepClear;
    QPoint Placed;
  } cases[] = {
      {"free: where it asks", {700, 100, 200, 150}, screen, {{0, 0, 1000, 50}}, {700, 100}},
      {"past the right edge: moved in", {850, 100, 200, 150}, screen, {}, {800, 100}},
      {"above a panel at the top: moved below it", {700, 10, 200, 150}, {0, 30, 1000, 770}, {}, {700, 30}},
      {"over the menu bar: just below it", {700, 10, 200, 150}, screen, {{0, 0, 1000, 60}}, {700, 60}},
      {"over a scroll bar strip: just left of it",
       {795, 100, 200, 150},
       screen,
       {{0, 0, 1000, 60}, {980, 60, 20, 700}},
       {780, 100}},
      {"over an earlier window: below it, the nearer way",
       {800, 190, 110, 140},
       screen,
       {{700, 60, 250, 200}},
       {800, 260}},
      {"over an earlier window at the bottom: beside it",
       {800, 600, 110, 140},
       screen,
       {{0, 740, 1000, 60}, {700, 500, 300, 240}},
       {590, 600}},
      {"nowhere clear: the least covered place on the area",
       {0, 0, 200, 200},
       {0, 0, 300, 300},
       {{0, 0, 300, 150}, {0, 250, 300, 50}},
       {0, 50}},
      {"larger than the area: its top-left corner", {50, 50, 500, 500}, {10, 20, 300, 300}, {}, {10, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const QRect placed = PlaceFloatingFrame(c.Wanted, c.Available, c.KeepClear);
    EXPECT_EQ(placed.topLeft(), c.Placed);
    EXPECT_EQ(placed.size(), c.Wanted.size());
  }
}

QRect GlobalRect(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

TEST(FloatingWindowPlacement, NoFloatingWindowCoversAControlOrAnother) {
  const struct {
    const char* Name;
    int Width, Height;
    QRect Available;
  } screens[] = {
      {"1600 x 1000", 1600, 1000, {0, 0, 1600, 1000}},
      {"1280 x 1024, panel at the top", 1280, 1024, {0, 30, 1280, 994}},
      {"1024 x 768, panel at the bottom", 1024, 768, {0, 0, 1024, 740}},
  };
  for (const auto& s : screens) {
    SCOPED_TRACE(s.Name);
    AppWorld w;
    w.Screen = FixedScreenMetrics(96, s.Width, s.Height, s.Available);
    w.WriteData();
    w.WriteConfig(1, 5, 2);
    w.Dialogs.Add(AcceptDialog());
    TMainForm& form = w.Start();
    ASSERT_TRUE(form.Ready);
    // The route windows get their place at the start and keep it when a route shows them.
    form.imaUtvonalClick();
    form.imaStatisztikaClick();

    std::vector<std::pair<const char*, QRect>> controls = {
        {"title and menu bar", {form.frameGeometry().topLeft(), GlobalRect(form.MnuMain).bottomRight()}},
        {"status bar", GlobalRect(form.pnlInfo)},
    };
    // The scroll bars where they show: at the picture's finest scales on every screen here.
    for (const QScrollBar* bar : {form.scrollBox->verticalScrollBar(), form.scrollBox->horizontalScrollBar()})
      if (bar->isVisible()) controls.emplace_back("scroll bar", GlobalRect(bar));
    form.mnuSkalaClick();
    ASSERT_TRUE(form.lstSkala->isVisible());
    controls.emplace_back("scale list", GlobalRect(form.lstSkala));
    form.lstSkala->hide();

    const std::pair<const char*, QWidget*> windows[] = {{"overview", form.HolForm},
                                                        {"palette", form.ToolsForm},
                                                        {"route list", form.UtvonalForm},
                                                        {"statistics", form.StatisztForm}};
    for (size_t i = 0; i < std::size(windows); ++i) {
      const auto& [name, window] = windows[i];
      SCOPED_TRACE(name);
      EXPECT_TRUE(window->isVisible());
      const QRect frame = window->frameGeometry();
      EXPECT_TRUE(s.Available.contains(frame)) << frame.x() << "," << frame.y();
      for (const auto& [control, rect] : controls) EXPECT_FALSE(frame.intersects(rect)) << control;
      for (size_t j = 0; j < i; ++j)
        EXPECT_FALSE(frame.intersects(windows[j].second->frameGeometry())) << windows[j].first;
    }
  }
}

TEST(FloatingWindowPlacement, TheOverviewAndThePaletteStayAtTheScreensRightWhereThatIsFree) {
  AppWorld w;
  w.Screen = FixedScreenMetrics(96, 1600, 1000, QRect(0, 0, 1600, 1000));
  w.WriteData();
  w.WriteConfig(1, 5, 2);
  w.Dialogs.Add(AcceptDialog());
  TMainForm& form = w.Start();
  ASSERT_TRUE(form.Ready);
  // Right of the map, just below the menu bar; the palette right under the overview.
  const QRect map = GlobalRect(form.scrollBox);
  const QRect overview = form.HolForm->frameGeometry(), palette = form.ToolsForm->frameGeometry();
  EXPECT_EQ(overview.top(), GlobalRect(form.MnuMain).bottom() + 1);
  EXPECT_GT(overview.right(), map.right() - 40);
  EXPECT_LT(overview.right(), map.right());
  EXPECT_EQ(palette.top(), overview.bottom() + 1);
  EXPECT_EQ(palette.right(), overview.right());
}

}  // namespace

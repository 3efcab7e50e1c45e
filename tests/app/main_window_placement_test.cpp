// The main window's frame at start: the screen less 50 pixels, within the area that the
// desktop's panels leave, centred on it.
#include "app/main_window_placement.h"

#include <gtest/gtest.h>

#include "tests/app/app_world.h"

namespace {

TEST(MainWindowPlacement, TheFrameStaysOnTheAvailableArea) {
  const struct {
    const char* Name;
    QSize Screen;
    QRect Available;
    QRect Frame;
  } cases[] = {
      {"no panel: 25 pixels all round", {1600, 1000}, {0, 0, 1600, 1000}, {25, 25, 1550, 950}},
      {"panel at the bottom: centred above it", {1600, 1000}, {0, 0, 1600, 970}, {25, 10, 1550, 950}},
      {"panel at the top", {1600, 1000}, {0, 40, 1600, 960}, {25, 45, 1550, 950}},
      {"tall panel at the bottom: shrunk to the area", {1600, 1000}, {0, 0, 1600, 900}, {25, 0, 1550, 900}},
      {"panel on the left", {1600, 1000}, {48, 0, 1552, 1000}, {49, 25, 1550, 950}},
      {"area smaller than the least window", {300, 200}, {0, 20, 300, 180}, {0, 20, 300, 180}},
      {"no area known: the whole screen", {1024, 768}, {}, {25, 25, 974, 718}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const QRect frame = MainWindowFrame(c.Screen, c.Available);
    EXPECT_EQ(frame, c.Frame);
    if (!c.Available.isEmpty()) {
      EXPECT_TRUE(c.Available.contains(frame));
    }
  }
}

TEST(MainWindowPlacement, TheMainWindowTakesItsFrame) {
  AppWorld w;
  w.Screen = FixedScreenMetrics(96, 1600, 1000, QRect(0, 0, 1600, 970));
  w.Form = std::make_unique<TMainForm>(w.Services);
  w.Form->show();
  // Offscreen windows have no frame: the frame is the window.
  EXPECT_EQ(w.Form->frameGeometry(), QRect(25, 10, 1550, 950));
}

}  // namespace

// The emulated mouse driver: reset, the hide counter, limits that clamp, and no driver.
#include "platform/dos/mouse_driver.h"

#include <gtest/gtest.h>

#include "platform/dos/framebuffer.h"

namespace {

// Exercises the mouse driver directly, without a console. The Host calls stand for the real mouse
// and the others for the program's requests; both act on one position, which is kept inside the
// current limits and read with GetStatus. Reset restores the full-screen limits, centres the
// position and hides the cursor.
TEST(MouseDriver, ResetReportsTheDriverAndHidesTheCursorInTheMiddle) {
  MouseDriver mouse(true, 3);
  mouse.ShowCursor();
  mouse.SetHorizontalLimits(10, 20);
  const MouseResetResult reset = mouse.Reset();
  EXPECT_EQ(reset.Status, 0xFFFF);
  EXPECT_EQ(reset.Buttons, 3);
  EXPECT_EQ(mouse.HideCounter(), -1);
  EXPECT_FALSE(mouse.CursorVisible());
  EXPECT_EQ(mouse.GetStatus(), (MouseStatus{0, 320, 240}));
  mouse.SetPosition(MaxX, 0);  // the limits are the whole screen again
  EXPECT_EQ(mouse.GetStatus(), (MouseStatus{0, MaxX, 0}));
}

TEST(MouseDriver, TheCursorShowsOnlyWhileTheHideCounterIsZero) {
  MouseDriver mouse;
  mouse.ShowCursor();
  EXPECT_TRUE(mouse.CursorVisible());
  mouse.ShowCursor();  // never above 0
  EXPECT_EQ(mouse.HideCounter(), 0);
  mouse.HideCursor();
  mouse.HideCursor();
  // Hides add up, from 0 to -2, so the next show reaches only -1 and the cursor stays hidden.
  EXPECT_EQ(mouse.HideCounter(), -2);
  mouse.ShowCursor();
  EXPECT_FALSE(mouse.CursorVisible());  // two hides need two shows
  mouse.ShowCursor();
  EXPECT_TRUE(mouse.CursorVisible());
}

TEST(MouseDriver, LimitsClampThePositionAndLieOnTheScreen) {
  MouseDriver mouse;
  mouse.SetPosition(5, 5);
  mouse.SetHorizontalLimits(300, 100);  // either order
  mouse.SetVerticalLimits(50, 60);
  // From (5, 5), each coordinate moves to the nearest limit, 100 and 50.
  EXPECT_EQ(mouse.GetStatus(), (MouseStatus{0, 100, 50}));  // moved inside at once
  mouse.SetPosition(1000, -1000);
  EXPECT_EQ(mouse.GetStatus(), (MouseStatus{0, 300, 50}));
  mouse.HostMoved(200, 55);
  EXPECT_EQ(mouse.GetStatus(), (MouseStatus{0, 200, 55}));
  mouse.HostMoved(-7, 999);
  EXPECT_EQ(mouse.GetStatus(), (MouseStatus{0, 100, 60}));
  // Limits beyond the screen are themselves cut to it, so the position below ends at column 0 and
  // row MaxY.
  mouse.SetHorizontalLimits(-50, 5000);
  mouse.SetVerticalLimits(-1, 100000);
  mouse.SetPosition(-50, 100000);
  EXPECT_EQ(mouse.GetStatus(), (MouseStatus{0, 0, MaxY}));
}

TEST(MouseDriver, ButtonsAreThoseTheMouseHas) {
  MouseDriver mouse(true, 2);
  mouse.HostButtons(MouseButton::Left | MouseButton::Middle);
  // The middle button is dropped because this mouse has two.
  EXPECT_EQ(mouse.GetStatus().Buttons, MouseButton::Left);
}

TEST(MouseDriver, WithoutADriverNothingHappensAndNoButtonIsDown) {
  MouseDriver mouse(false);
  EXPECT_EQ(mouse.Reset().Status, 0);
  EXPECT_EQ(mouse.Reset().Buttons, 0);
  mouse.ShowCursor();
  mouse.HostButtons(MouseButton::Left);
  mouse.HostMoved(100, 100);
  EXPECT_FALSE(mouse.CursorVisible());
  // Without a driver even the host's movement is ignored and the position reads as (0, 0).
  EXPECT_EQ(mouse.GetStatus(), (MouseStatus{0, 0, 0}));
}

}  // namespace

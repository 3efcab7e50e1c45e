// The mouse layer with and without a driver, and the arrow keys that move its cursor.
#include "dos/mouse.h"

#include <gtest/gtest.h>

#include "platform/dos/console.h"
#include "platform/dos/headless_display.h"
#include "platform/dos/keyboard.h"

namespace {

struct AttachedConsole {
  HeadlessDisplay Display{ParseEventScript("move 100 100\npress\nwait 5")};
  Console Con;
  explicit AttachedConsole(bool driver) : Con(Display, MouseDriver(driver)) { AttachConsole(&Con); }
  ~AttachedConsole() { AttachConsole(nullptr); }
};

TEST(Mouse, TheResetKeepsPresenceAndButtonsAndArrowKeysMoveTheCursorFourPixels) {
  AttachedConsole c(true);
  MouseReset();
  EXPECT_EQ(MousePresent(), 0xFF);
  EXPECT_EQ(MouseButtons(), 2);
  MouseSetWindow(10, 200, 20, 150);
  int x = 0, y = 0;
  EXPECT_EQ(MouseGetState(x, y), 0);  // the move
  EXPECT_EQ(MouseGetState(x, y), MouseButton::Left);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 100);
  MoveMouseByArrowKey(ScanCode::Up, x, y);
  MoveMouseByArrowKey('M', x, y);  // the plain character of Right's code
  MoveMouseByArrowKey('#', x, y);
  EXPECT_EQ(x, 104);
  EXPECT_EQ(y, 96);
  MouseGetState(x, y);
  EXPECT_EQ(x, 104);
  EXPECT_EQ(y, 96);
  MouseSetPos(0, 500);  // held inside the window
  MouseGetState(x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 150);
}

TEST(Mouse, WithoutADriverNothingHappensAndNoButtonIsPressed) {
  AttachedConsole c(false);
  MouseReset();
  EXPECT_EQ(MousePresent(), 0);
  EXPECT_EQ(MouseButtons(), 0);
  MouseShow();
  MouseSetWindow(10, 200, 20, 150);
  MouseSetPos(50, 50);
  int x = -1, y = -1;
  EXPECT_EQ(MouseGetState(x, y), 0);
  EXPECT_EQ(MouseGetState(x, y), 0);  // the press, without a driver
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_FALSE(c.Con.Mouse().CursorVisible());
}

}  // namespace

/*
 * Passes mouse operations on to the console and keeps two bytes from the last reset, both 0 until
 * MouseReset has run. MousePresent and MouseButtons answer from these bytes without asking the
 * driver again.
 */
#include "dos/mouse.h"

#include "platform/dos/console.h"
#include "platform/dos/keyboard.h"

namespace {
uint8_t present = 0;
uint8_t buttons = 0;
}  // namespace

void MouseReset() {
  const MouseResetResult result = TheConsole().ResetMouse();
  present = static_cast<uint8_t>(result.Status & 0xFF);
  buttons = static_cast<uint8_t>(result.Buttons & 0xFF);
}

void MouseShow() { TheConsole().ShowMouse(); }
void MouseHide() { TheConsole().HideMouse(); }

void MouseSetWindow(int xMin, int xMax, int yMin, int yMax) {
  TheConsole().SetMouseHorizontalLimits(xMin, xMax);
  TheConsole().SetMouseVerticalLimits(yMin, yMax);
}

uint16_t MouseGetState(int& x, int& y) {
  const MouseStatus status = TheConsole().ReadMouse();
  x = status.X;
  y = status.Y;
  return status.Buttons;
}

void MouseSetPos(int x, int y) { TheConsole().SetMousePosition(x, y); }

uint8_t MousePresent() { return present; }
uint8_t MouseButtons() { return buttons; }

void MoveMouseByArrowKey(uint8_t key, int& x, int& y) {
  switch (key) {
    case ScanCode::Up: y -= 4; break;
    case ScanCode::Down: y += 4; break;
    case ScanCode::Right: x += 4; break;
    case ScanCode::Left: x -= 4; break;
    // Leaves before MouseSetPos, so another key does not reach the driver.
    default: return;
  }
  // The sums are not limited here: Left at x = 2 asks for -2 and x keeps that value.
  MouseSetPos(x, y);
}

/*
 * Joins the keyboard queue, the mouse driver and the display at the point where the program waits
 * for input. Poll shows the frame, then lets the display feed both devices; when input has ended,
 * an exception leaves through the call that was waiting.
 */
#include "platform/dos/console.h"

#include <stdexcept>

#include "platform/dos/graphics.h"
#include "platform/dos/termination.h"

namespace {
// Not owned: the console must outlive its attachment, and attaching another replaces it.
Console* attached = nullptr;
}

Console::Console(Display& display, MouseDriver mouse) : display_(display), mouse_(mouse) {}

void Console::Present() {
  const MouseStatus at = mouse_.GetStatus();
  display_.Present({Screen(), GetBkColor(), mouse_.CursorVisible(), at.X, at.Y});
}

void Console::Poll() {
  Present();
  // Checked on both sides of the poll: an earlier signal skips it, and one arriving during it is
  // still noticed.
  if (!TerminationRequested()) display_.PollInput(keyboard_, mouse_);
  if (TerminationRequested())
    throw InputEndedError(InputEndedError::Reason::Terminated, "a signal asked the program to end");
}

bool Console::KeyPressed() {
  if (!keyboard_.HasByte()) Poll();
  return keyboard_.HasByte();
}

// A byte already queued is returned without presenting or polling.
uint8_t Console::ReadKey() {
  while (!keyboard_.HasByte()) Poll();
  return keyboard_.PopByte();
}

MouseResetResult Console::ResetMouse() {
  const MouseResetResult result = mouse_.Reset();
  FollowPointer();
  return result;
}

MouseStatus Console::ReadMouse() {
  Poll();
  return mouse_.ReadStatus();
}

void Console::SetMousePosition(int x, int y) {
  mouse_.SetPosition(x, y);
  FollowPointer();
}

void Console::SetMouseHorizontalLimits(int a, int b) {
  mouse_.SetHorizontalLimits(a, b);
  FollowPointer();
}

void Console::SetMouseVerticalLimits(int a, int b) {
  mouse_.SetVerticalLimits(a, b);
  FollowPointer();
}

void Console::FollowPointer() {
  if (!mouse_.Installed()) return;
  // Read back from the driver, since a change of limits or a reset passes no position.
  const MouseStatus at = mouse_.GetStatus();
  display_.WarpPointer(at.X, at.Y);
}

void AttachConsole(Console* console) { attached = console; }

bool ConsoleAttached() { return attached != nullptr; }

Console& TheConsole() {
  if (!attached) throw std::logic_error("no console is attached");
  return *attached;
}

bool KeyPressed() { return TheConsole().KeyPressed(); }
uint8_t ReadKey() { return TheConsole().ReadKey(); }

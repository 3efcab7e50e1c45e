#pragma once
// The run's keyboard and mouse driver with the display that shows the graphics kernel's screen.
// The program waits for keys and reads the mouse only through here, and each call that looks for
// input first presents the screen (the mouse cursor drawn over it) and polls the display: so the
// window stays current while the program waits, and a headless script advances one event a poll.
#include <cstdint>

#include "platform/dos/display.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/mouse_driver.h"

class Console {
 public:
  explicit Console(Display& display, MouseDriver mouse = MouseDriver());
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Shows the screen now, without taking input: for a note drawn before a long computation
  // that polls nothing (a display shows the screen otherwise only when the program polls).
  void Present();
  // Throws InputEndedError when the display has no more input or a signal asked the run to end.
  void Poll();
  // A byte is waiting; polls only when none is.
  bool KeyPressed();
  // The next byte of the stream; polls until one comes.
  uint8_t ReadKey();
  Keyboard& Keys() { return keyboard_; }

  // The mouse driver's functions (mouse_driver.h). Reading the state polls first; moving the
  // cursor or its limits takes the host pointer along.
  MouseResetResult ResetMouse();                // 0
  void ShowMouse() { mouse_.ShowCursor(); }     // 1
  void HideMouse() { mouse_.HideCursor(); }     // 2
  MouseStatus ReadMouse();                      // 3
  void SetMousePosition(int x, int y);          // 4
  void SetMouseHorizontalLimits(int a, int b);  // 7
  void SetMouseVerticalLimits(int a, int b);    // 8
  const MouseDriver& Mouse() const { return mouse_; }

 private:
  void FollowPointer();

  Display& display_;
  Keyboard keyboard_;
  MouseDriver mouse_;
};

// The console that the program's free functions use; nullptr detaches it.
void AttachConsole(Console* console);
bool ConsoleAttached();
// Throws std::logic_error when no console is attached.
Console& TheConsole();
bool KeyPressed();
uint8_t ReadKey();

#pragma once
// What shows the screen and brings the host's input: the SDL window (sdl_display.h) or the
// headless scripted display (headless_display.h). The console (console.h) presents the frame
// and polls for input every time the program waits for a key or reads the mouse.
#include <stdexcept>
#include <string>

#include "platform/dos/framebuffer.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/mouse_driver.h"

// One presented frame. The mouse cursor is drawn over the screen by the display; it never
// enters the framebuffer.
struct Frame {
  const Framebuffer& Pixels;
  uint8_t BackgroundColour;  // what number 0 shows
  bool CursorShown;
  int CursorX, CursorY;
};

// No further input can come: the script is used up, the window was closed or a signal asked the
// run to end (termination.h). The program's run ends with it.
class InputEndedError : public std::runtime_error {
 public:
  enum class Reason { ScriptUsedUp, WindowClosed, Terminated };
  InputEndedError(Reason reason, const std::string& what) : std::runtime_error(what), reason_(reason) {}
  Reason WhyEnded() const { return reason_; }

 private:
  Reason reason_;
};

class Display {
 public:
  virtual ~Display() = default;
  virtual void Present(const Frame& frame) = 0;
  // Delivers the host's keys into the keyboard and its pointer into the mouse driver; throws
  // InputEndedError when no more input can come.
  virtual void PollInput(Keyboard& keyboard, MouseDriver& mouse) = 0;
  // The program moved the mouse cursor (function 4): a display with a host pointer follows.
  virtual void WarpPointer(int /*x*/, int /*y*/) {}
};

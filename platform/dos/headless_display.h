#pragma once
// A display without a window: it plays a script of input events (event_script.h) as the
// program polls, and keeps the frames the script dumps, also writing them as indexed PNGs when given a
// directory. When the program polls after the last event the run ends with InputEndedError, so
// a program waiting for input that the script does not give can never hang.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/display.h"
#include "platform/dos/event_script.h"

class HeadlessDisplay : public Display {
 public:
  explicit HeadlessDisplay(std::vector<ScriptEvent> script,
                           std::optional<std::filesystem::path> dumpDirectory = std::nullopt);

  // Keeps a reference to the frame, which must live until the next PollInput (the console's
  // frame is the kernel's screen); a dump copies it.
  void Present(const Frame& frame) override;
  // Throws InputEndedError after the last event, std::runtime_error when a dump cannot be written.
  void PollInput(Keyboard& keyboard, MouseDriver& mouse) override;

  struct Dump {
    std::string Name;
    Framebuffer Pixels;  // the screen without the mouse cursor (black before any frame came)
    uint8_t BackgroundColour;
    bool CursorShown;
    int CursorX, CursorY;
  };
  const std::vector<Dump>& Dumps() const { return dumps_; }
  size_t PollCount() const { return polls_; }

 private:
  std::vector<ScriptEvent> script_;
  size_t next_ = 0;
  int progress_ = 0;  // polls spent on the current text or wait event
  size_t polls_ = 0;
  uint16_t buttons_ = 0;
  std::optional<std::filesystem::path> dumpDirectory_;
  const Framebuffer* presentedPixels_ = nullptr;
  Dump presented_{"", {}, 0, false, 0, 0};  // all but the pixels
  std::vector<Dump> dumps_;
};

#pragma once
// Screen tests with input: the run's console on a headless display that plays the test's script,
// with the mouse reset and shown as the map screen leaves it. Clicks in the scripts hold the
// button over one idle poll ("press", "wait", "release"), as a hand does, so that whichever of
// the program's polls meets the press, the button is seen down and then released.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "dos/mouse.h"
#include "platform/dos/bitmap_font.h"
#include "platform/dos/console.h"
#include "platform/dos/graphics.h"
#include "platform/dos/headless_display.h"
#include "platform/dos/palette.h"

class ScriptedScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGraph();
    InstallExtendedFont();
  }
  void TearDown() override { AttachConsole(nullptr); }

  HeadlessDisplay& Play(std::string_view script) {
    AttachConsole(nullptr);
    console_.reset();
    display_.emplace(ParseEventScript(script));
    console_.emplace(*display_);
    AttachConsole(&*console_);
    MouseReset();
    MouseShow();
    return *display_;
  }
  const HeadlessDisplay& Played() const { return *display_; }
  const Console& TheTestConsole() const { return *console_; }

 private:
  std::optional<HeadlessDisplay> display_;
  std::optional<Console> console_;
};

inline std::string ClickAt(int x, int y) {
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\npress\nwait\nrelease\n";
}

// Pixels of the colour inside the absolute rectangle of a frame, corners included.
inline int CountIn(const Framebuffer& frame, uint8_t colour, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += frame.At(x, y) == colour;
  return n;
}

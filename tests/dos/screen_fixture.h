#pragma once
// The graphics kernel's screen for the tests of ZOMADOS' screens and map: a fresh screen with the
// program's upper-half font, and the run's console on a headless display with no input (the
// drawing routines only hide and show the mouse cursor). Texts are checked pixel by pixel
// against the default font's glyphs.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/bitmap_font.h"
#include "platform/dos/console.h"
#include "platform/dos/graphics.h"
#include "platform/dos/headless_display.h"

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGraph();
    InstallExtendedFont();
    AttachConsole(&console_);
    console_.ResetMouse();
    console_.ShowMouse();
  }
  void TearDown() override {
    EXPECT_TRUE(console_.Mouse().CursorVisible()) << "a drawing routine left the mouse cursor hidden";
    AttachConsole(nullptr);
  }

 private:
  HeadlessDisplay display_{std::vector<ScriptEvent>{}};
  Console console_{display_};
};

// Text written with \xNN for a byte NN of 80 hex or above, as the program's texts are listed.
inline std::string Bytes(std::string_view written) {
  std::string out;
  for (size_t i = 0; i < written.size(); ++i) {
    if (written[i] == '\\' && i + 3 < written.size() && written[i + 1] == 'x') {
      out += static_cast<char>(std::stoi(std::string(written.substr(i + 2, 2)), nullptr, 16));
      i += 3;
    } else {
      out += written[i];
    }
  }
  return out;
}

// Paints the text's glyphs of the default font at (x, y) (absolute) into a frame, as a reference
// for what the kernel should have drawn.
inline void PaintText(Framebuffer& frame, int x, int y, std::string_view text, uint8_t colour) {
  for (size_t i = 0; i < text.size(); ++i) {
    const Glyph8x8& glyph = DefaultFontGlyph(static_cast<uint8_t>(text[i]));
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column)
        if (glyph[row] & (0x80 >> column)) frame.Set(x + 8 * static_cast<int>(i) + column, y + row, colour);
  }
}

inline void PaintRectangle(Framebuffer& frame, int x1, int y1, int x2, int y2, uint8_t colour) {
  for (int x = x1; x <= x2; ++x) {
    frame.Set(x, y1, colour);
    frame.Set(x, y2, colour);
  }
  for (int y = y1; y <= y2; ++y) {
    frame.Set(x1, y, colour);
    frame.Set(x2, y, colour);
  }
}

// Empty when the screen equals the frame; else the first pixel that differs and the count.
inline std::string ScreenDifference(const Framebuffer& expected) {
  std::string first;
  int count = 0;
  for (int y = 0; y <= MaxY; ++y)
    for (int x = 0; x <= MaxX; ++x)
      if (Screen().At(x, y) != expected.At(x, y) && count++ == 0)
        first = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " + std::to_string(Screen().At(x, y)) +
                ", expected " + std::to_string(expected.At(x, y));
  return count == 0 ? "" : first + " (" + std::to_string(count) + " pixels differ)";
}

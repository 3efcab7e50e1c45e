#pragma once
// Screen windows as rows of text for readable pixel comparisons: '.' is colour 0, '#' colour 15,
// any other colour its hexadecimal digit. ExpectWindow writes the whole screen as a PNG beside
// the test log when the window differs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos/framebuffer.h"
#include "platform/dos/graphics.h"
#include "platform/dos/png_file.h"

inline char PixelChar(uint8_t colour) {
  if (colour == 0) return '.';
  if (colour == 15) return '#';
  return "0123456789abcdef"[colour];
}

// Rows y1..y2 of columns x1..x2, absolute screen coordinates.
inline std::vector<std::string> ScreenRows(const Framebuffer& screen, int x1, int y1, int x2, int y2) {
  std::vector<std::string> rows;
  for (int y = y1; y <= y2; ++y) {
    std::string row;
    for (int x = x1; x <= x2; ++x) row += PixelChar(screen.At(x, y));
    rows.push_back(row);
  }
  return rows;
}

inline std::vector<std::string> ScreenRows(int x1, int y1, int x2, int y2) {
  return ScreenRows(Screen(), x1, y1, x2, y2);
}

// The window whose top-left corner is (x, y), as large as the expected rows.
inline void ExpectWindow(int x, int y, const std::vector<std::string>& expected) {
  ASSERT_FALSE(expected.empty());
  const auto actual =
      ScreenRows(x, y, x + static_cast<int>(expected[0].size()) - 1, y + static_cast<int>(expected.size()) - 1);
  EXPECT_EQ(actual, expected);
  if (actual != expected) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name() + ".png";
    for (char& c : name)
      if (c == '/') c = '_';
    WriteIndexedPng(name, Screen(), GetBkColor());
    ADD_FAILURE() << "screen written to " << name;
  }
}

// Number of pixels that are not 0 outside the rectangle (absolute, corners included).
inline int PixelsOutside(int x1, int y1, int x2, int y2) {
  int count = 0;
  for (int y = 0; y <= MaxY; ++y)
    for (int x = 0; x <= MaxX; ++x)
      if ((x < x1 || x > x2 || y < y1 || y > y2) && Screen().At(x, y) != 0) ++count;
  return count;
}

inline int PixelsSet() { return PixelsOutside(1, 1, 0, 0); }

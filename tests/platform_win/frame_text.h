#pragma once
// Pixel windows of a canvas as rows of text, so that a failure prints a readable picture:
// '.' white, '#' black, 'r' red, 'g' green, 'b' blue, 'y' yellow, '?' any other colour.
// ExpectFrame writes the whole picture as a PNG beside the test log when the window differs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win/image_canvas.h"

inline constexpr uint32_t White = 0xFFFFFF, Black = 0x000000, Red = 0x0000FF, Green = 0x00FF00, Blue = 0xFF0000,
                          Yellow = 0x00FFFF;

inline char PixelChar(uint32_t color) {
  switch (color) {
    case White: return '.';
    case Black: return '#';
    case Red: return 'r';
    case Green: return 'g';
    case Blue: return 'b';
    case Yellow: return 'y';
    default: return '?';
  }
}

inline std::vector<std::string> FrameRows(const Canvas& canvas, int x, int y, int width, int height) {
  std::vector<std::string> rows;
  for (int row = y; row < y + height; ++row) {
    std::string text;
    for (int column = x; column < x + width; ++column) text += PixelChar(canvas.GetPixel(column, row));
    rows.push_back(text);
  }
  return rows;
}

inline std::string PngNameForTest(const std::string& suffix = "") {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name() + suffix + ".png";
  for (char& c : name)
    if (c == '/') c = '_';
  return name;
}

// The window whose top-left corner is (x, y), as large as the expected rows.
inline void ExpectFrame(const ImageCanvas& canvas, int x, int y, const std::vector<std::string>& expected) {
  ASSERT_FALSE(expected.empty());
  const auto actual = FrameRows(canvas, x, y, static_cast<int>(expected[0].size()), static_cast<int>(expected.size()));
  EXPECT_EQ(actual, expected);
  if (actual != expected) {
    const std::string name = PngNameForTest();
    canvas.Image().save(QString::fromStdString(name));
    ADD_FAILURE() << "picture written to " << name;
  }
}

// Pixels between pictures: reading and writing single pixels, and CopyRect within one picture,
// between two, stretched, and partly outside.
#include <gtest/gtest.h>

#include <climits>

#include "platform/win/recording_canvas.h"
#include "tests/platform_win/frame_text.h"

namespace {

ImageCanvas FromRows(const std::vector<std::string>& rows) {
  ImageCanvas canvas(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) {
      const char c = rows[y][x];
      canvas.SetPixel(x, y, c == '#' ? Black : c == 'r' ? Red : c == 'g' ? Green : c == 'b' ? Blue : White);
    }
  return canvas;
}

TEST(PixelCopy, PixelsReadBackAsWrittenAndNothingHappensOutside) {
  ImageCanvas canvas(3, 2);
  canvas.SetPixel(2, 1, 0x123456);
  EXPECT_EQ(canvas.GetPixel(2, 1), 0x123456u);
  EXPECT_EQ(canvas.GetPixel(0, 0), White);
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, 2}, {INT_MIN, INT_MAX}}) {
    canvas.SetPixel(x, y, Black);
    EXPECT_EQ(canvas.GetPixel(x, y), NoPixelColor);
  }
  EXPECT_EQ(FrameRows(canvas, 0, 0, 3, 2), (std::vector<std::string>{"...", "..?"}));
}

TEST(PixelCopy, CopyRectCopiesBetweenPicturesAndWithinOne) {
  const ImageCanvas source = FromRows({"rg..", "b#..", "...."});
  ImageCanvas target(6, 4);
  target.CopyRect({3, 1, 5, 3}, source, {0, 0, 2, 2});
  ExpectFrame(target, 0, 0, {"......", "...rg.", "...b#.", "......"});

  // Overlapping within one picture: the pixels are read as they were before the copy.
  ImageCanvas strip = FromRows({"rgb#..."});
  strip.CopyRect({2, 0, 6, 1}, strip, {0, 0, 4, 1});
  ExpectFrame(strip, 0, 0, {"rgrgb#."});
}

TEST(PixelCopy, CopyRectStretchesAndMakesThePartsOutsideTheSourceBlack) {
  const ImageCanvas source = FromRows({"rg", "b."});
  ImageCanvas stretched(5, 4);
  stretched.CopyRect({0, 0, 4, 4}, source, {0, 0, 2, 2});
  ExpectFrame(stretched, 0, 0, {"rrgg.", "rrgg.", "bb...", "bb..."});

  // A flag's saved background near the picture's corner reaches outside both pictures.
  ImageCanvas corner(3, 3);
  corner.CopyRect({-1, -1, 2, 2}, source, {1, 1, 4, 4});
  ExpectFrame(corner, 0, 0, {"##.", "##.", "..."});
  // The same size with the source partly off its picture on either side.
  ImageCanvas shifted(3, 3);
  shifted.CopyRect({0, 0, 3, 3}, source, {-1, -1, 2, 2});
  ExpectFrame(shifted, 0, 0, {"###", "#rg", "#b."});
  shifted.CopyRect({0, 0, 3, 3}, source, {1, 0, 4, 3});
  ExpectFrame(shifted, 0, 0, {"g##", ".##", "###"});
  shifted.CopyRect({0, 0, 3, 3}, source, {5, 5, 8, 8});
  ExpectFrame(shifted, 0, 0, {"###", "###", "###"});
  corner.CopyRect({0, 0, 3, 3}, source, {INT_MIN, INT_MIN, INT_MAX, INT_MAX});  // huge, still cheap
  corner.CopyRect({0, 0, 3, 3}, RecordingCanvas(), {0, 0, 3, 3});               // no pixels: no change
  ExpectFrame(corner, 0, 0, {"###", "###", "###"});
}

}  // namespace

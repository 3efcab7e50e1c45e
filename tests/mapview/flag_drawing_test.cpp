// Route flags and the overlay of non-black pixels, on real pictures.
#include "mapview/flag_drawing.h"

#include <gtest/gtest.h>

#include "tests/platform_win/frame_text.h"

namespace {

TEST(FlagDrawing, PoleInTheBackgroundsComplementClothLowerColourUnderUpper) {
  ImageCanvas picture(16, 16);
  // The foot (5, 14) is the bottom right pixel of the pole, which fills columns 4 and 5 from row 2
  // to row 14. Green, the fifth argument, colours the lower part of the cloth and Red, the sixth,
  // the upper.
  DrawFlag(picture, 5, 14, White, Green, Red);
  ExpectFrame(picture, 0, 0,
              {
                  "................",
                  "................",
                  "....##........r.",
                  "....##rrr...rrg.",
                  "....##rrrrrrrgg.",
                  "....##rrrrrrggg.",
                  "....##rrrrrgggg.",
                  "....##rrrrggggg.",
                  "....##rrrgggggg.",
                  "....##rrggggggg.",
                  "....##gggggggg..",
                  "....##...ggg....",
                  "....##..........",
                  "....##..........",
                  "....##..........",
                  "................",
              });
  // A plain pen must be left behind, or the next lines on this canvas would inherit the flag's
  // settings.
  EXPECT_EQ(picture.Pen.Mode, CanvasPenMode::Copy);
  EXPECT_EQ(picture.Pen.Width, 1);

  // On a yellow map the pole is blue; a one-colour flag is a start or end flag.
  ImageCanvas yellow(16, 16);
  yellow.Pen = CanvasPen{0, 5, CanvasPenStyle::Dot, CanvasPenMode::Xor};  // whatever the map left
  DrawFlag(yellow, 5, 14, Yellow, Red, Red);
  // The canvas itself is still white, so Blue comes from the Yellow argument; inverting the pixels
  // beneath would give Black.
  EXPECT_EQ(yellow.GetPixel(4, 2), Blue);
  EXPECT_EQ(yellow.GetPixel(5, 14), Blue);
  EXPECT_EQ(yellow.GetPixel(14, 9), Red);
  // The row below the foot stays clear although the pen came in 5 wide.
  EXPECT_EQ(yellow.GetPixel(4, 15), White);
}

TEST(FlagDrawing, TheBackgroundRectangleCoversTheWholeFlag) {
  ImageCanvas picture(30, 30);
  DrawFlag(picture, 10, 20, White, Green, Red);
  const CanvasRect r = FlagBackgroundRect(10, 20);
  EXPECT_EQ(r.Width(), FlagBackgroundSize);
  EXPECT_EQ(r.Height(), FlagBackgroundSize);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      // Right and Bottom are exclusive. A flag pixel outside would stay on the map after the saved
      // rectangle is put back.
      const bool inside = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
      if (!inside) {
        EXPECT_EQ(picture.GetPixel(x, y), White) << x << "," << y;
      }
    }
}

TEST(FlagDrawing, CopyNonBlackPixelsLeavesBlackAndTheLastColumnAndRowOut) {
  ImageCanvas source(4, 3), dest(4, 3);
  dest.Brush.Color = Green;
  dest.FillRect({0, 0, 4, 3});
  source.SetPixel(0, 0, Black);
  source.SetPixel(1, 0, Red);
  source.SetPixel(1, 1, Blue);
  CopyNonBlackPixels(4, 3, dest, source);
  // Columns 0 to 2 of rows 0 and 1 are copied. Unset source pixels are white, so they replace the
  // green; the black one at (0, 0) does not.
  ExpectFrame(dest, 0, 0, {"gr.g", ".b.g", "gggg"});

  // A width or height below 2 copies nothing.
  for (auto [w, h] : {std::pair{1, 3}, {4, 1}, {0, 0}, {-5, 3}}) {
    // With the last column left out, a width of 1 leaves 1 - 1 = 0 columns to copy.
    ImageCanvas untouched(4, 3);
    untouched.Brush.Color = Green;
    untouched.FillRect({0, 0, 4, 3});
    CopyNonBlackPixels(w, h, untouched, source);
    ExpectFrame(untouched, 0, 0, {"gggg", "gggg", "gggg"});
  }
}

}  // namespace

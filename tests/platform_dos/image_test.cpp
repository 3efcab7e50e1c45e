// Saved images: size, the save and restore round trip, the put operations, the edges of the
// screen and malformed images.
#include <gtest/gtest.h>

#include <vector>

#include "platform/dos/graphics.h"
#include "platform/dos/palette.h"
#include "tests/platform_dos/screen_text.h"

namespace {

class Image : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGraph();
    PutPixel(2, 2, White);
    PutPixel(3, 2, Red);
    PutPixel(4, 3, Yellow);
  }
  std::vector<uint8_t> Save(int x1, int y1, int x2, int y2) {
    std::vector<uint8_t> image(ImageSize(x1, y1, x2, y2));
    EXPECT_TRUE(GetImage(x1, y1, x2, y2, image));
    return image;
  }
};

TEST_F(Image, SizeIsAHeaderAndAByteAPixel) {
  EXPECT_EQ(ImageSize(2, 2, 4, 3), 4u + 3 * 2);
  EXPECT_EQ(ImageSize(4, 3, 2, 2), 4u + 3 * 2);  // corners in either order
  EXPECT_EQ(ImageSize(0, 0, MaxX, MaxY), 4u + ScreenWidth * ScreenHeight);
  EXPECT_EQ(ImageSize(0, 0, MaxX + 1, 0), 0u);  // wider than the screen
  EXPECT_EQ(ImageSize(INT32_MIN, 0, INT32_MAX, 0), 0u);
}

TEST_F(Image, ARestoredImageBringsBackTheRectangleExactly) {
  const auto image = Save(2, 2, 4, 3);
  EXPECT_EQ(image, (std::vector<uint8_t>{3, 0, 2, 0, White, Red, 0, 0, 0, Yellow}));
  PutImage(10, 10, image, PutOperation::Copy);
  ExpectWindow(9, 9, {".....", ".#4..", "...e.", "....."});
  SetFillStyle(FillStyle::Solid, Blue);
  Bar(0, 0, 6, 6);
  PutImage(2, 2, image, PutOperation::Copy);  // copy puts the zeros too
  ExpectWindow(1, 1, {"11111", "1#4.1", "1..e1", "11111"});
}

TEST_F(Image, PutOperationsCombineWithTheScreen) {
  const auto image = Save(2, 2, 4, 3);
  SetFillStyle(FillStyle::Solid, Blue);
  Bar(2, 2, 4, 3);
  PutImage(2, 2, image, PutOperation::Xor);
  ExpectWindow(2, 2, {"e51", "11#"});
  PutImage(2, 2, image, PutOperation::Xor);
  ExpectWindow(2, 2, {"111", "111"});
  PutImage(2, 2, image, PutOperation::Or);
  ExpectWindow(2, 2, {"#51", "11#"});
  PutImage(2, 2, image, PutOperation::And);
  ExpectWindow(2, 2, {"#4.", "..e"});
  PutImage(2, 2, image, PutOperation::Not);
  ExpectWindow(2, 2, {".b#", "##1"});
}

TEST_F(Image, ImagesAreViewportRelativeAndClipped) {
  SetViewPort(100, 100, 110, 110, true);
  PutPixel(0, 0, Green);
  const auto image = Save(-1, -1, 0, 0);  // outside the viewport is still saved
  EXPECT_EQ(image, (std::vector<uint8_t>{2, 0, 2, 0, 0, 0, 0, Green}));
  PutImage(10, 10, image, PutOperation::Copy);  // its green corner lies beyond the viewport
  EXPECT_EQ(Screen().At(111, 111), 0);
  EXPECT_EQ(PixelsOutside(100, 100, 110, 110), 3);  // SetUp's pixels only
  PutImage(9, 9, image, PutOperation::Copy);
  EXPECT_EQ(Screen().At(110, 110), Green);
  SetViewPort(0, 0, MaxX, MaxY, true);
  const auto edge = Save(MaxX - 1, MaxY - 1, MaxX + 1, MaxY + 1);  // past the screen reads as 0
  EXPECT_EQ(edge.size(), 4u + 9);
}

TEST_F(Image, MalformedImagesPutNothing) {
  const auto good = Save(2, 2, 4, 3);
  const std::vector<std::vector<uint8_t>> bad = {
      {},
      {3, 0},
      {0, 0, 2, 0},                 // no width
      {0x81, 0x02, 1, 0, 1},        // wider than the screen
      {3, 0, 2, 0, 1, 1, 1, 1, 1},  // one pixel short
  };
  ClearDevice();
  for (const auto& image : bad) EXPECT_FALSE(PutImage(0, 0, image, PutOperation::Copy));
  EXPECT_EQ(PixelsSet(), 0);
  std::vector<uint8_t> small(good.size() - 1);
  EXPECT_FALSE(GetImage(2, 2, 4, 3, small));
  std::vector<uint8_t> none(8);
  EXPECT_FALSE(GetImage(0, 0, MaxX + 5, 0, none));
}

}  // namespace

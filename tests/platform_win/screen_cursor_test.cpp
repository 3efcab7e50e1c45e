// The screen cursor is set, not stacked: one entry of ours on Qt's override stack at most, gone
// with Default; our own images for 10 to 13.
#include "platform/win/screen_cursor.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <vector>

#include "platform/win/cursor_images.h"

namespace {

// Qt shows only the top of its override stack, so the depth can be found only by popping.
int OverrideDepth() {
  // Counts by popping; puts nothing back, so call it only at the end of a test.
  int depth = 0;
  // The limit ends the loop even if the stack never runs empty.
  while (QGuiApplication::overrideCursor() != nullptr && depth < 100) {
    QGuiApplication::restoreOverrideCursor();
    ++depth;
  }
  return depth;
}

TEST(ScreenCursor, SettingReplacesTheCursorAndDefaultRemovesIt) {
  QtScreenCursor cursor;
  cursor.Set(CursorId::Busy);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  cursor.Set(CursorId::PickStart);
  // Third Set in a row. Had each one pushed an entry, the single removal by Default would leave
  // two behind and the depth below would not be 0.
  cursor.Set(CursorId::SizeAll);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SizeAllCursor);
  EXPECT_EQ(cursor.Current(), CursorId::SizeAll);
  cursor.Set(CursorId::Default);
  // A second Default has no entry of its own to remove and must change nothing.
  cursor.Set(CursorId::Default);
  EXPECT_EQ(cursor.Current(), CursorId::Default);
  EXPECT_EQ(OverrideDepth(), 0);
}

TEST(ScreenCursor, LeavesOtherOverridesAndPopsItsOwnWhenDestroyed) {
  // An override from elsewhere, lying below the entry of the cursor under test.
  QGuiApplication::setOverrideCursor(Qt::CrossCursor);
  {
    QtScreenCursor cursor;
    cursor.Set(CursorId::HourGlass);
    cursor.Set(CursorId::Default);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    // Set once more so that the destructor has an entry to pop; after the Default above there was
    // none.
    cursor.Set(CursorId::PickEnd);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor);
  }
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
  // Exactly the cross is left. Counting also pops it, so the next test starts with an empty stack.
  EXPECT_EQ(OverrideDepth(), 1);
}

TEST(ScreenCursor, TheProgramsCursorsHaveImagesOfTheirOwn) {
  std::vector<QImage> images;
  for (CursorId id : {CursorId::Busy, CursorId::PickStart, CursorId::PickWaypoint, CursorId::PickEnd}) {
    SCOPED_TRACE(static_cast<int>(id));
    const QImage image = CursorImage(id);
    // Fatal on a mismatch, since the hot spot is later read as a pixel of this image.
    ASSERT_EQ(image.size(), QSize(CursorImageSize, CursorImageSize));
    int black = 0, white = 0, clear = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        // Alpha is tested first: a fully transparent pixel may have zero colour bits and would
        // otherwise count as black.
        if (qAlpha(p) == 0)
          ++clear;
        else if ((p & 0xFFFFFF) == 0)
          ++black;
        else if ((p & 0xFFFFFF) == 0xFFFFFF)
          ++white;
      }
    EXPECT_GT(black, 20);
    EXPECT_GT(white, 20);
    EXPECT_GT(clear, 300);
    EXPECT_TRUE(QRect(0, 0, CursorImageSize, CursorImageSize).contains(CursorHotSpot(id)));
    EXPECT_EQ(qAlpha(image.pixel(CursorHotSpot(id))), 255) << "the hot spot is on the drawing";
    // Only earlier images are in the list, so each pair is compared once and no image with itself.
    for (const QImage& other : images) EXPECT_NE(image, other);
    images.push_back(image);
    // Qt reports this shape for cursors built from a pixmap, so a fallback to a standard shape
    // would fail here.
    EXPECT_EQ(CursorFor(id).shape(), Qt::BitmapCursor);
  }
  EXPECT_TRUE(CursorImage(CursorId::Default).isNull());
}

}  // namespace

#pragma once
// The seven fixed screen areas that ZOMADOS' screens draw into, and the saving of a screen
// rectangle under a pop-up. Selecting an area sets it as the viewport, with clipping; with the
// clear flag the area is also cleared (mouse hidden meanwhile). Rectangles are absolute screen
// pixels, corners included, for the 640 x 480 screen (MaxX 639, MaxY 479).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/dos/framebuffer.h"

struct ScreenRect {
  int X1, Y1, X2, Y2;
  int Width() const { return X2 - X1; }  // the largest x inside, as the frames draw it
  int Height() const { return Y2 - Y1; }
  bool operator==(const ScreenRect&) const = default;
};

inline constexpr ScreenRect ListBoxRect{30, 100, MaxX / 2 - 100, 268};  // 15 names, the hit list
inline constexpr ScreenRect StatusLineRect{10, 55, MaxX / 2 - 40, 70};  // region of the first name
inline constexpr ScreenRect AccentKeyboardRect{320, 20, 620, 84};
inline constexpr ScreenRect RouteListRect{10, 56, MaxX / 2 - 5, MaxY - 35};
// The not-on-map and wait notes: two lines of 8 x 8 letters 10 rows apart, up to 29 letters.
inline constexpr ScreenRect NoteLineRect{20, 100, 20 + 29 * 8 - 1, 100 + 10 + 8 - 1};
// Entry k (from 1) of a route-list page, 40 pixels apart.
constexpr ScreenRect RouteEntryRect(int k) { return {10, 58 + 40 * (k - 1), MaxX / 2 - 5, 92 + 40 * (k - 1)}; }
// Row 1 is the upper entry line; any other row number selects the second.
constexpr ScreenRect InputRowRect(int row) {
  return row == 1 ? ScreenRect{10, 10, 305, 25} : ScreenRect{10, 25, 305, 40};
}

void ViewListBox(bool clear);
void ViewStatusLine(bool clear);
// Also limits the mouse to the keyboard (x 320..620, y 20..84).
void ViewAccentKeyboard(bool clear);
void ViewRouteList(bool clear);
void ViewRouteEntry(int k, bool clear);
void ViewNoteLine(bool clear);
void ViewInputRow(int row, bool clear);

// The image of a screen rectangle (the graphics kernel's image layout), owned by whoever saved
// it until RestoreScreenRect takes it back.
struct SavedScreenRect {
  std::vector<uint8_t> Block;
  size_t Size() const { return Block.size(); }
};

// Both leave the whole screen as the viewport and hide the mouse while they work. The rectangle
// may reach beyond the screen (that part is saved as 0 and not put back). Memory exhaustion is
// std::bad_alloc, which the program body reports as a heap overflow.
SavedScreenRect SaveScreenRect(int x1, int y1, int x2, int y2);
void RestoreScreenRect(int x1, int y1, SavedScreenRect saved);

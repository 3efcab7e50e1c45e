#pragma once
// Route flags and picture overlays on a canvas.
#include <cstdint>

#include "platform/win/canvas.h"

// A route flag with its foot at (x, y): a pole two pixels wide (columns x - 1 and x, rows
// y - 12 .. y) in the complement of the background colour, so it shows on any map, and a cloth
// of nine columns right of it, the lower colour under the upper one. Leaves the canvas pen in
// copy mode, solid, one pixel wide. Colours are 0x00BBGGRR.
void DrawFlag(Canvas& canvas, int x, int y, uint32_t backgroundColor, uint32_t lowerColor, uint32_t upperColor);

// The 15 x 15 pixels under a flag with its foot at (sx, sy), right and bottom edge outside:
// columns sx - 1 .. sx + 13 and rows sy - 14 .. sy. The picking routines save and restore the
// map there when they move a flag, so the rectangle covers every pixel DrawFlag writes.
inline constexpr int FlagBackgroundSize = 15;
inline CanvasRect FlagBackgroundRect(int sx, int sy) { return {sx - 1, sy - 14, sx + 14, sy + 1}; }

// Every pixel (x, y) of source with 0 <= x < w - 1 and 0 <= y < h - 1 that is not black is
// copied to the same place of dest: black is transparent; the last column and row are never
// copied. Pixels the source cannot give (outside it, or a printer) are left alone.
void CopyNonBlackPixels(int w, int h, Canvas& dest, const Canvas& source);

#pragma once
// The program's own cursor images, drawn in code: 32 x 32, black outlines on white, the rest
// transparent. 10 is an hourglass over a folded map (hot spot in the middle); 11 a film camera,
// 12 a still camera and 13 a question mark, each beside an arrow whose tip (0, 0) is the hot
// spot, so the pick lands where the arrow points.
#include <QImage>
#include <QPoint>

#include "platform/win/screen_cursor.h"

inline constexpr int CursorImageSize = 32;

// A null image for numbers that have no image of ours.
QImage CursorImage(CursorId cursor);
QPoint CursorHotSpot(CursorId cursor);

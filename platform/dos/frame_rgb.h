#pragma once
// A frame as the eye sees it: each colour number through the palette (number 0 showing the
// background colour) and the mouse cursor, a white arrow with a black rim whose tip is the
// cursor position, drawn over it. Pixels are 0xAARRGGBB, row by row, ScreenWidth x ScreenHeight.
#include <cstdint>
#include <span>

#include "platform/dos/display.h"

void RenderFrameRgb(const Frame& frame, std::span<uint32_t> pixels);

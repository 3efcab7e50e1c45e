#pragma once
// The engine's pens and fonts as canvas values. The engine's pens carry no pen mode: they draw
// in copy mode.
#include "engine/font_value.h"
#include "engine/pen_value.h"
#include "platform/win/canvas_types.h"

CanvasPen ToCanvasPen(const PenValue& pen);
CanvasFont ToCanvasFont(const FontValue& font);

#pragma once
// The pictures of the tool palette's six buttons, drawn by the program: a magnifier with a plus
// (zoom in) and with a minus (zoom out), a winding road between two flags (the route), a target
// (the centre), a set of sliders (the settings) and an open door with an arrow (leaving).
#include <QPixmap>

enum class ToolGlyph { ZoomIn, ZoomOut, Route, Centre, Settings, Exit };

// Every picture is this many pixels square.
inline constexpr int ToolGlyphSize = 32;

// A picture on a transparent ground, size pixels square (drawn in a 32-unit square scaled to it).
QPixmap DrawToolGlyph(ToolGlyph glyph, int size = ToolGlyphSize);

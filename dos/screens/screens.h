#pragma once
// The two screen layouts of ZOMADOS: the map screen and the place-entry screen. Both clear the
// whole screen to BackgroundColour, draw the maker's logo at the top right, a frame around the
// screen and one around the map viewport (x1, y1)-(x2, y2), and then their key bar.
#include <cstdint>
#include <string_view>

#include "dos/screens/colour_tables.h"

inline constexpr std::string_view LogoText = "QOX";
inline constexpr std::string_view ProgramLabel = "Zoma4.0";
inline constexpr uint8_t LogoColour = 14, LabelColour = 14, FrameColour = 15;

// The logo at (MaxX - 30, 2) and the label at (MaxX - 56, MaxY - 8), in colour 14 and the
// default font, with the viewport as it is (the callers set the whole screen); the colour is
// left at 14.
void DrawLogo();
void DrawProgramLabel();

void DrawMapScreen(const UiColourTable& colours, uint8_t language, int x1, int y1, int x2, int y2);
void DrawEntryScreen(const UiColourTable& colours, uint8_t language, int x1, int y1, int x2, int y2);

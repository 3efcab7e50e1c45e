#pragma once
// The letters to the user that the introduction pages show: what ZOMA does and how to start,
// 30 to 40 lines each, indented with blanks, code page 1250.
#include <span>
#include <string_view>

// The lines of text set 0 Romanian, 1 Hungarian, 2 German, 3 Slovak; none for any other value.
std::span<const std::string_view> IntroLetter(int textSet);

#pragma once
// The texts of the user-interface languages as constant data, by text set: 0 Romanian,
// 1 Hungarian, 2 German, 3 Slovak (TextSetOfUiLanguage maps a UiLanguage to its set).
#include <span>
#include <string_view>

#include "engine/lang_texts.h"
#include "engine/lang_window_texts.h"

inline constexpr int TextSetCount = 4;

// Callers pass a text set 0..3 and a region 1..6; anything else is a caller's bug.
const LangTexts& GlobalTextTable(int textSet);
std::span<const WindowText> WindowTextTable(int textSet);
std::span<const WindowText> BuiltInWindowTextTable();
std::string_view RegionNameTable(int textSet, int region);

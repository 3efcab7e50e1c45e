#pragma once
// The window code keeps its own texts in UTF-8, one per interface language in the order of the
// text sets: 0 Romanian, 1 Hungarian, 2 German, 3 Slovak. A widget takes a text through
// QString::fromUtf8; a message box, the engine or a file takes it in code page 1250 through
// Utf8ToCp1250.
#include <array>
#include <cstddef>

using LanguageTable = std::array<const char*, 4>;

// The text of UI language 0..3; Hungarian for 4 and any other value.
constexpr const char* TextFor(const LanguageTable& texts, int uiLanguage) {
  return texts[uiLanguage >= 0 && uiLanguage < 4 ? static_cast<size_t>(uiLanguage) : 1];
}

/*
 * Wraps the constant window-text tables in sets built on first use and kept until the program
 * ends, so callers may hold on to the references, and finds a control's text by linear search.
 */
#include "engine/lang_window_texts.h"

#include <optional>

#include "engine/lang_text_tables.h"
#include "engine/lang_texts.h"

const WindowText* WindowTexts::Find(std::string_view control, TextProperty property) const {
  // Should a control and property occur twice, the first entry wins.
  for (const WindowText& item : Items)
    if (item.Control == control && item.Property == property) return &item;
  return nullptr;
}

const WindowTexts& WindowTextsFor(int uiLanguage) {
  static const std::array<WindowTexts, TextSetCount> sets = {{
      {WindowTextTable(0)},
      {WindowTextTable(1)},
      {WindowTextTable(2)},
      {WindowTextTable(3)},
  }};
  static const WindowTexts none{};
  const std::optional<int> textSet = TextSetOfUiLanguage(uiLanguage);
  return textSet ? sets[static_cast<size_t>(*textSet)] : none;
}

const WindowTexts& BuiltInWindowTexts() {
  static const WindowTexts builtIn{BuiltInWindowTextTable()};
  return builtIn;
}

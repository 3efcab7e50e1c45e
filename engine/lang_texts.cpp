/*
 * Switches the user-interface language by copying one constant text table over a single shared
 * set, which later lookups read. Order matters: the name languages' names come from that shared
 * set, so it is refilled before the regions are renamed, and the windows come last. A language
 * number outside 0..4 maps to no text set and leaves the shared texts and region names as they
 * were.
 */
#include "engine/lang_texts.h"

#include <utility>

#include "engine/lang_text_tables.h"
#include "engine/lang_window_texts.h"
#include "engine/t_orszag.h"

namespace {

// TNyelv::Name holds at most 100 characters.
constexpr size_t NameLanguageNameLength = 100;

// Position of a name language in LanguageNames.
std::optional<size_t> LanguageNameIndex(char languageLetter) {
  switch (languageLetter) {
    case 'R': return 0;
    case 'H': return 1;
    case 'G': return 2;
    case 'S': return 3;
    default: return std::nullopt;
  }
}

std::string NameFrom(const LangTexts& texts, char languageLetter) {
  const std::optional<size_t> index = LanguageNameIndex(languageLetter);
  if (!index) return {};
  // One byte is one character in code page 1250, so the cut cannot split a letter.
  return texts.LanguageNames[*index].substr(0, NameLanguageNameLength);
}

}  // namespace

LangTexts& Texts() {
  static LangTexts texts;
  return texts;
}

std::optional<int> TextSetOfUiLanguage(int uiLanguage) {
  switch (uiLanguage) {
    case 0: return 0;
    case 1:
    case 4: return 1;
    case 2: return 2;
    case 3: return 3;
    default: return std::nullopt;
  }
}

void ApplyLanguageTexts(int uiLanguage) {
  if (const std::optional<int> textSet = TextSetOfUiLanguage(uiLanguage)) Texts() = GlobalTextTable(*textSet);
}

std::optional<std::string> RegionDisplayName(int uiLanguage, int region) {
  const std::optional<int> textSet = TextSetOfUiLanguage(uiLanguage);
  if (!textSet || region < 1 || region > 6) return std::nullopt;
  return std::string(RegionNameTable(*textSet, region));
}

std::string NameLanguageDisplayName(char languageLetter) { return NameFrom(Texts(), languageLetter); }

std::string NameLanguageDisplayName(int uiLanguage, char languageLetter) {
  const std::optional<int> textSet = TextSetOfUiLanguage(uiLanguage);
  // Reads the constant table directly, so asking for another language's name does not change the
  // shared texts.
  return NameFrom(textSet ? GlobalTextTable(*textSet) : Texts(), languageLetter);
}

void ApplyRegionTexts(int uiLanguage, std::span<TOrszag> regions) {
  for (size_t i = 0; i < regions.size(); ++i) {
    TOrszag& region = regions[i];
    if (std::optional<std::string> name = RegionDisplayName(uiLanguage, static_cast<int>(i) + 1))
      region.Name = std::move(*name);
    // Runs even when the region kept its name: for language 9 these names are rebuilt from the
    // texts already in force.
    for (TNyelv& language : region.Languages) language.Name = NameLanguageDisplayName(language.LanguageLetter);
  }
}

void ApplyLanguage(int uiLanguage, std::span<TOrszag> regions, WindowTextSink& windows) {
  ApplyLanguageTexts(uiLanguage);
  ApplyRegionTexts(uiLanguage, regions);
  windows.ApplyWindowTexts(WindowTextsFor(uiLanguage));
}

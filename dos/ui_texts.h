#pragma once
// Texts of ZOMADOS' dialogs and notes, in the DataCharset, one entry per user-interface language
// 1 Romanian, 2 Hungarian, 3 German, 4 Slovak (entry 0 unused, as the program numbers them).
#include <array>
#include <cstdint>
#include <string_view>

#include "dos/core/data_tables.h"

template <class T>
using ByUiLanguage = std::array<T, DosUiLanguageCount + 1>;

// The table entry of a language; a value outside 1..4 reads as Hungarian, never beyond a table.
constexpr size_t UiLanguageIndex(uint8_t language) {
  return language >= 1 && language <= DosUiLanguageCount ? language : DefaultUiLanguage;
}

// Names of regions 1..6 (entry 0 unused), up to 20 characters.
using RegionNames = std::array<std::string_view, DosRegionCount + 1>;
extern const ByUiLanguage<RegionNames> RegionNameTable;

// Names of the four interface languages 1..4 in each language, up to 20 characters.
using LanguageNames = std::array<std::string_view, DosUiLanguageCount + 1>;
extern const ByUiLanguage<LanguageNames> LanguageNameTable;

// The note that a chosen place is not on the map in use, two lines.
extern const ByUiLanguage<std::array<std::string_view, 2>> NotOnMapLines;

// The note that the places are joined only by chains of more than 5 border crossings, more than
// a route holds, two lines of at most 26 characters.
extern const ByUiLanguage<std::array<std::string_view, 2>> TooManyCrossingsLines;

// Shown while a route is computed or the help window saves the screen.
extern const ByUiLanguage<std::string_view> WaitNote;

// The introduction's language key, the same in every language.
inline constexpr std::string_view IntroLanguageKeys = "F3-Limba  F3-Nyelv  F3-Sprache  F3-Jazyk";

// ZOMADOS' own texts (those the program adds to its screens) carry the letters of their
// language, as the program's other texts do.
#include "dos/ui_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/datafiles/data_charset_unicode.h"

namespace {

std::u32string Letters(std::string_view dataCharset) {
  std::u32string out;
  for (char c : dataCharset) out += DataCharsetToUnicode(static_cast<uint8_t>(c));
  return out;
}

TEST(UiTexts, TheNoteOfTooManyCrossingsIsWrittenWithItsLanguagesLetters) {
  const std::u32string expected[] = {U"", U"Prea multe puncte de trecere a frontierei",
                                     U"Az átkelések száma nagyobb, mint 5", U"Mehr als 5 Grenzstellen auf dem Weg",
                                     U"Viac ako 5 hraničných priechodov na ceste"};
  for (uint8_t language = 1; language <= DosUiLanguageCount; ++language) {
    SCOPED_TRACE(int{language});
    const auto& lines = TooManyCrossingsLines[language];
    EXPECT_LE(lines[0].size(), 26u);
    EXPECT_LE(lines[1].size(), 26u);
    EXPECT_EQ(Letters(lines[0]) + Letters(lines[1]), expected[language]);
  }
}

}  // namespace

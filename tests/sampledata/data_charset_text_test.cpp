// UTF-8 gazetteer names to DataCharset bytes, and the letters transliterated on the way.
#include "tools/sampledata/data_charset_text.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ce_text.h"
#include "engine/datafiles/cp1250_unicode.h"

namespace {

TEST(DataCharsetText, LettersGoToTheirDataCharsetPlaces) {
  struct Case {
    const char* utf8;
    const char* data;
  } cases[] = {
      {"Cluj-Napoca", "Cluj-Napoca"},
      {"Érd", "\x90rd"},  // of 80 and 90, both É, the code page 437 place
      {"Győr", "Gy\x93r"},
      {"Košice", "Ko\xC9ice"},
      {"Târgu Mureș", "T\x83rgu Mure\x91"},  // comma-below ș is the cedilla ş of the data
      {"Târgu Mureş", "T\x83rgu Mure\x91"},
      {"Piatra Neamț", "Piatra Neam\xA4"},
      {"Fiľakovo", "Filakovo"},  // ľ has no place in the DataCharset
      {"Ľubotín", "Lubot\xA1n"},
      {"Łódź",
       "L\xA2"
       "dz"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToDataCharset(c.utf8), c.data) << c.utf8;
}

TEST(DataCharsetText, EveryLetterOfTheAlphabetsComesBackThroughTheEngine) {
  const std::string letters = "ÁÂĂÄČĎÉÍÎŇÓÔÖŐŘŔŞŠŢŤÚÜŰÝŽáâăäčďéíîňóôöőřŕşšţťúüűýžß";
  for (size_t i = 0; i < letters.size();) {
    const size_t n = (static_cast<uint8_t>(letters[i]) >= 0xC0) ? 2 : 1;
    const std::string letter = letters.substr(i, n);
    i += n;
    EXPECT_EQ(DosToWinText(Utf8ToDataCharset(letter)), Utf8ToCp1250(letter)) << letter;
  }
}

TEST(DataCharsetText, WhatCannotBeStoredIsAnError) {
  EXPECT_THROW(Utf8ToDataCharset("Москва"), std::invalid_argument);
  EXPECT_THROW(Utf8ToDataCharset("bad \xC3"), std::invalid_argument);
  EXPECT_THROW(Utf8ToDataCharset("\x80"), std::invalid_argument);
}

}  // namespace

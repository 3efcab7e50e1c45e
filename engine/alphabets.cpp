/*
 * Hands out the collation alphabet for a language letter and fixes each alphabet's length at
 * compile time, so a lost or doubled letter stops the build.
 */
#include "engine/alphabets.h"

static_assert(RomanianAlphabet.size() == 43);
static_assert(HungarianAlphabet.size() == 47);
static_assert(GermanAlphabet.size() == 42);
static_assert(SlovakAlphabet.size() == 55);
static_assert(MasterAlphabet.size() == 67);

std::string_view AlphabetOfLanguage(char languageLetter) {
  switch (languageLetter) {
    case 'R': return RomanianAlphabet;
    case 'H': return HungarianAlphabet;
    case 'G': return GermanAlphabet;
    case 'S': return SlovakAlphabet;
    default: return {};
  }
}

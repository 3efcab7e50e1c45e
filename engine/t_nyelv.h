#pragma once
// One name language of a region: its letter, collation alphabet, index and letter-start files,
// and the letter-start table read at set-up.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/datafiles/letter_start_word.h"

class TNyelv {
 public:
  std::string Name;      // display name in the current user-interface language
  std::string Alphabet;  // CollationAlphabet, code page 1250; a letter's rank is its position from 1
  std::string BetFileName;
  std::string IdxFileName;
  char LanguageLetter = 0;
  // Position p (1..100) of the alphabet is LetterStart[p - 1]: the first index record of names
  // beginning with that letter, 65535 for none. Positions the file does not cover stay 0.
  std::array<uint16_t, MaxAlphabetLetters> LetterStart{};

  // Stores the values (file names cut to 12, the alphabet to 100) and loads the letter starts.
  void Init(std::string_view alphabet, std::string_view betFileName, std::string_view idxFileName, char languageLetter);
  // Reads up to 100 words of ProgramDir + BetFileName; throws DataError when it cannot be read.
  void LoadLetterIndex();
};

#pragma once
// Collation alphabets in code page 1250: a character's rank is its position from 1; every one
// begins with the blank, the hyphen, '>' and the ten digits.
#include <string_view>

inline constexpr std::string_view RomanianAlphabet =
    " ->0123456789A\xC3\xC2"
    "BCDEFGHI\xCE"
    "JKLMNOPRS\xAA"
    "T\xDE"
    "UVWXYZ";
inline constexpr std::string_view HungarianAlphabet =
    " ->0123456789A\xC1"
    "BCDE\xC9"
    "FGHI\xCD"
    "JKLMNO\xD3\xD6\xD5"
    "PRSTU\xDA\xDC\xDB"
    "VWXYZ";
inline constexpr std::string_view GermanAlphabet =
    " ->0123456789A\xC4"
    "BCDEFGHIJKLMNO\xD6"
    "PRS\xDF"
    "TU\xDC"
    "VWXYZ";
inline constexpr std::string_view SlovakAlphabet =
    " ->0123456789A\xC1\xC4"
    "BC\xC8"
    "D\xCF"
    "E\xC9"
    "FGHI\xCD"
    "JKLMN\xD2"
    "O\xD3\xD4\xD6"
    "PR\xD8\xC0"
    "S\x8A"
    "T\x8D"
    "U\xDA"
    "VWXY\xDD"
    "Z\x8E";
// The order of "mind.idx" and the positions of "mind.bet": all four languages, with Q, the
// apostrophe and the full stop.
inline constexpr std::string_view MasterAlphabet =
    " ->0123456789A\xC1\xC3\xC2\xC4"
    "BC\xC8"
    "D\xCF"
    "E\xC9"
    "FGHI\xCD\xCE"
    "JKLMN\xD2"
    "O\xD3\xD6\xD5\xD4"
    "PQR\xD8\xC0"
    "S\xAA\x8A\xDF"
    "T\xDE\x8D"
    "U\xDA\xDC\xDB"
    "VWXY\xDD"
    "Z\x8E"
    "'.";

// The alphabet of a name language by its letter ('R', 'H', 'G', 'S'); empty for another letter.
std::string_view AlphabetOfLanguage(char languageLetter);

// The 1-based position of ch in alphabet (its first occurrence); 0 when absent.
inline size_t AlphabetPosition(std::string_view alphabet, char ch) {
  const size_t i = alphabet.find(ch);
  return i == std::string_view::npos ? 0 : i + 1;
}

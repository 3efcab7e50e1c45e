/*
 * Converts, recases and compares text byte by byte. Short pair lists are expanded once into five
 * shared 256-entry tables, and each character function is one lookup in them; the string versions
 * apply it to a copy, so the length stays the same. Case and the collation alphabets work on code
 * page 1250, so DataCharset text must pass DosToWinText first.
 */
#include "engine/ce_text.h"

#include <array>
#include <cstdint>
#include <utility>

namespace {

// DataCharset byte -> code page 1250 byte for the 52 national letters.
constexpr std::pair<uint8_t, uint8_t> DataToCp1250[] = {
    {0x80, 0xC9}, {0x81, 0xFC}, {0x82, 0xE9}, {0x83, 0xE2}, {0x84, 0xE4}, {0x85, 0xE3}, {0x86, 0xC3}, {0x8B, 0xCE},
    {0x8C, 0xEE}, {0x8D, 0xCD}, {0x8E, 0xC4}, {0x8F, 0xC1}, {0x90, 0xC9}, {0x91, 0xBA}, {0x92, 0xAA}, {0x93, 0xF5},
    {0x94, 0xF6}, {0x95, 0xD3}, {0x96, 0xFB}, {0x97, 0xDA}, {0x98, 0xDB}, {0x99, 0xD6}, {0x9A, 0xDC}, {0xA0, 0xE1},
    {0xA1, 0xED}, {0xA2, 0xF3}, {0xA3, 0xFA}, {0xA4, 0xFE}, {0xA5, 0xDE}, {0xA6, 0xC2}, {0xA7, 0xD5}, {0xB5, 0xE8},
    {0xB6, 0xC8}, {0xB7, 0xEF}, {0xB8, 0xCF}, {0xBD, 0xF2}, {0xBE, 0xD2}, {0xBF, 0xF4}, {0xC0, 0xD4}, {0xC5, 0xF8},
    {0xC6, 0xD8}, {0xC7, 0xE0}, {0xC8, 0xC0}, {0xC9, 0x9A}, {0xCA, 0x8A}, {0xCB, 0x9D}, {0xCC, 0x8D}, {0xCF, 0xFD},
    {0xD0, 0xDD}, {0xD1, 0x9E}, {0xD2, 0x8E}, {0xE1, 0xDF},
};
// The 52 bytes stand for 51 letters, since 0x80 and 0x90 both give 0xC9. A round trip therefore
// turns 0x80 into 0x90; the other listed bytes come back unchanged.
static_assert(std::size(DataToCp1250) == 52);

// Central European letter pairs of code page 1250: lower, upper.
constexpr std::pair<uint8_t, uint8_t> CasePairs[] = {
    {0x9A, 0x8A}, {0x9D, 0x8D}, {0x9E, 0x8E}, {0xBA, 0xAA}, {0xE0, 0xC0}, {0xE1, 0xC1}, {0xE2, 0xC2},
    {0xE3, 0xC3}, {0xE4, 0xC4}, {0xE8, 0xC8}, {0xE9, 0xC9}, {0xED, 0xCD}, {0xEE, 0xCE}, {0xEF, 0xCF},
    {0xF2, 0xD2}, {0xF3, 0xD3}, {0xF4, 0xD4}, {0xF5, 0xD5}, {0xF6, 0xD6}, {0xF8, 0xD8}, {0xFA, 0xDA},
    {0xFB, 0xDB}, {0xFC, 0xDC}, {0xFD, 0xDD}, {0xFE, 0xDE},
};

// Code page 1250 letters that the DataCharset has no place for -> the base letter the data writes.
constexpr std::pair<uint8_t, char> BaseLetters[] = {
    {0x8C, 'S'}, {0x8F, 'Z'}, {0x9C, 's'}, {0x9F, 'z'}, {0xA3, 'L'}, {0xA5, 'A'}, {0xAF, 'Z'}, {0xB3, 'l'},
    {0xB9, 'a'}, {0xBC, 'L'}, {0xBE, 'l'}, {0xBF, 'z'}, {0xC5, 'L'}, {0xC6, 'C'}, {0xC7, 'C'}, {0xCA, 'E'},
    {0xCB, 'E'}, {0xCC, 'E'}, {0xD0, 'D'}, {0xD1, 'N'}, {0xD9, 'U'}, {0xE5, 'l'}, {0xE6, 'c'}, {0xE7, 'c'},
    {0xEA, 'e'}, {0xEB, 'e'}, {0xEC, 'e'}, {0xF0, 'd'}, {0xF1, 'n'}, {0xF9, 'u'},
};

struct Tables {
  std::array<uint8_t, 256> toWin{}, toDos{}, toData{}, upper{}, lower{};
  Tables() {
    for (int c = 0; c < 256; ++c) toWin[c] = toData[c] = upper[c] = lower[c] = static_cast<uint8_t>(c);
    // The upper half starts as '?', and the loops below overwrite the characters that have a place
    // or a base letter.
    for (int c = 0; c < 256; ++c) toDos[c] = c < 0x80 ? static_cast<uint8_t>(c) : '?';
    // In table order, so É goes back to 0x90 (its code page 437 place), listed after 0x80.
    for (auto [data, win] : DataToCp1250) {
      toWin[data] = win;
      toDos[win] = data;
    }
    for (auto [letter, base] : BaseLetters) {
      toData[letter] = static_cast<uint8_t>(base);
      toDos[letter] = static_cast<uint8_t>(base);
    }
    for (int c = 'a'; c <= 'z'; ++c) upper[c] = static_cast<uint8_t>(c - 'a' + 'A');
    for (int c = 'A'; c <= 'Z'; ++c) lower[c] = static_cast<uint8_t>(c - 'A' + 'a');
    for (auto [lo, up] : CasePairs) {
      upper[lo] = up;
      lower[up] = lo;
    }
  }
};

// The tables are built on the first call, so they are ready even for a caller that runs during
// static initialisation.
const Tables& Table() {
  static const Tables tables;
  return tables;
}

// Where char is signed, 0xE9 would index as -23 without this cast.
uint8_t Byte(char c) { return static_cast<uint8_t>(c); }

}  // namespace

char DosToWinChar(char c) { return static_cast<char>(Table().toWin[Byte(c)]); }

// Convert a text only once: 0xA0 becomes 0xE1, and a second pass would turn that into 0xDF.
std::string DosToWinText(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = DosToWinChar(c);
  return out;
}

char ToDataLetter(char c) { return static_cast<char>(Table().toData[Byte(c)]); }

std::string ToDataLetters(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToDataLetter(c);
  return out;
}

char WinToDosChar(char c) { return static_cast<char>(Table().toDos[Byte(c)]); }

std::string WinToDosText(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = WinToDosChar(c);
  return out;
}

std::string DecodeNameRecord(const NameRecord& record) { return DosToWinText(record.PlainName()); }

std::string TrimTrailingSpaces(std::string_view text) {
  size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;
  return std::string(text.substr(0, n));
}

bool SortsAtOrAfter(std::string_view s1, std::string_view s2, std::string_view alphabet) {
  std::array<uint8_t, 256> rank{};
  // Running from the back lets the first occurrence of a repeated character win. Ranks are bytes,
  // so an alphabet may hold at most 255 characters.
  for (size_t i = alphabet.size(); i-- > 0;) rank[Byte(alphabet[i])] = static_cast<uint8_t>(i + 1);
  const size_t n = std::min(s1.size(), s2.size());
  for (size_t i = 0; i < n; ++i) {
    const uint8_t r1 = rank[Byte(s1[i])], r2 = rank[Byte(s2[i])];
    // The first differing rank decides. Characters absent from the alphabet tie with each other at
    // 0 and sort before the blank, as Q does in HungarianAlphabet. Lower-case letters are absent
    // from those alphabets too, so they need UpperCaseCE first.
    if (r1 != r2) return r1 > r2;
  }
  // With the common part equal, length decides: "AB" against "ABC" gives false, the reverse true.
  return s1.size() >= s2.size();
}

char UpCaseCE(char ch) { return static_cast<char>(Table().upper[Byte(ch)]); }
char LowCaseCE(char ch) { return static_cast<char>(Table().lower[Byte(ch)]); }

// A letter without a case pair stays as it is, such as 0xDF or 0xB3.
std::string UpperCaseCE(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpCaseCE(c);
  return out;
}

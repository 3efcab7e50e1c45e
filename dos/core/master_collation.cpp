/*
 * Ranks, compares and converts characters by their position in the master alphabet's two parallel
 * strings. AlphabetPosition is the shared lookup, and its 0 for an absent character is what the
 * other functions test before they use a position.
 */
#include "dos/core/master_collation.h"

size_t AlphabetPosition(std::string_view letters, uint8_t ch) {
  const size_t at = letters.find(static_cast<char>(ch));
  return at == std::string_view::npos ? 0 : at + 1;
}

namespace {

size_t RankOf(const AlphabetRecord& alphabet, uint8_t ch) {
  const size_t p = AlphabetPosition(alphabet.Lower, ch);
  return p != 0 ? p : AlphabetPosition(alphabet.Upper, ch);
}

}  // namespace

bool CompareChar(const AlphabetRecord& alphabet, uint8_t a, uint8_t b, int& r) {
  const size_t pa = RankOf(alphabet, a), pb = RankOf(alphabet, b);
  if (pa == 0 || pb == 0) return false;
  r = pa < pb ? -1 : pa > pb ? 1 : 0;
  return true;
}

int CompareNames(const AlphabetRecord& alphabet, std::string_view a, std::string_view b) {
  int r = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    // r is still 0 here, so a character outside the alphabet, which leaves it untouched, counts as
    // equal and the loop goes on.
    CompareChar(alphabet, static_cast<uint8_t>(a[i]), static_cast<uint8_t>(b[i]), r);
    if (r != 0) return r;
  }
  // With b "ab", a "abc" gives 0 and a "a" gives -1.
  return b.size() <= a.size() ? 0 : -1;
}

uint8_t UpCaseChar(const AlphabetRecord& alphabet, uint8_t ch) {
  const size_t p = AlphabetPosition(alphabet.Lower, ch);
  return p > 0 && p <= alphabet.Upper.size() ? static_cast<uint8_t>(alphabet.Upper[p - 1]) : ch;
}

uint8_t LowCaseChar(const AlphabetRecord& alphabet, uint8_t ch) {
  // Upper holds S twice, for plain and sharp s; the first match wins, so S becomes plain s.
  const size_t p = AlphabetPosition(alphabet.Upper, ch);
  return p > 0 && p <= alphabet.Lower.size() ? static_cast<uint8_t>(alphabet.Lower[p - 1]) : ch;
}

bool IsAlphabetChar(const AlphabetRecord& alphabet, uint8_t ch) {
  return AlphabetPosition(alphabet.Upper, UpCaseChar(alphabet, ch)) != 0;
}

std::string LowerCaseName(const AlphabetRecord& alphabet, std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(LowCaseChar(alphabet, static_cast<uint8_t>(c)));
  return lower;
}

std::string_view TrimTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

/*
 * Converts UTF-8 to one-byte text a code point at a time. ASCII passes through unchanged,
 * comma-below letters are swapped for their cedilla twins before the charset lookup, and the
 * transliteration table is tried only for letters that lookup refuses. A character that fails
 * every step throws, so a partly converted string is never returned.
 */
#include "tools/sampledata/data_charset_text.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/datafiles/data_charset_unicode.h"

namespace {

// The comma-below Romanian letters, which neither code page 1250 nor the DataCharset has, are
// the cedilla letters there.
constexpr std::pair<char32_t, char32_t> CommaToCedilla[] = {{U'Ș', U'Ş'}, {U'ș', U'ş'}, {U'Ț', U'Ţ'}, {U'ț', U'ţ'}};

// Letters without a DataCharset place -> the ASCII base letter.
constexpr std::pair<char32_t, char> Transliterations[] = {
    {U'ľ', 'l'}, {U'Ľ', 'L'}, {U'ĺ', 'l'}, {U'Ĺ', 'L'}, {U'ł', 'l'}, {U'Ł', 'L'}, {U'ů', 'u'}, {U'Ů', 'U'}, {U'ě', 'e'},
    {U'Ě', 'E'}, {U'ń', 'n'}, {U'Ń', 'N'}, {U'ś', 's'}, {U'Ś', 'S'}, {U'ć', 'c'}, {U'Ć', 'C'}, {U'ę', 'e'}, {U'Ę', 'E'},
    {U'ą', 'a'}, {U'Ą', 'A'}, {U'ź', 'z'}, {U'ż', 'z'}, {U'Ź', 'Z'}, {U'Ż', 'Z'}, {U'à', 'a'}, {U'ã', 'a'}, {U'å', 'a'},
    {U'À', 'A'}, {U'ç', 'c'}, {U'Ç', 'C'}, {U'è', 'e'}, {U'ê', 'e'}, {U'ë', 'e'}, {U'È', 'E'}, {U'ì', 'i'}, {U'ï', 'i'},
    {U'ñ', 'n'}, {U'ò', 'o'}, {U'õ', 'o'}, {U'ù', 'u'}, {U'û', 'u'}, {U'ÿ', 'y'},
};

// Moves i past the whole character, which is what advances the caller's loop; i must be below
// text.size() on entry.
char32_t DecodeNext(std::string_view text, size_t& i) {
  const auto lead = static_cast<uint8_t>(text[i++]);
  if (lead < 0x80) return lead;
  // A lead byte of 80..BF hex is a continuation byte out of place and gives -1. The length test
  // comes before the loop, so a character cut off at the end of the text throws instead of being
  // read past it.
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || i + extra > text.size()) throw std::invalid_argument("malformed UTF-8: " + std::string(text));
  // The mask keeps the payload bits of the lead: 1F hex for one extra byte, 0F for two, 07 for
  // three. C5 99 hex gives 5, then 5 × 64 + 25 = 345, which is ř.
  char32_t c = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    const auto next = static_cast<uint8_t>(text[i++]);
    if ((next & 0xC0) != 0x80) throw std::invalid_argument("malformed UTF-8: " + std::string(text));
    c = (c << 6) | (next & 0x3F);
  }
  return c;
}

}  // namespace

std::string Utf8ToDataCharset(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const char32_t c = DecodeNext(utf8, i);
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    char32_t letter = c;
    for (auto [comma, cedilla] : CommaToCedilla)
      if (comma == c) letter = cedilla;
    if (auto data = UnicodeToDataCharset(letter)) {
      out += static_cast<char>(*data);
      continue;
    }
    bool done = false;
    for (auto [from, base] : Transliterations)
      if (!done && from == c) {
        out += base;
        done = true;
      }
    if (!done) throw std::invalid_argument("no DataCharset letter for a character of: " + std::string(utf8));
  }
  return out;
}

/*
 * Translates between data file bytes and Unicode letters by searching one list of pairs in either
 * direction, while ASCII passes straight through.
 */
#include "engine/datafiles/data_charset_unicode.h"

#include <iterator>
#include <utility>

namespace {

// DataCharset byte -> letter, in byte order; 90 follows 80 so that the search below gives 90.
constexpr std::pair<uint8_t, char32_t> Letters[] = {
    {0x80, U'É'}, {0x81, U'ü'}, {0x82, U'é'}, {0x83, U'â'}, {0x84, U'ä'}, {0x85, U'ă'}, {0x86, U'Ă'}, {0x8B, U'Î'},
    {0x8C, U'î'}, {0x8D, U'Í'}, {0x8E, U'Ä'}, {0x8F, U'Á'}, {0x90, U'É'}, {0x91, U'ş'}, {0x92, U'Ş'}, {0x93, U'ő'},
    {0x94, U'ö'}, {0x95, U'Ó'}, {0x96, U'ű'}, {0x97, U'Ú'}, {0x98, U'Ű'}, {0x99, U'Ö'}, {0x9A, U'Ü'}, {0xA0, U'á'},
    {0xA1, U'í'}, {0xA2, U'ó'}, {0xA3, U'ú'}, {0xA4, U'ţ'}, {0xA5, U'Ţ'}, {0xA6, U'Â'}, {0xA7, U'Ő'}, {0xB5, U'č'},
    {0xB6, U'Č'}, {0xB7, U'ď'}, {0xB8, U'Ď'}, {0xBD, U'ň'}, {0xBE, U'Ň'}, {0xBF, U'ô'}, {0xC0, U'Ô'}, {0xC5, U'ř'},
    {0xC6, U'Ř'}, {0xC7, U'ŕ'}, {0xC8, U'Ŕ'}, {0xC9, U'š'}, {0xCA, U'Š'}, {0xCB, U'ť'}, {0xCC, U'Ť'}, {0xCF, U'ý'},
    {0xD0, U'Ý'}, {0xD1, U'ž'}, {0xD2, U'Ž'}, {0xE1, U'ß'},
};
// The same 52 bytes are listed in DataToCp1250 in engine/ce_text.cpp; a letter changed in one list
// has to change in the other, or the two conversions disagree.
static_assert(std::size(Letters) == 52);

}  // namespace

char32_t DataCharsetToUnicode(uint8_t byte) {
  if (byte < 0x80) return byte;
  for (auto [b, letter] : Letters)
    if (b == byte) return letter;
  return 0;
}

std::optional<uint8_t> UnicodeToDataCharset(char32_t letter) {
  if (letter < 0x80) return static_cast<uint8_t>(letter);
  // Stays empty when no pair matches, which keeps an unknown letter apart from U+0000, whose byte
  // is 0.
  std::optional<uint8_t> found;
  for (auto [b, l] : Letters)
    if (l == letter) found = b;  // the last match: 90 for É
  return found;
}

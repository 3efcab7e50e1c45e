#pragma once
// Sorting of name indexes and their letter-start tables. A name sorts by its upper-case code page
// 1250 form, letter by letter in the order of an alphabet (the rule of SortsAtOrAfter: a
// character's rank is its first position, absent characters rank 0, a proper prefix first).
// Names that rank equal are ordered by their bytes and then by the caller's tag, so the order
// never depends on the sort algorithm.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/datafiles/letter_start_word.h"

struct IndexEntry {
  std::string Name;  // DataCharset, as stored
  uint32_t Tag = 0;  // the caller's: a settlement, or region slot and record
};

// The upper-case code page 1250 form a name is compared by.
std::string CollationKey(std::string_view dataCharsetName);

void SortByAlphabet(std::vector<IndexEntry>& entries, std::string_view alphabet);

// One word per letter of the alphabet: the first entry whose key begins with that letter, 65535
// when none does. entries must be sorted in that alphabet.
std::vector<LetterStartWord> LetterStarts(const std::vector<IndexEntry>& entries, std::string_view alphabet);

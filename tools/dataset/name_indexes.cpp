/*
 * Orders names by the rank of their letters in a given alphabet and finds where each letter
 * begins. Both functions compare through CollationKey, so a letter table fits only entries sorted
 * with the same alphabet.
 */
#include "tools/dataset/name_indexes.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/ce_text.h"

namespace {

std::basic_string<uint8_t> Ranks(std::string_view key, const std::array<uint8_t, 256>& rank) {
  std::basic_string<uint8_t> out;
  for (char c : key) out += rank[static_cast<uint8_t>(c)];
  return out;
}

}  // namespace

std::string CollationKey(std::string_view dataCharsetName) { return UpperCaseCE(DosToWinText(dataCharsetName)); }

void SortByAlphabet(std::vector<IndexEntry>& entries, std::string_view alphabet) {
  std::array<uint8_t, 256> rank{};
  // Runs backwards so that a repeated letter ends with its first position: in ABA, A gets 3 and
  // then 1. Absent characters keep 0.
  for (size_t i = alphabet.size(); i-- > 0;) rank[static_cast<uint8_t>(alphabet[i])] = static_cast<uint8_t>(i + 1);
  struct Keyed {
    std::basic_string<uint8_t> Ranks;
    std::string Key;
    IndexEntry Entry;
  };
  std::vector<Keyed> keyed;
  for (auto& e : entries) {
    std::string key = CollationKey(e.Name);
    // The ranks must be computed before the key is moved; a braced list is evaluated from left to
    // right.
    keyed.push_back({Ranks(key, rank), std::move(key), std::move(e)});
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.Ranks != b.Ranks) return a.Ranks < b.Ranks;
    if (a.Key != b.Key) return a.Key < b.Key;
    if (a.Entry.Name != b.Entry.Name) return a.Entry.Name < b.Entry.Name;
    return a.Entry.Tag < b.Entry.Tag;
  });
  for (size_t i = 0; i < keyed.size(); ++i) entries[i] = std::move(keyed[i].Entry);
}

std::vector<LetterStartWord> LetterStarts(const std::vector<IndexEntry>& entries, std::string_view alphabet) {
  std::vector<LetterStartWord> words(alphabet.size());
  // Going from the last entry to the first leaves the lowest index in each word.
  for (size_t i = entries.size(); i-- > 0;) {
    const std::string key = CollationKey(entries[i].Name);
    if (key.empty()) continue;
    for (size_t p = 0; p < alphabet.size(); ++p)
      if (alphabet[p] == key[0]) {
        words[p].FirstRecord = static_cast<uint16_t>(i);
        break;
      }
  }
  return words;
}

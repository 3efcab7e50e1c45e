// Place names of the written set: every stored name decodes to the gazetteer's name, scrambling
// round-trips, each name index is sorted in its language's alphabet with a letter-start table
// that points at the first name of each letter, and "mind.idx" / "mind.bet" do the same over all
// regions in the master alphabet.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/alphabets.h"
#include "engine/ce_text.h"
#include "tests/sampledata/written_set.h"
#include "tools/sampledata/data_charset_text.h"
#include "tools/sampledata/gazetteer.h"

namespace {

std::string Key(const NameRecord& r) { return UpperCaseCE(TrimTrailingSpaces(DecodeNameRecord(r))); }

// Checks that keys are sorted in the alphabet and that starts is the letter-start table of them.
void ExpectSortedWithStarts(const std::vector<std::string>& keys, const std::vector<LetterStartWord>& starts,
                            std::string_view alphabet) {
  for (size_t i = 1; i < keys.size(); ++i)
    ASSERT_TRUE(SortsAtOrAfter(keys[i], keys[i - 1], alphabet))
        << "record " << i << " '" << keys[i] << "' before '" << keys[i - 1] << "'";
  ASSERT_EQ(starts.size(), alphabet.size()) << "one word per letter";
  for (size_t p = 0; p < alphabet.size(); ++p) {
    size_t first = keys.size();
    for (size_t i = 0; i < keys.size() && first == keys.size(); ++i)
      if (!keys[i].empty() && keys[i][0] == alphabet[p]) first = i;
    const uint16_t expected = first == keys.size() ? NoneWord : static_cast<uint16_t>(first);
    EXPECT_EQ(starts[p].FirstRecord, expected) << "letter position " << p + 1;
  }
}

TEST(SampleSetNames, ScramblingRoundTrips) {
  for (const WrittenRegion& r : WrittenSet().Regions)
    for (const auto& index : r.NameIndexes)
      for (const NameRecord& n : index) {
        const std::string plain = n.PlainName();
        ASSERT_FALSE(plain.empty());
        EXPECT_EQ(NameRecord::Make(plain, n.Settlement()), n) << plain;
        EXPECT_EQ(TrimTrailingSpaces(DecodeNameRecord(n)), DosToWinText(plain));
      }
}

// Every settlement of the gazetteer that made it into the set carries its gazetteer name, and the
// other-language names are those of the extract: the chain UTF-8 -> DataCharset -> scrambled
// record -> decoded name loses nothing but the transliterated letters (and what lies beyond 25
// characters).
TEST(SampleSetNames, NamesAreTheGazetteersNames) {
  std::multiset<std::string> gazetteer;  // DataCharset names of all languages
  for (const GazetteerPlace& p : ReadGazetteerPlaces(std::filesystem::path(ZOMA_GAZETTEER_DIR) / "settlements.tsv"))
    for (const std::string* name : {&p.Name, &p.NameHu, &p.NameDe})
      if (!name->empty()) gazetteer.insert(Utf8ToDataCharset(*name).substr(0, 25));
  size_t names = 0;
  for (const WrittenRegion& r : WrittenSet().Regions)
    for (const auto& index : r.NameIndexes)
      for (const NameRecord& n : index) {
        EXPECT_TRUE(gazetteer.count(n.PlainName())) << DosToWinText(n.PlainName());
        ++names;
      }
  EXPECT_GT(names, 8000u);
}

TEST(SampleSetNames, EachNameIndexIsSortedWithItsLetterStarts) {
  for (int region = 1; region <= RegionCount; ++region) {
    const WrittenRegion& r = WrittenSet().Regions[static_cast<size_t>(region - 1)];
    const std::string_view languages = RegionSetups[static_cast<size_t>(region - 1)].Languages;
    for (size_t k = 0; k < languages.size(); ++k) {
      SCOPED_TRACE(NameIndexFileName(region, languages[k]));
      std::vector<std::string> keys;
      for (const NameRecord& n : r.NameIndexes[k]) keys.push_back(Key(n));
      ExpectSortedWithStarts(keys, r.LetterStarts[k], AlphabetOfLanguage(languages[k]));
    }
  }
}

TEST(SampleSetNames, MasterIndexHoldsEveryNameOnceInMasterOrder) {
  const WrittenDataSet& set = WrittenSet();
  std::set<std::pair<int, int>> seen;  // region slot, record
  std::vector<std::string> keys;
  for (const MasterIndexRecord& m : set.MasterIndex) {
    const int region = m.Region(), k = m.LanguagePosition();
    ASSERT_TRUE(region >= 1 && region <= RegionCount) << int(m.RegionSlot);
    const WrittenRegion& r = set.Regions[static_cast<size_t>(region - 1)];
    ASSERT_TRUE(k >= 1 && static_cast<size_t>(k) <= r.NameIndexes.size()) << int(m.RegionSlot);
    ASSERT_LT(m.NameIndex, r.NameIndexes[static_cast<size_t>(k - 1)].size());
    EXPECT_TRUE(seen.insert({m.RegionSlot, m.NameIndex}).second) << "listed twice";
    keys.push_back(Key(r.NameIndexes[static_cast<size_t>(k - 1)][m.NameIndex]));
  }
  size_t names = 0;
  for (const WrittenRegion& r : set.Regions)
    for (const auto& index : r.NameIndexes) names += index.size();
  EXPECT_EQ(set.MasterIndex.size(), names);
  ExpectSortedWithStarts(keys, set.MasterLetterStarts, MasterAlphabet);
}

}  // namespace

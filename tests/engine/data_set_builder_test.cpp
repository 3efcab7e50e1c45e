// The fixture builder writes a data set that the readers' rules accept: every name index sorted
// in its language's alphabet with a matching letter-start file, names and variants that lead
// back to the described settlements, and a master index over all of them.
#include "tools/dataset/data_set_builder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/alphabets.h"
#include "engine/ce_text.h"
#include "engine/datafiles/cp1250_unicode.h"
#include "engine/datafiles/letter_start_word.h"
#include "engine/datafiles/master_index_target.h"
#include "engine/datafiles/name_choice.h"
#include "engine/datafiles/name_record.h"
#include "engine/datafiles/record_file.h"
#include "engine/region_table.h"
#include "tests/fixtures/temp_dir.h"

namespace {

// One settlement as the tests expect to read it back. Names pairs a language letter with a UTF-8
// name; the first pair is the name expected whenever another language has none of its own.
struct Described {
  int Region;
  std::vector<std::pair<char, std::string>> Names;  // native first
};

// Order within a region matters: the n-th entry of a region is expected as settlement record n,
// counted from 0, so inserting a line moves the numbers of that region's later ones. The names
// stand unsorted on purpose of the sorting test, and entries with a single name, such as Ţaga,
// exercise the fallback.
const std::vector<Described> Settlements = {
    {1, {{'R', "Cluj-Napoca"}, {'H', "Kolozsvár"}, {'G', "Klausenburg"}}},
    {1, {{'R', "Oradea"}, {'H', "Nagyvárad"}, {'G', "Großwardein"}}},
    {1, {{'R', "Şimleu Silvaniei"}, {'H', "Szilágysomlyó"}}},
    {1, {{'R', "Ţaga"}}},
    {1, {{'R', "Arad"}}},
    {1, {{'R', "Întorsura Buzăului"}, {'H', "Bodzaforduló"}}},
    {1, {{'R', "Alba Iulia"}, {'H', "Gyulafehérvár"}, {'G', "Karlsburg"}}},
    {1, {{'R', "Sibiu"}, {'G', "Hermannstadt"}}},
    {2, {{'H', "Zalaegerszeg"}}},
    {2, {{'H', "Ács"}}},
    {2, {{'H', "Abda"}}},
    {2, {{'H', "Őriszentpéter"}}},
    {2, {{'H', "Orosháza"}}},
    {2, {{'H', "Ózd"}}},
    {2, {{'H', "Öttevény"}}},
    {2, {{'H', "Érd"}}},
    {2, {{'H', "Győr"}}},
    {6, {{'S', "Košice"}, {'H', "Kassa"}}},
    {6, {{'S', "Žilina"}, {'H', "Zsolna"}}},
    {6, {{'S', "Čadca"}, {'H', "Csaca"}}},
    {6, {{'S', "Zvolen"}, {'H', "Zólyom"}}},
    {6, {{'S', "Ždiar"}}},
    {6, {{'S', "Čierna nad Tisou"}, {'H', "Tiszacsernő"}}},
};

// The name of a stored record as the place search compares it: decoded, trimmed, upper case.
std::string SortKeyOf(const NameRecord& record) { return UpperCaseCE(TrimTrailingSpaces(DecodeNameRecord(record))); }
// Keeps the case, unlike SortKeyOf, so the result can be compared directly with the UTF-8 literals
// in this file.
std::string Utf8Of(const NameRecord& record) { return Cp1250ToUtf8(TrimTrailingSpaces(DecodeNameRecord(record))); }

// The letter-start words a sorted list of keys should have.
std::vector<uint16_t> ExpectedLetterStarts(const std::vector<std::string>& keys, std::string_view alphabet) {
  // A letter that no key begins with keeps NoneWord. Positions in the alphabet count from 1 and
  // the words from 0, hence the p - 1 below.
  std::vector<uint16_t> words(alphabet.size(), NoneWord);
  for (size_t p = 1; p <= alphabet.size(); ++p)
    for (size_t i = 0; i < keys.size(); ++i)
      if (!keys[i].empty() && AlphabetPosition(alphabet, keys[i][0]) == p) {
        // The first hit is the lowest record number, because the keys come in file order. With
        // ABDA, ÁCS, ÉRD the words of A, Á and É become 0, 1 and 2, and the letters between Á and
        // É stay NoneWord.
        words[p - 1] = static_cast<uint16_t>(i);
        break;
      }
  return words;
}

// Unwraps the records into plain numbers, so that a whole file compares with ExpectedLetterStarts
// in one EXPECT_EQ.
std::vector<uint16_t> ReadLetterStarts(const std::filesystem::path& dir, std::string_view name) {
  std::vector<uint16_t> words;
  for (const LetterStartWord& w : ReadRecordFile<LetterStartWord>(dir, name)) words.push_back(w.FirstRecord);
  return words;
}

class DataSetBuilderTest : public ::testing::Test {
 protected:
  // Runs anew for each test, so each gets a freshly written data set. Region is called once per
  // settlement and has to hand back the same builder for the same number, or the eight settlements
  // of region 1 would not gather in one file. They all share the position 500, 600, so only record
  // numbers tell them apart.
  DataSetBuilderTest() {
    DataSetBuilder set;
    for (const Described& s : Settlements) set.Region(s.Region).Settlement(500, 600, s.Names);
    set.Write(dir.Path());
  }
  // Reads the file from disc at every call; nothing is cached between calls.
  std::vector<NameRecord> Index(int region, char letter) {
    return ReadRecordFile<NameRecord>(dir.Path(), NameIndexFileName(region, letter));
  }
  // As a member it is constructed before the constructor's body runs, so the folder is there when
  // Write needs it.
  TempDir dir;
};

TEST_F(DataSetBuilderTest, NameIndexesAreSortedWithMatchingLetterStarts) {
  // Goes through regions without a described settlement as well. Their indexes give no keys, so
  // their letter-start files must still hold one NoneWord per letter.
  for (int region = 1; region <= RegionCount; ++region) {
    for (char letter : RegionSetups[static_cast<size_t>(region - 1)].Languages) {
      SCOPED_TRACE(testing::Message() << "region " << region << " language " << letter);
      const std::string_view alphabet = AlphabetOfLanguage(letter);
      std::vector<std::string> keys;
      for (const NameRecord& r : Index(region, letter)) keys.push_back(SortKeyOf(r));
      // Equal neighbours are allowed, and an index with fewer than two names passes without a
      // comparison.
      for (size_t i = 1; i < keys.size(); ++i) EXPECT_TRUE(SortsAtOrAfter(keys[i], keys[i - 1], alphabet)) << i;
      EXPECT_EQ(ReadLetterStarts(dir.Path(), LetterStartFileName(region, letter)),
                ExpectedLetterStarts(keys, alphabet));
    }
  }
  // Read by hand from the Hungarian alphabet: A Á ... É ... G ... O Ó Ö Ő ... Z.
  std::vector<std::string> h1;
  for (const NameRecord& r : Index(2, 'H')) h1.push_back(Utf8Of(r));
  // This list does not depend on AlphabetOfLanguage, so a wrong alphabet that builder and checks
  // share would still show here. An accented letter is a letter of its own: Orosháza comes before
  // Ózd although r follows z's neighbours nowhere in the comparison; O against Ó decides it.
  EXPECT_EQ(h1, (std::vector<std::string>{"Abda", "Ács", "Érd", "Győr", "Orosháza", "Ózd", "Öttevény", "Őriszentpéter",
                                          "Zalaegerszeg"}));
  std::vector<std::string> slovak;
  for (const NameRecord& r : Index(6, 'S')) slovak.push_back(Utf8Of(r));
  // Č and Ž are letters of their own too: Zvolen stands before Ždiar because Z comes before Ž,
  // whatever the second letters are.
  EXPECT_EQ(slovak, (std::vector<std::string>{"Čadca", "Čierna nad Tisou", "Košice", "Zvolen", "Ždiar", "Žilina"}));
}

TEST_F(DataSetBuilderTest, EverySettlementsNamesLeadBackToTheDescription) {
  // Counts the settlements met so far in each region, which gives the expected record number:
  // Oradea, second in region 1, is 1, while Zalaegerszeg, first in region 2, is 0. Entry 0 is
  // unused, as regions count from 1.
  std::vector<int> settlementOfRegion(RegionCount + 1, 0);
  for (const Described& d : Settlements) {
    const uint16_t s = static_cast<uint16_t>(settlementOfRegion[static_cast<size_t>(d.Region)]++);
    const auto files = RegionFileNames(d.Region);
    const std::string languages(RegionSetups[static_cast<size_t>(d.Region - 1)].Languages);
    SCOPED_TRACE(d.Names.front().second);
    RecordFile<SettlementRecord> settlements(dir.Path(), files[SettlementsFile]);
    RecordFile<NameVariant> variants(dir.Path(), files[VariantsFile]);
    const SettlementRecord settlement = settlements.Read(s);
    EXPECT_EQ(settlement.NameCount, d.Names.size());
    // The link must hold both ways: the settlement names its point, and that point refers back to
    // the settlement.
    const PointRecord point = RecordFile<PointRecord>(dir.Path(), files[PointsFile]).Read(settlement.PointIndex);
    EXPECT_EQ(point.SettlementRef, s);

    for (char wanted : languages) {
      SCOPED_TRACE(wanted);
      // The region's first language is passed as the native one, and the variants are read through
      // the callback from this region's own file.
      const NameChoice choice =
          ChooseSettlementName(settlement, wanted, languages[0], static_cast<int>(languages.size()), LetterMatch::Exact,
                               [&](uint16_t n) { return variants.Read(n); });
      // Starts from the fallback case and is corrected if the wanted language has a name. Sibiu
      // asked for in H expects "Sibiu" with Fallback set; asked for in G it expects "Hermannstadt"
      // without it.
      std::string expected = d.Names.front().second;
      bool fallback = true;
      for (const auto& [letter, name] : d.Names)
        if (letter == wanted) expected = name, fallback = false;
      EXPECT_EQ(choice.Fallback, fallback);
      // The record number counts within the index of choice.IndexLetter, which on a fallback is
      // not the wanted language's index.
      const NameRecord record = RecordFile<NameRecord>(dir.Path(), NameIndexFileName(d.Region, choice.IndexLetter))
                                    .Read(choice.NameRecordNumber);
      EXPECT_EQ(Utf8Of(record), expected);
      EXPECT_EQ(record.Settlement(), s);
    }
  }
}

TEST_F(DataSetBuilderTest, MasterIndexListsEveryNameInTheMasterAlphabet) {
  const auto master = ReadRecordFile<MasterIndexRecord>(dir.Path(), MasterIndexFileName);
  size_t names = 0;
  for (const Described& d : Settlements) names += d.Names.size();
  // Stops here on a wrong count; together with the check for duplicates below, the right count
  // shows that no name was left out.
  ASSERT_EQ(master.size(), names);

  std::set<std::pair<int, int>> seen;
  std::vector<std::string> keys;
  for (const MasterIndexRecord& record : master) {
    // Must succeed before target is dereferenced, so a record that resolves to nothing ends the
    // test.
    const auto target = ResolveMasterIndex(record);
    ASSERT_TRUE(target) << static_cast<int>(record.RegionSlot);
    // Region and LanguagePosition count from 1, NameIndex from 0, which is why only the first two
    // are reduced by one.
    const char letter = RegionSetups[static_cast<size_t>(target->Region - 1)].Languages[target->LanguagePosition - 1];
    // at() throws on a number past the end of the index, so a bad reference fails the test instead
    // of reading beyond the vector.
    keys.push_back(SortKeyOf(Index(target->Region, letter).at(target->NameIndex)));
    EXPECT_TRUE(seen.insert({record.RegionSlot, record.NameIndex}).second) << "listed twice";
  }
  for (size_t i = 1; i < keys.size(); ++i) EXPECT_TRUE(SortsAtOrAfter(keys[i], keys[i - 1], MasterAlphabet)) << i;
  const auto starts = ReadLetterStarts(dir.Path(), MasterLetterStartFileName);
  EXPECT_EQ(starts, ExpectedLetterStarts(keys, MasterAlphabet));
  // The expected list has one word per letter, so this also fixes the length of MasterAlphabet.
  EXPECT_EQ(starts.size(), 67u);
  // Ţ (Ţaga) has a letter of its own in the master alphabet, right after T; Q has no name.
  EXPECT_EQ(Cp1250ToUtf8(keys.at(starts[AlphabetPosition(MasterAlphabet, Utf8ToCp1250("Ţ")[0]) - 1])), "ŢAGA");
  EXPECT_EQ(starts[AlphabetPosition(MasterAlphabet, 'Q') - 1], NoneWord);
}

// The letters must start with the region's first language and then follow its order, each at most
// once. Languages may be left out: R, G is accepted in region 1, but R, G, H steps back and is
// refused, as is S, which the region does not have.
TEST(DataSetBuilder, RefusesNamesOutsideTheRegionsLanguageOrder) {
  RegionBuilder region(1);  // R, H, G
  EXPECT_THROW(region.Settlement(1, 1, {{'H', "Kolozsvár"}}), std::invalid_argument);
  EXPECT_THROW(region.Settlement(1, 1, {{'R', "Cluj"}, {'S', "Kluž"}}), std::invalid_argument);
  EXPECT_THROW(region.Settlement(1, 1, {{'R', "Cluj"}, {'G', "Klausenburg"}, {'H', "Kolozsvár"}}),
               std::invalid_argument);
  EXPECT_THROW(region.Settlement(1, 1, {{'R', "Cluj"}, {'H', "Kolozsvár"}, {'H', "Kolozsvár"}}), std::invalid_argument);
  EXPECT_NO_THROW(region.Settlement(1, 1, {{'R', "Sibiu"}, {'G', "Hermannstadt"}}));
}

TEST(DataSetBuilder, RefusesCountsThatTheRoadFieldsCannotHold) {
  RegionBuilder region(2);
  const LocalPoint a = region.Point(1, 1), b = region.Point(2, 2);
  // Road number 255 would read as "no number".
  for (int n = 0; n < 255; ++n) region.Road(a, b, 10, 2, "N" + std::to_string(n));
  // The 255 different numbers fill indexes 0 to 254, so the table is now full.
  EXPECT_EQ(region.Roads.back().RoadNameIndex, 254);
  region.Road(a, b, 10, 2, "N7");  // an existing number is shared
  EXPECT_EQ(region.Roads.back().RoadNameIndex, 7);
  // This would be the 256th number and would get index 255.
  EXPECT_THROW(region.Road(a, b, 10, 2, "N255"), std::length_error);
  // The empty road number keeps the full number table out of it, so only the count of shape points
  // is tested: 255 fits in a byte, 256 does not.
  EXPECT_NO_THROW(region.Road(a, b, 10, 2, "", std::vector<ShapePointRecord>(255)));
  EXPECT_THROW(region.Road(a, b, 10, 2, "", std::vector<ShapePointRecord>(256)), std::length_error);
}

// Two builders get the same data, one as UTF-8 and one already converted, and must end up with
// equal tables.
TEST(DataSetBuilder, TakesDataCharsetTextAsItStandsAndNumbersInTheOrderGiven) {
  RegionBuilder utf8(2), given(2, GivenText::DataCharset);
  // The conversion goes through both steps, first to CP1250 and then to the DOS character set;
  // stopping after the first would leave the accented letters different.
  const std::string stored = WinToDosText(Utf8ToCp1250("Székesfehérvár"));
  SettlementDetails details;
  details.AreaCode = "22";
  details.PostalCode = "8000";
  utf8.Settlement(1, 1, {{'H', "Székesfehérvár"}}, details);
  given.Settlement(1, 1, {{'H', stored}}, details);
  EXPECT_EQ(given.County("FE", stored), utf8.County("FE", "Székesfehérvár"));
  utf8.Finish();
  given.Finish();
  EXPECT_EQ(given.NameIndexes, utf8.NameIndexes);
  EXPECT_EQ(given.Settlements, utf8.Settlements);
  EXPECT_EQ(given.Counties, utf8.Counties);

  // Numbers given before any road keep their places; a road's new number comes after them.
  const LocalPoint a = given.Point(2, 2), b = given.Point(3, 3);
  // RoadNumber returns the index of a number and adds it if it is new, so M7 and 71 take 0 and 1
  // here.
  EXPECT_EQ(given.RoadNumber("M7"), 0);
  EXPECT_EQ(given.RoadNumber("71"), 1);
  given.Road(a, b, 10, 2, "84");
  given.Road(a, b, 10, 2, "71");
  // Asking again finds the entry and adds nothing, so the size below stays at three: M7, 71 and
  // 84.
  EXPECT_EQ(given.RoadNumber("M7"), 0);
  ASSERT_EQ(given.RoadNames.size(), 3u);
  EXPECT_EQ(given.RoadNames[2].Number, "84");
  EXPECT_EQ(given.Roads[0].RoadNameIndex, 2);
  EXPECT_EQ(given.Roads[1].RoadNameIndex, 1);
}

}  // namespace

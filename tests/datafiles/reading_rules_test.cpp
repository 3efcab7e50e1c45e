// The rules by which readers interpret records: point kinds, the choice of a settlement's name
// in a wanted language, the name scramble, master-index slots, road shapes and letter starts.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/datafiles/data_error.h"
#include "engine/datafiles/letter_start_lookup.h"
#include "engine/datafiles/master_index_target.h"
#include "engine/datafiles/name_choice.h"
#include "engine/datafiles/name_record.h"
#include "engine/datafiles/point_record.h"
#include "engine/datafiles/road_shape.h"
#include "tests/fixtures/point_numbers.h"

namespace {

// One word holds both the kind and the settlement. Below 30000 it is the settlement itself, from
// 30000 to 65534 it is an alias with 30000 added, so 65534 gives 35534, and 65535 means no
// settlement.
TEST(ReadingRules, PointKindFromSettlementRef) {
  struct Case {
    const char* Name;
    uint16_t Ref;
    PointKind Kind;
    std::optional<uint16_t> Settlement;
  };
  const std::vector<Case> cases = {
      {"65535 plain point", 65535, PointKind::Plain, std::nullopt},
      {"0 own point of settlement 0", 0, PointKind::Own, 0},
      {"29999 own point of settlement 29999", 29999, PointKind::Own, 29999},
      {"30000 alias point of settlement 0", 30000, PointKind::Alias, 0},
      {"65534 alias point of settlement 35534", 65534, PointKind::Alias, 35534},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const PointRecord point{1, 2, c.Ref};
    EXPECT_EQ(point.KindOfPoint(), c.Kind);
    EXPECT_EQ(point.Settlement(), c.Settlement);
  }
}

// A region of three languages R, H, G (native R); variant records live in a small table.
class NameChoiceTest : public ::testing::Test {
 protected:
  // The position in this list is the variant's record number, which NameRef points to. The number
  // beside each letter is the name record that the choice returns, so adding an entry in the
  // middle would shift the cases below.
  std::vector<NameVariant> variants = {{'R', 5}, {'H', 7},  // 0, 1: a settlement with a Romanian and a Hungarian name
                                       {'R', 2}, {'h', 8},  // 2, 3: the Hungarian letter stored in lower case
                                       {'H', 4}, {'G', 6},  // 4, 5: no native variant
                                       {'R', 1}, {'H', 3}, {'G', 9}};  // 6..8: all three
  // Counts calls of the reader function, to show how far a search went and that it stops at a
  // match.
  int reads = 0;

  NameChoice Choose(uint16_t nameRef, uint8_t nameCount, char wanted, LetterMatch match = LetterMatch::Exact,
                    int languageCount = 3) {
    SettlementRecord s;
    s.NameRef = nameRef;
    s.NameCount = nameCount;
    // The reader stands in for a file: past the last variant it throws Truncated, so a search that
    // runs too far shows up as an error.
    return ChooseSettlementName(s, wanted, 'R', languageCount, match, [this](uint16_t n) {
      ++reads;
      if (n >= variants.size()) throw DataError("variants", n, DataErrorKind::Truncated);
      return variants[n];
    });
  }
};

// With several names, the variants are read in order from NameRef until the wanted letter turns
// up, and the native one serves as the fallback. For two names from record 0 with G wanted, R 5
// and H 7 are both read and the result is record 5 with Fallback set. IndexLetter says which
// language's index the record number belongs to, so it is R there and not G.
TEST_F(NameChoiceTest, PicksTheWantedLanguageOrFallsBackToTheNativeName) {
  struct Case {
    const char* Name;
    uint16_t NameRef;
    uint8_t NameCount;
    char Wanted;
    LetterMatch Match;
    char IndexLetter;
    uint16_t Record;
    bool Fallback;
    int Reads;
  };
  const std::vector<Case> cases = {
      // NameCount 1: NameRef is the native index record, read without any variant.
      {"one name, native asked", 40, 1, 'R', LetterMatch::Exact, 'R', 40, false, 0},
      {"one name, second language asked: native fallback", 40, 1, 'H', LetterMatch::Exact, 'R', 40, true, 0},
      {"one name, third language asked: native fallback", 40, 1, 'G', LetterMatch::Exact, 'R', 40, true, 0},
      {"two names, second asked", 0, 2, 'H', LetterMatch::Exact, 'H', 7, false, 2},
      {"two names, native asked stops at the first variant", 0, 2, 'R', LetterMatch::Exact, 'R', 5, false, 1},
      {"two names, third asked: native fallback", 0, 2, 'G', LetterMatch::Exact, 'R', 5, true, 2},
      {"three names, third asked", 6, 3, 'G', LetterMatch::Exact, 'G', 9, false, 3},
      // More names than the region's three languages: only three variants are read.
      {"NameCount 5, second asked", 6, 5, 'H', LetterMatch::Exact, 'H', 3, false, 2},
      {"NameCount 5, third asked", 6, 5, 'G', LetterMatch::Exact, 'G', 9, false, 3},
      {"lower-case letter: no exact match", 2, 2, 'H', LetterMatch::Exact, 'R', 2, true, 2},
      {"lower-case letter: matches once upper-cased", 2, 2, 'H', LetterMatch::UpperCased, 'H', 8, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The rows share one fixture object, so the count has to start again for each.
    reads = 0;
    const NameChoice choice = Choose(c.NameRef, c.NameCount, c.Wanted, c.Match);
    EXPECT_EQ(choice.IndexLetter, c.IndexLetter);
    EXPECT_EQ(choice.NameRecordNumber, c.Record);
    EXPECT_EQ(choice.Fallback, c.Fallback);
    EXPECT_EQ(reads, c.Reads);
  }
}

// The letter S is in no variant, so each search runs to its end. From record 8 with two names, the
// first read finds G 9 and the second asks for record 9, which is past the list and gives
// Truncated. A count above the number of languages is an error here even where a native variant
// exists, as from record 6.
TEST_F(NameChoiceTest, BadNameCountsAndVariantsFail) {
  struct Case {
    const char* Name;
    uint16_t NameRef;
    uint8_t NameCount;
    int LanguageCount;
    DataErrorKind Kind;
  };
  const std::vector<Case> cases = {
      {"NameCount 0", 0, 0, 3, DataErrorKind::OutOfRange},
      // Too many names and the wanted one not among the region's: no native fallback either.
      {"NameCount 4 in three languages, wanted one absent", 6, 4, 3, DataErrorKind::OutOfRange},
      {"NameCount 2 in a one-language region, wanted one absent", 0, 2, 1, DataErrorKind::OutOfRange},
      {"no variant in the native language, none wanted", 4, 2, 3, DataErrorKind::OutOfRange},
      {"variants run past the file", 8, 2, 3, DataErrorKind::Truncated},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      Choose(c.NameRef, c.NameCount, 'S', LetterMatch::Exact, c.LanguageCount);
      // Reached only if nothing was thrown. It records a failure without ending the test, so the
      // remaining rows still run.
      ADD_FAILURE() << "no DataError";
    } catch (const DataError& e) {
      EXPECT_EQ(e.Kind, c.Kind);
    }
  }
}

// The key is the sum of the two settlement bytes, cut to eight bits: 0xF0 + 0x20 = 0x110 leaves
// 0x10. Those two bytes are stored plain, so a reader can work out the key before it restores the
// name.
TEST(ReadingRules, NameScrambleCoversBytes1To10Only) {
  struct Case {
    const char* Name;
    uint16_t Settlement;
    uint8_t Key;
  };
  const std::vector<Case> cases = {
      {"bytes 26 and 27 sum to 0: key 0", 0x0000, 0},
      {"bytes 26 and 27 sum to 256: key 0", 0x01FF, 0},
      {"key = (0x34 + 0x12) mod 256", 0x1234, 0x46},
      {"key = (0xF0 + 0x20) mod 256", 0x20F0, 0x10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const NameRecord record = NameRecord::Make("Abc", c.Settlement);
    // A three-letter name still has all ten bytes 1..10 scrambled: 4..10 are zero xor key.
    std::array<uint8_t, 28> expected{};
    expected[0] = 3;
    expected[1] = 'A' ^ c.Key;
    expected[2] = 'b' ^ c.Key;
    expected[3] = 'c' ^ c.Key;
    for (size_t i = 4; i <= 10; ++i) expected[i] = c.Key;
    // The settlement number is stored with its low byte first.
    expected[26] = static_cast<uint8_t>(c.Settlement & 0xFF);
    expected[27] = static_cast<uint8_t>(c.Settlement >> 8);
    EXPECT_EQ(record.Bytes, expected);
    EXPECT_EQ(record.PlainName(), "Abc");
    EXPECT_EQ(record.Settlement(), c.Settlement);
  }
  // Bytes 11..25 and the length byte are stored plain; a second scramble restores the first.
  NameRecord longName = NameRecord::Make("Abcdefghijklmn", 0x0101);
  // Byte 11 is the first one past the scrambled range. Settlement 0x0101 gives key 2, so a range
  // one byte too long would turn this 'k' into 'i'.
  EXPECT_EQ(longName.Bytes[11], 'k');
  EXPECT_EQ(longName.Bytes[0], 14);
  std::array<uint8_t, 28> bytes = longName.Bytes;
  // Applying the same xor twice gives the old bytes back. This works because the key comes from
  // bytes 26 and 27, which the scramble does not touch.
  NameScramble(bytes);
  NameScramble(bytes);
  EXPECT_EQ(bytes, longName.Bytes);
}

// The tens of the slot are the region and the units are the language position, counted from 1: 52
// is region 5, position 2. A slot is valid only if that region has that many languages, so 13 is
// found but 22 and 53 are not.
TEST(ReadingRules, MasterIndexSlotNamesRegionAndLanguage) {
  struct Case {
    const char* Name;
    uint8_t Slot;
    std::optional<std::pair<int, int>> Target;  // region, language position
  };
  const std::vector<Case> cases = {
      {"11", 11, std::pair{1, 1}},
      {"13 third language of region 1", 13, std::pair{1, 3}},
      {"14: region 1 has three", 14, std::nullopt},
      {"21", 21, std::pair{2, 1}},
      {"22: region 2 has one", 22, std::nullopt},
      {"31", 31, std::pair{3, 1}},
      {"41", 41, std::pair{4, 1}},
      {"52", 52, std::pair{5, 2}},
      {"53: region 5 has two", 53, std::nullopt},
      {"62", 62, std::pair{6, 2}},
      {"10: position 0", 10, std::nullopt},
      {"71: no region 7", 71, std::nullopt},
      {"1: no region 0", 1, std::nullopt},
      {"255", 255, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto target = ResolveMasterIndex(MasterIndexRecord{c.Slot, 1234});
    // This has to be an ASSERT: once both sides agree on having a value, the lines after the
    // continue may dereference c.Target.
    ASSERT_EQ(target.has_value(), c.Target.has_value());
    if (!target) continue;
    EXPECT_EQ(target->Region, c.Target->first);
    EXPECT_EQ(target->LanguagePosition, c.Target->second);
    EXPECT_EQ(target->NameIndex, 1234);
  }
}

TEST(ReadingRules, RoadShapeRunsFromFromToToAndBackwards) {
  const std::vector<ShapePointRecord> shapes = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
  const ShapePointRecord from{100, 100}, to{200, 200};
  // The last two values are the number of shape points and the first one's position, so this road
  // uses entries 1 and 2. Its ends are not in the shape table and are passed in separately. Going
  // backwards reverses the whole line, ends included.
  const RoadRecord curved{1, 2, 10, 2, NoRoadName, 2, 1};
  using Points = std::vector<ShapePointRecord>;
  EXPECT_EQ(FollowRoadShape(curved, from, to, shapes, false), (Points{from, {1, 1}, {2, 2}, to}));
  EXPECT_EQ(FollowRoadShape(curved, from, to, shapes, true), (Points{to, {2, 2}, {1, 1}, from}));

  // Two points from entry 2 end exactly at the last of the four entries, the furthest range still
  // allowed.
  const RoadRecord lastTwo{1, 2, 10, 2, NoRoadName, 2, 2};
  EXPECT_EQ(RoadShapePoints(lastTwo, shapes).size(), 2u);

  const RoadRecord straight{1, 2, 10, 2, NoRoadName, 0, 60000};  // FirstShape is ignored
  EXPECT_EQ(FollowRoadShape(straight, from, to, shapes, false), (Points{from, to}));
  EXPECT_TRUE(RoadShapePoints(straight, {}).empty());

  // The first road needs entries 3 and 4 where the table ends at 3. For the second, first plus
  // count is 65790, which does not fit in 16 bits, so the range check must not be done in that
  // width.
  for (const RoadRecord& past :
       {RoadRecord{1, 2, 10, 2, NoRoadName, 2, 3}, RoadRecord{1, 2, 10, 2, NoRoadName, 255, 65535}}) {
    try {
      RoadShapePoints(past, shapes);
      ADD_FAILURE() << "no DataError for FirstShape " << past.FirstShape;
    } catch (const DataError& e) {
      EXPECT_EQ(e.Kind, DataErrorKind::OutOfRange);
    }
  }
}

// Letters count from 1, so letter 1 reads entry 0. The 0 stored there is a real name number and
// must not be taken for a missing one. Letters 0 and 4 lie outside the table of three and give no
// name instead of an error.
TEST(ReadingRules, LetterStartWord65535MeansNoName) {
  const std::vector<uint16_t> table = {0, NoneWord, 7};
  EXPECT_EQ(FirstNameOfLetter(table, 1), 0);
  EXPECT_EQ(FirstNameOfLetter(table, 2), std::nullopt);
  EXPECT_EQ(FirstNameOfLetter(table, 3), 7);
  EXPECT_EQ(FirstNameOfLetter(table, 0), std::nullopt);
  EXPECT_EQ(FirstNameOfLetter(table, 4), std::nullopt);
}

}  // namespace

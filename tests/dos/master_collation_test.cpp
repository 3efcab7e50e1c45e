// ZOMADOS' comparison and case conversion of names by the master alphabet.
#include "dos/core/master_collation.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/dos/screen_fixture.h"

namespace {

// The one alphabet record that both tests pass to the functions; ranks and case pairs come from
// its positions, not from character codes.
const AlphabetRecord Alphabet = MakeAlphabetTable()[0];

// The comparison ends with the second name, so the order of the arguments matters: "Abda" against
// "ab" is 0, but "ab" against "Abda" is -1. A caller searching by prefix passes the typed text
// second.
TEST(MasterCollation, ComparesByAlphabetPositionInEitherCase) {
  struct Case {
    const char* Name;
    std::string A, B;
    int Expected;
  };
  const std::vector<Case> cases = {
      {"equal", "Abda", "abda", 0},
      {"b is a prefix of a", "Abda", "ab", 0},
      {"a is a proper prefix of b", "ab", "Abda", -1},
      {"a sorts before \xA0 (a acute), which sorts before b", "Aba", "Ab\xA0", -1},
      {"capital \x8F ranks as \xA0", Bytes("Ab\\x8F"), Bytes("ab\\xA0"), 0},
      {"a character outside the alphabet is equal to any character", "Baja, Kis", "baja- k", 0},
      {"digits before letters", "1 Mai", "Abda", -1},
      {"later letter", "Cece", "Bak", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(CompareNames(Alphabet, c.A, c.B), c.Expected);
  }
}

TEST(MasterCollation, ChangesCaseByPositionAndKnowsItsCharacters) {
  EXPECT_EQ(UpCaseChar(Alphabet, 'a'), 'A');
  // Accented letters change case through their place in the alphabet; the codes 0xA0 and 0x8F have
  // no fixed distance to rely on.
  EXPECT_EQ(UpCaseChar(Alphabet, 0xA0), 0x8F);
  EXPECT_EQ(UpCaseChar(Alphabet, 0xE1), 'S');  // sharp s has the capital S
  EXPECT_EQ(LowCaseChar(Alphabet, 'S'), 's');  // and S the small s, its first place
  // A character outside the alphabet comes back unchanged.
  EXPECT_EQ(LowCaseChar(Alphabet, ','), ',');
  EXPECT_EQ(LowerCaseName(Alphabet, Bytes("\\x8FRAD")), Bytes("\\xA0rad"));
  for (const uint8_t ch : std::vector<uint8_t>{'a', 'Z', ' ', '-', '7', '\'', '.', '*', 0xA0, 0x8F})
    EXPECT_TRUE(IsAlphabetChar(Alphabet, ch)) << int{ch};
  // The comma is among the outsiders, which is why "Baja, Kis" matched "baja- k" above.
  for (const uint8_t ch : std::vector<uint8_t>{'#', ',', '!', 0, 0x0D, 0xFF})
    EXPECT_FALSE(IsAlphabetChar(Alphabet, ch)) << int{ch};
  EXPECT_EQ(TrimTrailingBlanks("Bak   "), "Bak");
  EXPECT_EQ(TrimTrailingBlanks("   "), "");
}

}  // namespace

// The text routines against the data character set's table, the Central European letter pairs
// and the collation rules, byte by byte over the whole 8-bit range where a table decides.
#include "engine/ce_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/alphabets.h"
#include "engine/datafiles/cp1250_unicode.h"

namespace {

// DataCharset byte -> code page 1250 byte for the national letters; every other byte passes.
const std::map<uint8_t, uint8_t> NationalLetters = {
    {0x80, 0xC9}, {0x81, 0xFC}, {0x82, 0xE9}, {0x83, 0xE2}, {0x84, 0xE4}, {0x85, 0xE3}, {0x86, 0xC3}, {0x8B, 0xCE},
    {0x8C, 0xEE}, {0x8D, 0xCD}, {0x8E, 0xC4}, {0x8F, 0xC1}, {0x90, 0xC9}, {0x91, 0xBA}, {0x92, 0xAA}, {0x93, 0xF5},
    {0x94, 0xF6}, {0x95, 0xD3}, {0x96, 0xFB}, {0x97, 0xDA}, {0x98, 0xDB}, {0x99, 0xD6}, {0x9A, 0xDC}, {0xA0, 0xE1},
    {0xA1, 0xED}, {0xA2, 0xF3}, {0xA3, 0xFA}, {0xA4, 0xFE}, {0xA5, 0xDE}, {0xA6, 0xC2}, {0xA7, 0xD5}, {0xB5, 0xE8},
    {0xB6, 0xC8}, {0xB7, 0xEF}, {0xB8, 0xCF}, {0xBD, 0xF2}, {0xBE, 0xD2}, {0xBF, 0xF4}, {0xC0, 0xD4}, {0xC5, 0xF8},
    {0xC6, 0xD8}, {0xC7, 0xE0}, {0xC8, 0xC0}, {0xC9, 0x9A}, {0xCA, 0x8A}, {0xCB, 0x9D}, {0xCC, 0x8D}, {0xCF, 0xFD},
    {0xD0, 0xDD}, {0xD1, 0x9E}, {0xD2, 0x8E}, {0xE1, 0xDF},
};

// Code page 1250 lower -> upper pairs of the case routines.
const std::map<uint8_t, uint8_t> CasePairs = {
    {0x9A, 0x8A}, {0x9D, 0x8D}, {0x9E, 0x8E}, {0xBA, 0xAA}, {0xE0, 0xC0}, {0xE1, 0xC1}, {0xE2, 0xC2},
    {0xE3, 0xC3}, {0xE4, 0xC4}, {0xE8, 0xC8}, {0xE9, 0xC9}, {0xED, 0xCD}, {0xEE, 0xCE}, {0xEF, 0xCF},
    {0xF2, 0xD2}, {0xF3, 0xD3}, {0xF4, 0xD4}, {0xF5, 0xD5}, {0xF6, 0xD6}, {0xF8, 0xD8}, {0xFA, 0xDA},
    {0xFB, 0xDB}, {0xFC, 0xDC}, {0xFD, 0xDD}, {0xFE, 0xDE},
};

// The cast lets values above 0x7F stand in the brace lists below; where char is signed, a plain
// 0x80 there would be a narrowing error.
char C(int byte) { return static_cast<char>(byte); }
// The literals here are UTF-8 while the routines take one byte a letter. Ő is two bytes in the
// literal and the single byte 0xD5 afterwards, so Cp("Ő")[0] is the whole letter.
std::string Cp(const char* utf8) { return Utf8ToCp1250(utf8); }

TEST(CeText, DosToWinConvertsTheNationalLettersAndPassesEveryOtherByte) {
  // A std::map silently drops an entry whose key repeats, so the count shows a mistyped key in the
  // table.
  ASSERT_EQ(NationalLetters.size(), 52u);
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const auto it = NationalLetters.find(static_cast<uint8_t>(b));
    // The cast to uint8_t matters from 0x80 up: a signed char would compare as a negative number
    // with b.
    EXPECT_EQ(static_cast<uint8_t>(DosToWinChar(C(b))), it == NationalLetters.end() ? b : it->second);
  }
  // 80 and 90 both give É; a string keeps its length, NUL bytes included.
  const std::string data{'P', C(0x80), '\0', C(0x90), C(0x87), C(0xFF)};
  // Built from a character list because a literal would end at the NUL. 0x87 and 0xFF are not in
  // the table and pass unchanged.
  EXPECT_EQ(DosToWinText(data), (std::string{'P', C(0xC9), '\0', C(0xC9), C(0x87), C(0xFF)}));
  // The b is written \x62 because a hex escape takes every hex digit after it: \x8Fb would be read
  // as one escape.
  EXPECT_EQ(Cp1250ToUtf8(DosToWinText("\x8F\x62rah\xA0m")), "Ábrahám");
}

TEST(CeText, WinToDosRoundTripsTheNationalLetters) {
  for (auto [data, win] : NationalLetters) {
    SCOPED_TRACE(static_cast<int>(data));
    // É has two places in the data; it is written back at 0x90.
    EXPECT_EQ(static_cast<uint8_t>(WinToDosChar(C(win))), data == 0x80 ? 0x90 : data);
  }
  const std::string letters = Cp("ÉüéâäăĂÎîÍÄÁşŞőöÓűÚŰÖÜáíóúţŢÂŐčČďĎňŇôÔřŘŕŔšŠťŤýÝžŽß");
  EXPECT_EQ(DosToWinText(WinToDosText(letters)), letters);
  EXPECT_EQ(WinToDosText("Abc-12 >"), "Abc-12 >");
  // Letters the data has no place for go as the data writes them; other characters cannot go.
  EXPECT_EQ(DosToWinText(WinToDosText(Cp("Veľký Ĺ łść ŮĚ"))), Cp("Velký L lsc UE"));
  // ToDataLetters stays in code page 1250 and changes just the letters the data cannot hold: ľ
  // becomes l and Ĺ becomes L, while Š, which has a place, is kept.
  EXPECT_EQ(ToDataLetters(Cp("Šaľa ĽĺĹ")), Cp("Šala LlL"));
  // One question mark for each character. Passed through as they are, the bytes 0x80, 0x84 and
  // 0xB5 would read as É, ä and č in the data.
  EXPECT_EQ(WinToDosText(Cp("€„µ")), "???");
}

// Lays a record out by hand: head[0] is the length, up to 25 name bytes follow, and bytes 26 and
// 27 add up, modulo 256, to the key. They are set last, so the head must not reach past byte 25.
NameRecord RawRecord(std::vector<uint8_t> head, uint8_t byte26, uint8_t byte27) {
  NameRecord r;
  for (size_t i = 0; i < head.size(); ++i) r.Bytes[i] = head[i];
  r.Bytes[26] = byte26;
  r.Bytes[27] = byte27;
  return r;
}

TEST(CeText, DecodeNameRecordUnscramblesConvertsAndKeepsTrailingBlanks) {
  struct Case {
    const char* Name;
    NameRecord Record;
    std::string Expected;  // code page 1250
  };
  // Key 0x22 = 0x10 + 0x12; "Ab" then garbage up to byte 10 all xor 0x22.
  std::vector<uint8_t> scrambled = {2, 'A' ^ 0x22, 'b' ^ 0x22};
  // These bytes lie beyond the length of 2 and must not show in the decoded name.
  for (int i = 3; i <= 10; ++i) scrambled.push_back(static_cast<uint8_t>('x' ^ 0x22));
  // Key 1: bytes 1..10 stored scrambled, 11..25 plain.
  std::vector<uint8_t> longLength(26, 'z');
  longLength[0] = 30;
  // Stored as 0x91. The key has to come off before the letters are converted: 0x91 xor 1 is 0x90,
  // which is É, whereas 0x91 converted first would be ş.
  longLength[1] = 0x90 ^ 0x01;
  // Stored as '{' here and as a plain 'z' from byte 11 on. The 24 z's expected come out only if
  // the key is applied to the first ten name bytes and no further.
  for (int i = 2; i <= 10; ++i) longLength[i] = 'z' ^ 0x01;
  const std::vector<Case> cases = {
      {"key 0: bytes 26 and 27 sum to 256", RawRecord({4, 'E', 'g', 'e', 'r'}, 0xFF, 0x01), "Eger"},
      {"key 0: bytes 26 and 27 zero", RawRecord({3, 'A', 'b', 'c', 'x'}, 0x00, 0x00), "Abc"},
      {"length 2 of ten scrambled bytes", RawRecord(scrambled, 0x10, 0x12), "Ab"},
      {"DataCharset letters converted", RawRecord({3, 0x95 ^ 5, 'z' ^ 5, 'd' ^ 5}, 0x05, 0x00), Cp("Ózd")},
      {"trailing blanks kept", RawRecord({5, 'P' ^ 9, 'a' ^ 9, 'p' ^ 9, ' ' ^ 9, ' ' ^ 9}, 0x09, 0x00), "Pap  "},
      {"length byte 30 cut to 25", RawRecord(longLength, 0x01, 0x00), C(0xC9) + std::string(24, 'z')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(DecodeNameRecord(c.Record), c.Expected);
  }
  EXPECT_EQ(DecodeNameRecord(NameRecord::Make("Sz\x82kely", 321)), Cp("Székely"));
}

TEST(CeText, TrimTrailingSpacesRemovesOnlyTrailingBlanks) {
  // Just the blank 0x20 is trimmed. A tab stays, and so does 0xA0, which is a no-break space in
  // code page 1250 but á in the data.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Pécs  ", "Pécs"},         {"   ", ""},     {"", ""}, {"Eger", "Eger"}, {" Eger", " Eger"}, {"Eger\t", "Eger\t"},
      {"Eger \xA0", "Eger \xA0"}, {"A B ", "A B"},
  };
  for (const auto& [in, out] : cases) {
    SCOPED_TRACE(in);
    EXPECT_EQ(TrimTrailingSpaces(in), out);
  }
}

// A character's rank is its first position in the alphabet, counted from 1, or 0 if absent. The
// first differing rank decides; if one string begins the other, S1 must be at least as long. With
// " AB", "A B" against "AA" compares 1 with 2 in the second place and gives false.
TEST(CeText, SortsAtOrAfterComparesRanksThenLength) {
  struct Case {
    const char* Name;
    std::string S1, S2, Alphabet;
    bool Expected;
  };
  const std::string ab = " AB";
  const std::string hu(HungarianAlphabet);
  const std::vector<Case> cases = {
      {"B vs AB: the first letter decides", "B", "AB", ab, true},
      {"AB vs B", "AB", "B", ab, false},
      {"equal strings", "AB", "AB", ab, true},
      {"proper prefix sorts before", "A", "AB", ab, false},
      {"longer sorts after its prefix", "AB", "A", ab, true},
      {"empty vs A", "", "A", ab, false},
      {"A vs empty", "A", "", ab, true},
      {"two empty strings", "", "", ab, true},
      {"blank ranks before letters", "A B", "AA", ab, false},
      {"absent characters rank 0, equal to each other", "xA", "yA", ab, true},
      {"absent character ranks below the blank", "a", " ", ab, false},
      {"blank after an absent character", " ", "a", ab, true},
      {"first occurrence gives the rank", "B", "A", "ABA", true},
      {"Hungarian: Ö before Ő", Cp("Ő"), Cp("Ö"), hu, true},
      {"Hungarian: Ő not before Ö", Cp("Ö"), Cp("Ő"), hu, false},
      {"Hungarian: Ö after O", Cp("Ö"), "O", hu, true},
      {"Hungarian: O before Ö", Cp("OZD"), Cp("ÖA"), hu, false},
      {"Hungarian: Ó between O and Ö", Cp("Ó"), Cp("Ö"), hu, false},
      {"Hungarian: Ű before V", Cp("Ű"), "V", hu, false},
      {"Hungarian: lower case ranks below the blank", "a", " ", hu, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(SortsAtOrAfter(c.S1, c.S2, c.Alphabet), c.Expected);
  }
}

TEST(CeText, CaseRoutinesFollowTheLetterPairs) {
  // The expected answers for both directions come from one list of pairs. Turning it round loses
  // nothing because no two lower-case letters share a capital.
  std::map<uint8_t, uint8_t> upperOf, lowerOf;
  for (int c = 'a'; c <= 'z'; ++c) upperOf[static_cast<uint8_t>(c)] = static_cast<uint8_t>(c - 32);
  for (auto [lo, up] : CasePairs) upperOf[lo] = up;
  for (auto [lo, up] : upperOf) lowerOf[up] = lo;
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const auto u = upperOf.find(static_cast<uint8_t>(b));
    const auto l = lowerOf.find(static_cast<uint8_t>(b));
    EXPECT_EQ(static_cast<uint8_t>(UpCaseCE(C(b))), u == upperOf.end() ? b : u->second);
    EXPECT_EQ(static_cast<uint8_t>(LowCaseCE(C(b))), l == lowerOf.end() ? b : l->second);
  }
  struct Case {
    const char* In;
    const char* Upper;
    const char* Lower;
  };
  // ŕ and Ş belong to the pairs. The others keep their case both ways, even those such as ł and Ł
  // that have both forms in code page 1250.
  const std::vector<Case> cases = {
      {"ŕ", "Ŕ", "ŕ"}, {"Ş", "Ş", "ş"}, {"ß", "ß", "ß"}, {"ł", "ł", "ł"}, {"Ł", "Ł", "Ł"}, {"ś", "ś", "ś"},
      {"ź", "ź", "ź"}, {"ć", "ć", "ć"}, {"ę", "ę", "ę"}, {"ů", "ů", "ů"}, {"ľ", "ľ", "ľ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.In);
    EXPECT_EQ(std::string(1, UpCaseCE(Cp(c.In)[0])), Cp(c.Upper));
    EXPECT_EQ(std::string(1, LowCaseCE(Cp(c.In)[0])), Cp(c.Lower));
  }
  EXPECT_EQ(UpperCaseCE(Cp("őrség-szélső 12 ţară")), Cp("ŐRSÉG-SZÉLSŐ 12 ŢARĂ"));
}

TEST(CeText, Cp1250AndUtf8RoundTripEveryDefinedByte) {
  // Starts at 1 because 0 is the answer for an undefined byte, and NUL could not be told from one.
  for (int b = 1; b < 256; ++b) {
    SCOPED_TRACE(b);
    if (Cp1250ToUnicode(C(b)) == 0) continue;
    EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(std::string(1, C(b)))), std::string(1, C(b)));
  }
  // Code page 1250 leaves these five bytes undefined; the 0 they give is what the loop above skips
  // on.
  for (int undefined : {0x81, 0x83, 0x88, 0x90, 0x98}) EXPECT_EQ(Cp1250ToUnicode(C(undefined)), 0u) << undefined;
  EXPECT_EQ(Cp1250ToUnicode(C(0x8A)), U'Š');
  EXPECT_EQ(Cp1250ToUnicode(C(0xAA)), U'Ş');
  EXPECT_EQ(Cp1250ToUnicode(C(0xB3)), U'ł');
  // ш has no place in the code page, so its two UTF-8 bytes become a single question mark.
  EXPECT_EQ(Utf8ToCp1250("Ő€ш"), "\xD5\x80?");
  // What keyboards type in place of code page 1250's letters takes their places.
  EXPECT_EQ(Utf8ToCp1250("ȘșȚțẞ"), "\xAA\xBA\xDE\xFE\xDF");
}

// The order of the letters is the sorting order, so moving one changes how names compare. Apart
// from ß the letters are capitals; a lower-case letter is absent and ranks 0.
TEST(CeText, AlphabetsHoldTheirLettersInOrder) {
  struct Case {
    std::string_view Alphabet;
    const char* Utf8;
  };
  const std::vector<Case> cases = {
      {RomanianAlphabet, " ->0123456789AĂÂBCDEFGHIÎJKLMNOPRSŞTŢUVWXYZ"},
      {HungarianAlphabet, " ->0123456789AÁBCDEÉFGHIÍJKLMNOÓÖŐPRSTUÚÜŰVWXYZ"},
      {GermanAlphabet, " ->0123456789AÄBCDEFGHIJKLMNOÖPRSßTUÜVWXYZ"},
      {SlovakAlphabet, " ->0123456789AÁÄBCČDĎEÉFGHIÍJKLMNŇOÓÔÖPRŘŔSŠTŤUÚVWXYÝZŽ"},
      {MasterAlphabet, " ->0123456789AÁĂÂÄBCČDĎEÉFGHIÍÎJKLMNŇOÓÖŐÔPQRŘŔSŞŠßTŢŤUÚÜŰVWXYÝZŽ'."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Utf8);
    EXPECT_EQ(c.Alphabet, Cp(c.Utf8));
  }
  EXPECT_EQ(AlphabetOfLanguage('S'), SlovakAlphabet);
  EXPECT_TRUE(AlphabetOfLanguage('Q').empty());
  // The blank, '-', '>' and ten digits take places 1 to 13, A is 14, and Ő comes after O, Ó and Ö
  // at 31 to 33. Q is not in this alphabet and gives 0.
  EXPECT_EQ(AlphabetPosition(HungarianAlphabet, Cp("Ő")[0]), 34u);
  EXPECT_EQ(AlphabetPosition(HungarianAlphabet, 'Q'), 0u);
}

}  // namespace

/*
 * Pins, character by character, the text that the formatting functions give for numbers and
 * strings, and which texts are read back as numbers. Most tests walk a table of cases, with the
 * row's name or text traced so that a failure names its row. Separators are passed in as
 * arguments, so a result depends on nothing but its inputs. The last test proves this by changing
 * the C locale of the whole process, and has to put it back for the tests that follow. Writing and
 * reading meet in the round trips, where a value must survive both.
 */
#include "engine/datafiles/old_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/datafiles/real48.h"

namespace {

// The width is a minimum: shorter text is filled with blanks and longer text is kept whole, so 30
// letters in a field of 26 stay 30. The flag of FormatString puts the text at the left when true
// and at the right when false.
TEST(OldFormat, IntegersAndStrings) {
  EXPECT_EQ(FormatInt(5, 4), "   5");
  EXPECT_EQ(FormatInt(-12, 4), " -12");
  EXPECT_EQ(FormatInt(123456, 4), "123456");  // wider than the field: never cut
  EXPECT_EQ(FormatInt(0, 0), "0");
  EXPECT_EQ(FormatString("Budapest", 12, true), "Budapest    ");
  EXPECT_EQ(FormatString("Budapest", 12, false), "    Budapest");
  EXPECT_EQ("-" + FormatString("Szeged", 25, true), "-Szeged                   ");
  EXPECT_EQ(FormatString(std::string(30, 'x'), 26, true), std::string(30, 'x'));
}

// The rows fit a rounding of the first 18 significant digits, with a half going away from zero.
// 1.125 less about 1e-19 is still 1.12500000000000000 at 18 digits, a tie that gives 1.13. Less
// 1e-17 it is 1.12499999999999999 and gives 1.12.
TEST(OldFormat, FixedRoundsTheExactDecimalTieAwayFromZero) {
  struct Case {
    const char* Name;
    // The rows with an L suffix need a long double wider than double. With double's precision 8.5
    // * 7 / 100 falls below the tie and gives 0.59, not 0.60.
    long double Value;
    int Width, Decimals;
    char Separator;
    const char* Expected;
  };
  const std::vector<Case> cases = {
      {"exact tie 2.125 goes up (printf: 2.12)", 2.125, 5, 2, '.', " 2.13"},
      {"exact tie 0.125", 0.125, 5, 2, '.', " 0.13"},
      {"negative tie goes away from zero", -2.125, 5, 2, '.', "-2.13"},
      {"2.675 is stored below the tie", 2.675, 5, 2, '.', " 2.67"},
      {"9.995 is stored below the tie", 9.995, 5, 2, '.', " 9.99"},
      {"carry through every digit", 9.9951, 5, 2, '.', "10.00"},
      {"tie at no decimals 2.5 (printf: 2)", 2.5, 4, 0, '.', "   3"},
      {"tie at five decimals", 0.015625, 10, 5, '.', "   0.01563"},
      {"a negative rounding to zero has no sign", -0.001, 5, 2, '.', " 0.00"},
      {"negative zero", -0.0, 5, 2, '.', " 0.00"},
      {"wider than the field", 1234.5, 5, 2, '.', "1234.50"},
      {"cost column, stored below the tie", 12345.675, 10, 2, '.', "  12345.67"},
      {"cost column, exact tie", 12345.625, 10, 2, '.', "  12345.63"},
      {"every integer digit of a large value", 1e20, 0, 2, '.', "100000000000000000000.00"},
      {"regional separator", 8.5, 5, 2, ',', " 8,50"},
      {"litres 8.5 * 7 / 100 as computed, extended: a tie at 18 digits", 8.5L * 7 / 100, 5, 2, '.', " 0.60"},
      {"the same as a double lies below the tie", 8.5 * 7 / 100, 5, 2, '.', " 0.59"},
      {"an extended cost a hair below the tie", 1.125L - 1e-19L, 5, 2, '.', " 1.13"},
      {"an extended value below the 18th digit", 1.125L - 1e-17L, 5, 2, '.', " 1.12"},
      {"a subnormal is zero", std::numeric_limits<double>::denorm_min(), 5, 2, '.', " 0.00"},
      {"infinity", std::numeric_limits<double>::infinity(), 5, 2, '.', "  INF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(FormatFixed(c.Value, c.Width, c.Decimals, c.Separator), c.Expected);
  }
}

// Rounding comes before grouping: 999.5 becomes 1000 and only then gets its separator. A thousands
// separator of '\0' turns grouping off, and a width of 0 adds no blanks.
TEST(OldFormat, NumberGroupsThousands) {
  struct Case {
    const char* Name;
    double Value;
    int Decimals;
    char Thousands, DecimalSep;
    int Width;
    const char* Expected;
  };
  const std::vector<Case> cases = {
      {"%10.0n of a scale", 1000000, 0, ',', '.', 10, " 1,000,000"},
      {"%9.0n", 25000, 0, ',', '.', 9, "   25,000"},
      {"no group below 1000", 999, 0, ',', '.', 0, "999"},
      {"rounding adds a group", 999.5, 0, ',', '.', 0, "1,000"},
      {"decimals and a tie", 1234567.125, 2, '.', ',', 0, "1.234.567,13"},
      {"negative", -1234, 0, ',', '.', 0, "-1,234"},
      {"no thousands separator", 1234567, 0, '\0', '.', 0, "1234567"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(FormatNumber(c.Value, c.Decimals, c.Thousands, c.DecimalSep, c.Width), c.Expected);
  }
}

// The value is rounded to 15 significant digits first and the form is chosen afterwards, which is
// why 999999999999999.9 becomes 1E15. Fixed form serves up to 15 digits before the point and goes
// down to 0.00001. Trailing zeros are dropped, and a positive exponent has no plus sign.
TEST(OldFormat, GeneralFormatWithFifteenDigits) {
  struct Case {
    const char* Name;
    double Value;
    char Separator;
    const char* Expected;
  };
  const std::vector<Case> cases = {
      {"integer", 20, '.', "20"},
      {"fraction", 8.5, '.', "8.5"},
      {"regional separator", 8.5, ',', "8,5"},
      {"zero", 0, '.', "0"},
      {"negative zero", -0.0, '.', "0"},
      {"negative", -7.5, '.', "-7.5"},
      {"0.1 as a double", 0.1, '.', "0.1"},
      {"0.1 as a six-byte real shows its error", Real48::FromDouble(0.1).ToDouble(), '.', "0.100000000000023"},
      {"1/3 cut at 15 digits", 1.0 / 3, '.', "0.333333333333333"},
      {"2/3 rounded at 15 digits", 2.0 / 3, '.', "0.666666666666667"},
      {"rounding carries to 1", 0.9999999999999999, '.', "1"},
      {"15 digits before the point stay fixed", 999999999999999.0, '.', "999999999999999"},
      {"16 digits before the point go to the exponent", 1e15, '.', "1E15"},
      {"a carry to 16 digits goes to the exponent", 999999999999999.9, '.', "1E15"},
      {"exponent form keeps 15 digits", 123456789012345678.0, ',', "1,23456789012346E17"},
      {"large", 1e100, '.', "1E100"},
      {"0.00001 stays fixed", 0.00001, '.', "0.00001"},
      {"below 0.00001 goes to the exponent", 0.000001, '.', "1E-6"},
      {"small with digits", -1.5e-7, '.', "-1.5E-7"},
      {"smallest subnormal", std::numeric_limits<double>::denorm_min(), '.', "4.94065645841247E-324"},
      {"largest double", std::numeric_limits<double>::max(), '.', "1.79769313486232E308"},
      {"NaN", std::numeric_limits<double>::quiet_NaN(), '.', "NAN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(FloatToStrGeneral(c.Value, c.Separator), c.Expected);
  }
}

// A number needs at least one digit, on either side of the separator, and an exponent needs a
// digit of its own. Only spaces may surround it, so a tab is refused. A value too small for a
// double reads as 0, while one too large gives no value.
TEST(OldFormat, StrToFloatAcceptsOnlyANumberBetweenBlanks) {
  struct Case {
    const char* Text;
    char Separator;
    std::optional<double> Expected;
  };
  const std::vector<Case> cases = {
      {"8.5", '.', 8.5},
      {"  12,5  ", ',', 12.5},
      {"-3", '.', -3.0},
      {"+3", '.', 3.0},
      {".5", '.', 0.5},
      {"5.", '.', 5.0},
      {"1E3", '.', 1000.0},
      {"1,5e+2", ',', 150.0},
      {"25e-2", '.', 0.25},
      {"1e-400", '.', 0.0},  // below double's range
      {"0.100000000000023", '.', 0.100000000000023},
      {"12.5", ',', std::nullopt},  // another separator than the user's
      {"1,5", '.', std::nullopt},
      {"", '.', std::nullopt},
      {"   ", '.', std::nullopt},
      {".", '.', std::nullopt},
      {"-", '.', std::nullopt},
      {"1E", '.', std::nullopt},
      {"1e+", '.', std::nullopt},
      {"1 2", '.', std::nullopt},
      {"1.2.3", '.', std::nullopt},
      {"--1", '.', std::nullopt},
      {"abc", '.', std::nullopt},
      {"12x", '.', std::nullopt},
      {"0x10", '.', std::nullopt},
      {"\t1", '.', std::nullopt},
      {"inf", '.', std::nullopt},
      {"nan", '.', std::nullopt},
      {"1e400", '.', std::nullopt},  // beyond double's range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.Text + "\"");
    EXPECT_EQ(StrToFloatLocale(c.Text, c.Separator), c.Expected);
  }
}

TEST(OldFormat, GeneralFormatOfEverySixByteRealReadsBackExactly) {
  // Fifteen digits are more than a 40-bit significand needs, so a settings file holds every
  // value exactly. A fixed walk over mantissas and exponents keeps the run reproducible.
  uint64_t state = 0x9E3779B97F4A7C15ULL;
  for (int i = 0; i < 20000; ++i) {
    // Unsigned arithmetic wraps at 64 bits, which this generator relies on. The lowest bits of
    // such a sequence repeat quickly, so the bytes below are taken from bit 8 upwards.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    std::array<uint8_t, 6> bytes{};
    for (int b = 0; b < 6; ++b) bytes[b] = static_cast<uint8_t>(state >> (8 * b + 8));
    // Byte 0 is the exponent, and 0 there means the value zero whatever the other bytes hold, so
    // those bytes could not come back. The mapping keeps it in 1 to 255: 0 gives 1, 254 gives 255
    // and 255 gives 1.
    bytes[0] = static_cast<uint8_t>(1 + bytes[0] % 255);
    const Real48 value = Real48::FromBytes(bytes);
    const std::string text = FloatToStrGeneral(value.ToDouble(), ',');
    const std::optional<double> back = StrToFloatLocale(text, ',');
    ASSERT_TRUE(back.has_value()) << text;
    // Comparing the six bytes covers the sign and each bit of the significand.
    ASSERT_EQ(Real48::FromDouble(*back).Bytes(), bytes) << text;
  }
}

// The C library's own separator follows its locale (a Qt program sets the user's); the old
// formatting must not. Runs under whichever comma locale is installed, and restores the old one.
TEST(OldFormat, SeparatorsNeverComeFromTheCLibraryLocale) {
  // A null name only asks for the current locale. The answer is copied, because later setlocale
  // calls may overwrite the buffer it points to.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  const char* comma = nullptr;
  // The empty name stands for the locale of the environment. setlocale returns null and changes
  // nothing when a locale is not installed, but one that is installed and uses a point stays set,
  // so the skip below restores the old locale too.
  for (const char* name : {"", "hu_HU.UTF-8", "de_DE.UTF-8", "ro_RO.UTF-8", "sk_SK.UTF-8"}) {
    if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',') {
      comma = name;
      break;
    }
  }
  if (!comma) {
    std::setlocale(LC_ALL, previous.c_str());
    GTEST_SKIP() << "no decimal-comma locale installed";
  }
  SCOPED_TRACE(std::string("locale ") + std::setlocale(LC_ALL, nullptr));
  for (const char separator : {'.', ','}) {
    const std::string s(1, separator);
    EXPECT_EQ(FormatFixed(2.125, 5, 2, separator), " 2" + s + "13");
    EXPECT_EQ(FormatFixed(1000.0, 0, 4, separator), "1000" + s + "0000");
    // The width counts the separator byte: four blanks and six characters make 10. The expected
    // text is split in two because a hex escape takes in all hex digits that follow, so the zeros
    // would otherwise become part of \xA0.
    EXPECT_EQ(FormatNumber(50000, 0, '\xA0', separator, 10),
              "    50\xA0"
              "000");
    EXPECT_EQ(FloatToStrGeneral(8.5, separator), "8" + s + "5");
    EXPECT_EQ(FloatToStrGeneral(2e50, separator), "2E50");
    EXPECT_EQ(FormatInt(-1234567, 9), " -1234567");
    for (const double value : {8.5, 2e50, -7.25, 0.125}) {
      const std::string text = FloatToStrGeneral(value, separator);
      EXPECT_EQ(StrToFloatLocale(text, separator), value) << text;
    }
  }
  // The checks above are EXPECT and not ASSERT, so a failure still reaches this line and the
  // locale does not leak into other tests.
  std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace

/*
 * Checks a six-byte floating-point type by converting doubles and long doubles into it and back,
 * with bytes worked out by hand. The tables fix the byte layout first, then exactness, rounding to
 * 40 significant bits, what happens outside the range, and comparison. Expected values are built
 * with ldexp from powers of two, so they are exact and can be compared with plain equality.
 */
#include "engine/datafiles/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Bytes = std::array<uint8_t, 6>;

// Exponent byte 0xFF means 2^(255 - 129) = 2^126, and 39 stored mantissa bits all set give a
// significand of 2 - 2^-39.
const double Largest = std::ldexp(2.0 - std::ldexp(1.0, -39), 126);
// Exponent byte 1 gives 2^(1 - 129). Byte 0 is taken by the value 0, so nothing smaller can be
// held.
const double Smallest = std::ldexp(1.0, -128);

TEST(Real48, BytesOfKnownValues) {
  struct Case {
    const char* Name;
    double Value;
    Bytes Expected;
  };
  // Byte 0 is the exponent plus 129 and bytes 1 to 5 hold the mantissa, lowest byte first, without
  // its leading 1. For 100, 6 + 129 = 0x87, and the fraction 0.5625 = 1/2 + 1/16 sets bits 0x40
  // and 0x08 of byte 5.
  const std::vector<Case> cases = {
      {"zero", 0.0, {0, 0, 0, 0, 0, 0}},
      {"one", 1.0, {0x81, 0, 0, 0, 0, 0}},
      {"minus one: sign in the top bit of byte 5", -1.0, {0x81, 0, 0, 0, 0, 0x80}},
      {"one half", 0.5, {0x80, 0, 0, 0, 0, 0}},
      {"three: top mantissa bit", 3.0, {0x82, 0, 0, 0, 0, 0x40}},
      {"100 = 1.5625 * 2^6", 100.0, {0x87, 0, 0, 0, 0, 0x48}},
      {"lowest mantissa bit", 1.0 + std::ldexp(1.0, -39), {0x81, 1, 0, 0, 0, 0}},
      {"largest", Largest, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
      {"smallest", Smallest, {0x01, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Real48::FromDouble(c.Value).Bytes(), c.Expected);
    EXPECT_EQ(Real48::FromBytes(c.Expected).ToDouble(), c.Value);
  }
}

TEST(Real48, ValuesOfFortyBitsRoundTripExactly) {
  // 2^40 - 1 uses the implied leading 1 and all 39 stored bits, so it would show a single lost
  // bit.
  for (double v : {8.5, 3000.0, -7.5, 1.0 / 1024, 1099511627775.0 /* 2^40 - 1 */, Largest, -Largest, Smallest,
                   std::ldexp(1.0, 126)}) {
    SCOPED_TRACE(v);
    const Real48 r = Real48::FromDouble(v);
    EXPECT_EQ(r.ToDouble(), v);
    EXPECT_EQ(r.ToLongDouble(), static_cast<long double>(v));
    EXPECT_EQ(Real48::FromBytes(r.Bytes()).ToDouble(), v);
  }
}

TEST(Real48, RoundsToNearestFortyBitSignificandTiesToEven) {
  struct Case {
    const char* Name;
    long double Value;
    long double Expected;
  };
  // A long double here selects the long double ldexp, so the sums below keep bits that a double
  // would drop. 1 + 2^-60 needs a 61-bit significand.
  const long double one = 1.0L;
  // Neighbours just above 1 are 2^-39 apart, so 1 + 2^-40 is a tie. Rounding through double first
  // would lose the 2^-60 and turn that case into a tie that falls to 1.
  const std::vector<Case> cases = {
      // 0.1 * 2^43 = 879609302220.8..., 1/3 * 2^41 = 733007751850.67: both round up.
      {"0.1", 0.1, std::ldexp(879609302221.0L, -43)},
      {"-0.1", -0.1, -std::ldexp(879609302221.0L, -43)},
      {"1/3", 1.0 / 3.0, std::ldexp(733007751851.0L, -41)},
      {"tie below an even mantissa stays", one + std::ldexp(one, -40), one},
      {"tie below an odd mantissa goes up", one + 3 * std::ldexp(one, -40), one + std::ldexp(one, -38)},
      {"just above a tie goes up", one + std::ldexp(one, -40) + std::ldexp(one, -52), one + std::ldexp(one, -39)},
      {"long double bits beyond double decide", one + std::ldexp(one, -40) + std::ldexp(one, -60),
       one + std::ldexp(one, -39)},
      {"carry into the next power of two", 2 - std::ldexp(one, -41), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Real48::FromLongDouble(c.Value).ToLongDouble(), c.Expected);
  }
  // FromDouble shares the rounding.
  EXPECT_EQ(Real48::FromDouble(0.1).ToLongDouble(), std::ldexp(879609302221.0L, -43));
}

TEST(Real48, OutOfRangeSaturatesOrFlushesWithoutTrapping) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* Name;
    double Value;
    double Expected;
    bool Fits;
  };
  // Range is judged after rounding: (2 - 2^-41) * 2^126 becomes 2^127 and no longer fits, while a
  // value a hair below the smallest rounds up to it. Fits refuses overflow and NaN but accepts
  // values that flush to 0.
  const std::vector<Case> cases = {
      {"1e39 saturates", 1e39, Largest, false},
      {"-1e300 saturates negative", -1e300, -Largest, false},
      {"rounds up past the largest", std::ldexp(2.0 - std::ldexp(1.0, -41), 126), Largest, false},
      {"infinity", inf, Largest, false},
      {"-infinity", -inf, -Largest, false},
      {"NaN gives 0", nan, 0.0, false},
      {"1e-40 flushes to 0", 1e-40, 0.0, true},
      {"-1e-300 flushes to 0", -1e-300, 0.0, true},
      {"just below the smallest rounds up to it", Smallest * (1 - std::ldexp(1.0, -45)), Smallest, true},
      {"largest fits", Largest, Largest, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Equality treats -0.0 and 0.0 alike, so the sign of a flushed zero is not pinned here.
    EXPECT_EQ(Real48::FromDouble(c.Value).ToDouble(), c.Expected);
    EXPECT_EQ(Real48::Fits(c.Value), c.Fits);
  }
}

TEST(Real48, ComparesByValue) {
  const Real48 minusTwo = Real48::FromDouble(-2), zero, half = Real48::FromDouble(0.5), one = Real48::FromDouble(1);
  EXPECT_LT(minusTwo, zero);
  EXPECT_LT(zero, half);
  EXPECT_LT(half, one);
  EXPECT_GT(one, minusTwo);
  EXPECT_EQ(one, Real48::FromDouble(1.0));
  EXPECT_NE(one, half);
  // A zero exponent means 0 whatever the other bits hold.
  const Real48 junkZero = Real48::FromBytes({0, 0x12, 0x34, 0, 0, 0x80});
  // Comparing the six bytes would fail here; the stored bytes still come back unchanged below.
  EXPECT_EQ(junkZero, zero);
  EXPECT_EQ(junkZero.ToDouble(), 0.0);
  EXPECT_EQ(junkZero.Bytes(), (Bytes{0, 0x12, 0x34, 0, 0, 0x80}));
}

}  // namespace

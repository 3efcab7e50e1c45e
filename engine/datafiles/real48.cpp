#include "engine/datafiles/real48.h"

#include <cmath>

namespace {

constexpr uint64_t HiddenBit = uint64_t{1} << 39;
constexpr int Bias = 129;

std::array<uint8_t, 6> Pack(int exponentByte, uint64_t mantissa, bool negative) {
  std::array<uint8_t, 6> bytes{};
  bytes[0] = static_cast<uint8_t>(exponentByte);
  for (int i = 1; i <= 5; ++i) {
    bytes[i] = static_cast<uint8_t>(mantissa & 0xFF);
    mantissa >>= 8;
  }
  if (negative) bytes[5] |= 0x80;
  return bytes;
}

std::array<uint8_t, 6> Largest(bool negative) { return Pack(255, HiddenBit - 1, negative); }

// The bytes of value rounded to nearest, ties to even; saturated tells whether the magnitude was
// too large (or infinite) and was clamped to the largest value.
std::array<uint8_t, 6> Encode(long double value, bool& saturated) {
  saturated = false;
  if (std::isnan(value) || value == 0) return {};
  const bool negative = std::signbit(value);
  const long double magnitude = std::fabs(value);
  if (std::isinf(magnitude)) {
    saturated = true;
    return Largest(negative);
  }
  int k = 0;
  const long double f = std::frexp(magnitude, &k);  // magnitude = f * 2^k, f in [0.5, 1)
  const long double scaled = std::ldexp(f, 40);     // [2^39, 2^40): exact, only the point moves
  const long double whole = std::floor(scaled);
  const long double rest = scaled - whole;  // exact: both lie in the same binade
  uint64_t q = static_cast<uint64_t>(whole);
  if (rest > 0.5L || (rest == 0.5L && (q & 1) != 0)) ++q;
  if (q == (HiddenBit << 1)) {  // rounded up into the next binade
    q = HiddenBit;
    ++k;
  }
  // magnitude ~ (q / 2^39) * 2^(k - 1), so the exponent byte is k - 1 + Bias.
  const int exponentByte = k - 1 + Bias;
  if (exponentByte < 1) return {};  // below 2^-128: flushed to 0
  if (exponentByte > 255) {
    saturated = true;
    return Largest(negative);
  }
  return Pack(exponentByte, q - HiddenBit, negative);
}

}  // namespace

Real48 Real48::FromLongDouble(long double value) {
  bool saturated = false;
  Real48 r;
  r.bytes_ = Encode(value, saturated);
  return r;
}

// A double widens to long double exactly, so both entries share one rounding.
Real48 Real48::FromDouble(double value) { return FromLongDouble(value); }

bool Real48::Fits(long double value) {
  if (!std::isfinite(value)) return false;
  bool saturated = false;
  Encode(value, saturated);
  return !saturated;
}

Real48 Real48::FromBytes(const std::array<uint8_t, 6>& bytes) {
  Real48 r;
  r.bytes_ = bytes;
  return r;
}

long double Real48::ToLongDouble() const {
  if (bytes_[0] == 0) return 0.0L;
  uint64_t mantissa = 0;
  for (int i = 5; i >= 1; --i) mantissa = (mantissa << 8) | bytes_[i];
  mantissa &= HiddenBit - 1;
  const long double magnitude = std::ldexp(static_cast<long double>(HiddenBit | mantissa), bytes_[0] - Bias - 39);
  return (bytes_[5] & 0x80) != 0 ? -magnitude : magnitude;
}

// 40 significant bits and exponents of -128..126 lie well inside double: the narrowing is exact.
double Real48::ToDouble() const { return static_cast<double>(ToLongDouble()); }

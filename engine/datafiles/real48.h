#pragma once
// The six-byte real of both programs: speeds, consumptions, extra costs, the fuel price and the
// search costs are held in it, so rounding and tie-breaking match the original arithmetic.
//
// Layout, 6 bytes little-endian:
//   byte 0      exponent E, bias 129; E = 0 means the value 0 (the other bits are then ignored)
//   bytes 1..5  39-bit mantissa M below an implicit leading 1, lowest byte first
//   byte 5 b7   sign
// value = (-1)^sign * (1 + M / 2^39) * 2^(E - 129)
// Magnitudes run from 2^-128 (about 2.9e-39) to (2 - 2^-39) * 2^126 (about 1.7e38); there are no
// subnormals, infinities or NaNs. Every value converts exactly to double and to long double.
#include <array>
#include <compare>
#include <cstdint>

class Real48 {
 public:
  constexpr Real48() = default;  // the value 0

  // Rounds to the nearest 40-bit significand, ties to even. Out of range, the result saturates
  // rather than trapping: a magnitude that rounds below 2^-128 becomes 0, one above the largest
  // value (infinities included) becomes the largest value of its sign, and NaN becomes 0.
  // Readers that must refuse such values check Fits first.
  static Real48 FromDouble(double value);
  static Real48 FromLongDouble(long double value);

  // True when value is finite and FromLongDouble neither saturates it to the largest value
  // (a magnitude that rounds to 2^127 or beyond). Tiny magnitudes fit: they become 0, as the
  // old run-time library flushed them.
  static bool Fits(long double value);

  double ToDouble() const;
  long double ToLongDouble() const;

  // The classic byte layout above; FromBytes keeps the bytes as given (a zero exponent with
  // other bits set still reads as 0).
  std::array<uint8_t, 6> Bytes() const { return bytes_; }
  static Real48 FromBytes(const std::array<uint8_t, 6>& bytes);

  // By value: every zero-exponent pattern equals 0.
  friend bool operator==(const Real48& a, const Real48& b) { return a.ToDouble() == b.ToDouble(); }
  friend std::partial_ordering operator<=>(const Real48& a, const Real48& b) { return a.ToDouble() <=> b.ToDouble(); }

 private:
  std::array<uint8_t, 6> bytes_{};
};

#pragma once
// The value a long double takes when stored as a six-byte real and read back, computed on the
// bits of the 80-bit extended format for the search's inner loop; agrees exactly with
// Real48::FromLongDouble(x).ToLongDouble(), which it falls back to outside the ordinary range.
#include <cfloat>
#include <cstdint>
#include <cstring>

#include "engine/datafiles/real48.h"

inline long double RoundToReal48(long double x) {
#if LDBL_MANT_DIG == 64
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &x, 10);
  uint64_t mantissa;  // explicit leading bit at bit 63
  uint16_t signAndExponent;
  std::memcpy(&mantissa, bytes, 8);
  std::memcpy(&signAndExponent, bytes + 8, 2);
  const int exponent = (signAndExponent & 0x7FFF) - 16383;  // x = 1.m * 2^exponent
  // Six-byte reals hold magnitudes 2^-128 .. below 2^127; keep clear of both ends here.
  if (x == 0 || exponent < -120 || exponent > 120 || (mantissa >> 63) == 0)
    return Real48::FromLongDouble(x).ToLongDouble();
  constexpr int Dropped = 64 - 40;
  const uint64_t rest = mantissa & ((uint64_t{1} << Dropped) - 1);
  uint64_t kept = mantissa >> Dropped;
  constexpr uint64_t Half = uint64_t{1} << (Dropped - 1);
  if (rest > Half || (rest == Half && (kept & 1) != 0)) ++kept;
  int newExponent = exponent;
  if (kept >> 40) {  // carried into the next binade
    kept >>= 1;
    ++newExponent;
  }
  mantissa = kept << Dropped;
  signAndExponent = static_cast<uint16_t>((signAndExponent & 0x8000) | (newExponent + 16383));
  std::memcpy(bytes, &mantissa, 8);
  std::memcpy(bytes + 8, &signAndExponent, 2);
  long double result;
  std::memcpy(&result, bytes, sizeof result);
  return result;
#else
  return Real48::FromLongDouble(x).ToLongDouble();
#endif
}

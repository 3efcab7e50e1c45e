#pragma once
// A small generator of our own (SplitMix64), so the data set does not depend on a standard
// library's distributions: the same seed gives the same numbers with every compiler.
#include <cstdint>

class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  double Between(double low, double high) { return low + (high - low) * Uniform(); }

 private:
  uint64_t state_;
};

inline uint64_t MixSeed(uint64_t seed, uint64_t value) {
  SeededRandom r(seed ^ (value * 0xD6E8FEB86659FD93ull));
  return r.Next();
}

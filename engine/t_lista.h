#pragma once
// The fixed table of 31100 32-bit entries (indices 0..31099) in which the point table and the
// road graph's per-point tables keep their references. Entries hold nothing defined until
// written; each user tracks which entries are valid.
#include <cstdint>
#include <vector>

class TLista {
 public:
  static constexpr uint32_t Size = 31100;

  // Throws ENincsMemoria when the storage cannot be had.
  TLista();

  // An index outside 0..31099 is a caller's bug; it throws std::out_of_range instead of
  // touching memory outside the table.
  uint32_t Get(uint32_t i) const;
  void Put(uint32_t i, uint32_t value);

 private:
  std::vector<uint32_t> entries_;
};

/*
 * Converts names between plain text and the stored form, unscrambling a copy.
 */
#include "engine/datafiles/name_record.h"

void NameScramble(std::span<uint8_t, 28> bytes) {
  const auto key = static_cast<uint8_t>(bytes[26] + bytes[27]);
  for (size_t i = 1; i <= 10; ++i) bytes[i] ^= key;
}

std::string NameRecord::PlainName() const {
  std::array<uint8_t, Size> plain = Bytes;
  NameScramble(plain);
  return GetShortString(plain, 0, 25);
}

NameRecord NameRecord::Make(std::string_view dataCharsetName, uint16_t settlement) {
  NameRecord r;
  PutShortString(r.Bytes, 0, 25, dataCharsetName);
  // Must precede NameScramble, whose key is the sum of these two bytes: settlement 300 gives 44 +
  // 1 = 45.
  PutWord(r.Bytes, 26, settlement);
  NameScramble(r.Bytes);
  return r;
}

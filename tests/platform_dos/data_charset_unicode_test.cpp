// DataCharset <-> Unicode agrees with the engine's DataCharset -> code page 1250 table.
#include "engine/datafiles/data_charset_unicode.h"

#include <gtest/gtest.h>

#include "engine/ce_text.h"
#include "engine/datafiles/cp1250_unicode.h"

namespace {

// Walks all 256 bytes and compares the direct conversion with the two-step way through
// DosToWinChar and Cp1250ToUnicode, then converts each letter back.
TEST(DataCharsetUnicode, AgreesWithTheEnginesTableForEveryByte) {
  int letters = 0;
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const char32_t u = DataCharsetToUnicode(static_cast<uint8_t>(b));
    const char win = DosToWinChar(static_cast<char>(b));
    if (b < 0x80) {
      EXPECT_EQ(u, static_cast<char32_t>(b));
    } else if (static_cast<uint8_t>(win) == b) {
      // A high byte that DosToWinChar leaves unchanged counts as unassigned.
      EXPECT_EQ(u, 0u);  // no letter
    } else {
      ++letters;
      EXPECT_EQ(u, Cp1250ToUnicode(win));
      const auto back = UnicodeToDataCharset(u);
      ASSERT_TRUE(back);
      // Bytes 0x80 and 0x90 share one character, so the way back can give only one of them, 0x90.
      EXPECT_EQ(*back, b == 0x80 ? 0x90 : b);
    }
  }
  EXPECT_EQ(letters, 52);
  EXPECT_FALSE(UnicodeToDataCharset(U'€'));
  EXPECT_EQ(UnicodeToDataCharset(U'A'), 'A');
}

}  // namespace

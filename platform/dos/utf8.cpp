/*
 * Decodes strictly from front to back: the first malformed sequence discards the whole result.
 */
#include "platform/dos/utf8.h"

#include <cstdint>

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<uint8_t>(text[i]);
    const size_t extra = lead < 0x80             ? 0
                         : (lead & 0xE0) == 0xC0 ? 1
                         : (lead & 0xF0) == 0xE0 ? 2
                         : (lead & 0xF8) == 0xF0 ? 3
                                                 : 4;
    // For a single byte the added 1 keeps the test from failing; longer sequences need their last
    // byte inside the text.
    if (extra == 4 || i + extra >= text.size() + (extra == 0)) return std::nullopt;
    // Keeps the lead's payload bits: mask 0x1F, 0x0F or 0x07.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = c << 6 | (next & 0x3F);
    }
    out += c;
    i += 1 + extra;
  }
  return out;
}

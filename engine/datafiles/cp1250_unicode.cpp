/*
 * Converts between code page 1250 and UTF-8 one character at a time, with a Unicode code point as
 * the step between. Both directions rest on one table for bytes 80..FF: decoding indexes it
 * directly, encoding searches a copy sorted by code point that is built on first use. Bytes below
 * 80 are ASCII and bypass the table.
 */
#include "engine/datafiles/cp1250_unicode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace {
constexpr char32_t UpperHalf[128] = {
#include "engine/datafiles/cp1250_unicode_table.inc"
};

void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

// Characters without a place of their own -> the character whose place they take.
constexpr std::pair<char32_t, char32_t> StandIns[] = {
    {U'Ș', U'Ş'}, {U'ș', U'ş'}, {U'Ț', U'Ţ'}, {U'ț', U'ţ'}, {U'ẞ', U'ß'}};

// The upper half's characters sorted by code point, for the way back.
struct UpperHalfIndex {
  std::array<std::pair<char32_t, uint8_t>, 128> Entries{};
  size_t Count = 0;

  // Undefined bytes, 0 in the table, get no entry. Only the first Count entries are sorted, since
  // the unused ones behind them have key 0 and would move to the front.
  UpperHalfIndex() {
    for (int i = 0; i < 128; ++i)
      if (UpperHalf[i] != 0) Entries[Count++] = {UpperHalf[i], static_cast<uint8_t>(0x80 + i)};
    std::sort(Entries.begin(), Entries.begin() + static_cast<std::ptrdiff_t>(Count));
  }

  std::optional<uint8_t> Find(char32_t u) const {
    const auto end = Entries.begin() + static_cast<std::ptrdiff_t>(Count);
    const auto it = std::lower_bound(Entries.begin(), end, u, [](const auto& e, char32_t v) { return e.first < v; });
    return it != end && it->first == u ? std::optional<uint8_t>(it->second) : std::nullopt;
  }
};

const UpperHalfIndex& Index() {
  static const UpperHalfIndex index;
  return index;
}
}  // namespace

char UnicodeToCp1250(char32_t u) {
  if (u < 0x80) return static_cast<char>(u);
  for (auto [from, to] : StandIns)
    if (u == from) u = to;
  const std::optional<uint8_t> b = Index().Find(u);
  return b ? static_cast<char>(*b) : '?';
}

char32_t Cp1250ToUnicode(char c) {
  const auto b = static_cast<uint8_t>(c);
  return b < 0x80 ? b : UpperHalf[b - 0x80];
}

std::string Cp1250ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    const char32_t u = Cp1250ToUnicode(c);
    // A 0 from a nonzero byte marks an undefined byte; a real NUL passes through unchanged.
    AppendUtf8(out, u == 0 && c != 0 ? U'\uFFFD' : u);
  }
  return out;
}

std::string Utf8ToCp1250(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<uint8_t>(text[i]);
    char32_t u;
    size_t n;
    if (b < 0x80)
      u = b, n = 1;
    else if ((b & 0xE0) == 0xC0)
      u = b & 0x1F, n = 2;
    else if ((b & 0xF0) == 0xE0)
      u = b & 0x0F, n = 3;
    else if ((b & 0xF8) == 0xF0)
      u = b & 0x07, n = 4;
    else
      u = 0xFFFD, n = 1;
    // A sequence cut short by the end of the text takes the bytes that are left; the shifts below
    // push FFFD out of the table's range, so it becomes one '?'.
    if (i + n > text.size()) n = text.size() - i, u = 0xFFFD;
    // C5 91 gives 5, then (5 << 6) | 11 hex = 151 hex, the letter ő.
    for (size_t k = 1; k < n; ++k) u = (u << 6) | (static_cast<uint8_t>(text[i + k]) & 0x3F);
    out += UnicodeToCp1250(u);
    i += n;
  }
  return out;
}

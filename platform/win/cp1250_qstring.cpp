/*
 * Translates text one character at a time through the data library's table. Decoding looks up each
 * byte directly; encoding keeps code units below 0x80 and searches a reverse index built from the
 * same table, so both directions agree.
 */
#include "platform/win/cp1250_qstring.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/datafiles/cp1250_unicode.h"

namespace {

// The upper half's characters sorted by code point, for the way back.
struct UpperHalfIndex {
  std::array<std::pair<char16_t, char>, 128> Entries{};
  size_t Count = 0;

  UpperHalfIndex() {
    for (int b = 0x80; b <= 0xFF; ++b) {
      const char32_t u = Cp1250ToUnicode(static_cast<char>(b));
      // Undefined bytes come back as 0 and are left out, so only the first Count entries are
      // filled and the sort and the search must stop there.
      if (u != 0) Entries[Count++] = {static_cast<char16_t>(u), static_cast<char>(b)};
    }
    std::sort(Entries.begin(), Entries.begin() + Count);
  }

  char Find(char16_t u) const {
    const auto end = Entries.begin() + Count;
    const auto it = std::lower_bound(Entries.begin(), end, std::pair<char16_t, char>{u, '\0'},
                                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return it != end && it->first == u ? it->second : '?';
  }
};

const UpperHalfIndex& Index() {
  // Built on the first call and then shared; the language runs this initialisation once even with
  // several threads.
  static const UpperHalfIndex index;
  return index;
}

}  // namespace

QString Cp1250ToQString(std::string_view cp1250) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp1250.size()));
  for (char c : cp1250) {
    const char32_t u = Cp1250ToUnicode(c);
    // Zero means "undefined" except for byte 0 itself, which stays a NUL character.
    out.append(QChar(u == 0 && c != 0 ? char16_t{0xFFFD} : static_cast<char16_t>(u)));
  }
  return out;
}

std::string QStringToCp1250(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t u = text[i].unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      out += '?';  // one character beyond the Basic Multilingual Plane
      ++i;
    } else {
      out += u < 0x80 ? static_cast<char>(u) : Index().Find(u);
    }
  }
  return out;
}

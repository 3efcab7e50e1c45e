/*
 * Converts text character by character in both directions, so that a character without a
 * counterpart costs one replacement and not the whole text.
 */
#include "platform/win/cp1250_qstring.h"

#include <algorithm>

#include "engine/datafiles/cp1250_unicode.h"

namespace {

// Combining marks come only from decomposed input; composing costs nothing without them.
bool HasCombiningMark(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isMark(); });
}

}  // namespace

QString Cp1250ToQString(std::string_view cp1250) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp1250.size()));
  for (char c : cp1250) {
    const char32_t u = Cp1250ToUnicode(c);
    // A zero result marks an undefined byte only when the byte itself is not zero; a real NUL
    // stays NUL.
    out.append(QChar(u == 0 && c != 0 ? char16_t{0xFFFD} : static_cast<char16_t>(u)));
  }
  return out;
}

std::string QStringToCp1250(const QString& text) {
  const QString composed = HasCombiningMark(text) ? text.normalized(QString::NormalizationForm_C) : text;
  std::string out;
  out.reserve(static_cast<size_t>(composed.size()));
  for (qsizetype i = 0; i < composed.size(); ++i) {
    const char16_t u = composed[i].unicode();
    // A surrogate pair is two QChars but one character, so an emoji gives a single '?'; a lone
    // surrogate also gives one.
    if (QChar::isHighSurrogate(u) && i + 1 < composed.size() && composed[i + 1].isLowSurrogate()) {
      out += '?';  // one character beyond the Basic Multilingual Plane
      ++i;
    } else {
      out += QChar::isSurrogate(u) ? '?' : UnicodeToCp1250(u);
    }
  }
  return out;
}

// Code page 1250 <-> QString: every defined byte goes there and back, the letters of the four
// languages land on their Unicode characters, and what cannot be held becomes '?'.
#include "platform/win/cp1250_qstring.h"

#include <gtest/gtest.h>

namespace {

bool Undefined(int b) { return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98; }

TEST(Cp1250QString, EveryDefinedByteGoesThereAndBack) {
  std::string all;
  for (int b = 0; b < 256; ++b)
    if (!Undefined(b)) all += static_cast<char>(b);
  const QString text = Cp1250ToQString(all);
  ASSERT_EQ(text.size(), 251);
  EXPECT_EQ(QStringToCp1250(text), all);
}

TEST(Cp1250QString, LettersOfTheFourLanguagesMapToTheirCharacters) {
  struct Case {
    const char* Cp1250;
    const char16_t* Unicode;
  };
  const Case cases[] = {
      {"\xF5\xFB\xD5\xDB", u"őűŐŰ"},       // Hungarian double acute
      {"\xE3\xBA\xFE\xAA\xDE", u"ăşţŞŢ"},  // Romanian, cedilla forms as code page 1250 has them
      {"\xE4\xF6\xFC\xDF", u"äöüß"},      {"\xBE\xE5\x9D\xF4\x8A\xE8", u"ľĺťôŠč"}, {"\x80\x84\x93\x94\x96", u"€„“”–"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp1250ToQString(c.Cp1250), QString::fromUtf16(c.Unicode));
    EXPECT_EQ(QStringToCp1250(QString::fromUtf16(c.Unicode)), c.Cp1250);
  }
}

TEST(Cp1250QString, LettersTypedInPlaceOfCodePage1250sOwnTakeTheirPlaces) {
  struct Case {
    const char* Name;
    const char16_t* Unicode;
    const char* Cp1250;
  };
  const Case cases[] = {
      {"Romanian comma-below as cedilla", u"ȘșȚț", "\xAA\xBA\xDE\xFE"},
      {"capital sharp s as sharp s", u"\u1E9E", "\xDF"},
      {"composed: base letter and combining accent", u"s\u0326t\u0327l\u030Ca\u0301", "\xBA\xFE\xBE\xE1"},
      {"a combining accent without a composed letter", u"q\u0301", "q?"},
  };
  for (const Case& c : cases) EXPECT_EQ(QStringToCp1250(QString::fromUtf16(c.Unicode)), c.Cp1250) << c.Name;
}

TEST(Cp1250QString, WhatCodePage1250CannotHoldBecomesAQuestionMark) {
  EXPECT_EQ(Cp1250ToQString("\x81"), QString(QChar(0xFFFD)));
  EXPECT_EQ(QStringToCp1250(QString::fromUtf16(u"a\uFFFDб\u4E2D")), "a???");
  EXPECT_EQ(QStringToCp1250(QString::fromUtf16(u"x\U0001F600y")), "x?y");  // one character, two halves
  EXPECT_EQ(QStringToCp1250(QString(QChar(0xD800))), "?");                 // a lone half
  EXPECT_EQ(Cp1250ToQString(std::string_view("a\0b", 3)).size(), 3);
}

}  // namespace

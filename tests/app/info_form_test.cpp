// The information window: its memo, its font and its size following the lines.
#include "app/info_form.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <string>
#include <vector>

#include "engine/common.h"
#include "platform/win/cp1250_qstring.h"

namespace {

// A scroll bar with maximum 0 has nothing to scroll, so the two zero maxima show that each line
// fits the memo in width and height. The built-in 239 by 116 is only a lower bound in the loop.
TEST(InfoFormTest, TheWindowGrowsPastItsBuiltInSizeUntilEveryLineShowsWhole) {
  // 7 characters of prefix, 60 wide letters and 4 accented letters in code page 1250, 71 in all.
  const std::string longName = "   H : " + std::string(60, 'W') + "\xE1\xE9\xF5\xFB";
  const struct {
    const char* Name;
    std::vector<std::string> Lines;
  } cases[] = {
      {"two short lines", {"Erd\xE9ly", "   H : Torda"}},
      {"one long line", {"Erd\xE9ly", longName}},
      {"twenty lines", std::vector<std::string>(20, "   G : Klausenburg")},
      {"twenty long lines", std::vector<std::string>(20, longName)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TInfoForm form;
    form.SetLines(c.Lines);
    form.show();
    EXPECT_GE(form.width(), 239);
    EXPECT_GE(form.height(), 116);
    EXPECT_EQ(form.mmoInfo->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(form.mmoInfo->horizontalScrollBar()->maximum(), 0);
    // The line break goes between lines only: "Erd\xE9ly" and "   H : Torda" must read back as
    // those two joined by one "\n", with none at the end.
    EXPECT_EQ(QStringToCp1250(form.mmoInfo->toPlainText()), [&] {
      std::string text;
      for (const std::string& line : c.Lines) text += (text.empty() ? "" : "\n") + line;
      return text;
    }());
  }
  // Here the size must match exactly, so a form that grew for short lines too would fail.
  TInfoForm small;
  small.SetLines(cases[0].Lines);
  EXPECT_EQ(small.size(), QSize(239, 116)) << "short lines keep the built-in size";
}

TEST(InfoFormTest, TheMemoIsReadOnlyUnwrappedInThePlaceNameFaceAndSkippedByTab) {
  CommonInit();
  // The global face name is swapped only while the form is built, so the form has to take it in
  // its constructor. It is put back before the first check, so that a failure cannot leave it
  // changed for other tests.
  const std::string saved = CeFontName;
  CeFontName = "Times New Roman";
  TInfoForm form;
  CeFontName = saved;
  EXPECT_EQ(form.objectName(), "InfoForm");
  EXPECT_TRUE(form.mmoInfo->isReadOnly());
  EXPECT_EQ(form.mmoInfo->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(form.mmoInfo->font().family(), QStringLiteral("Times New Roman"));
  // Qt gives pixelSize() as -1 for a font sized in points, so this also requires the size to be
  // set in pixels.
  EXPECT_EQ(form.mmoInfo->font().pixelSize(), 15);
  EXPECT_FALSE(form.mmoInfo->focusPolicy() & Qt::TabFocus);
}

}  // namespace

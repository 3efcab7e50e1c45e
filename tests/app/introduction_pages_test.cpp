// The introduction pages: the four letters, the ruled page and its paging, the texts per
// language.
#include <gtest/gtest.h>

#include <QPushButton>

#include "app/intro_letters.h"
#include "app/szoveg_form.h"
#include "engine/common.h"
#include "platform/win/cp1250_qstring.h"
#include "platform/win/image_canvas.h"

namespace {

TEST(IntroLetters, FourLettersOfThirtyToFortyLinesThatFitThePage) {
  CommonInit();
  ImageCanvas canvas(10, 10, 96);
  canvas.Font.Name = CeFontName;
  canvas.Font.Size = 10;
  for (int textSet = 0; textSet < 4; ++textSet) {
    SCOPED_TRACE(textSet);
    const auto letter = IntroLetter(textSet);
    EXPECT_GE(letter.size(), 30u);
    EXPECT_LE(letter.size(), 40u);
    // Written from x 55 on a page 627 pixels wide.
    for (std::string_view line : letter) EXPECT_LE(55 + canvas.TextWidth(line), 620) << line;
  }
  EXPECT_TRUE(IntroLetter(4).empty());
  EXPECT_TRUE(IntroLetter(-1).empty());
}

TEST(IntroLetters, EveryLetterIsWholeInCodePage1250) {
  // A letter that code page 1250 has no place for would have become '?'; the letters hold none.
  for (int textSet = 0; textSet < 4; ++textSet)
    for (std::string_view line : IntroLetter(textSet)) EXPECT_EQ(line.find('?'), std::string_view::npos) << line;
}

class IntroductionPagesTest : public ::testing::Test {
 protected:
  void SetUp() override { CommonInit(); }
  // Shown (as the reader is) with the page this high.
  std::unique_ptr<TSzovegForm> Show(int height) {
    auto form = std::make_unique<TSzovegForm>(nullptr, uiLanguage, 1024, 96);
    form->resize(form->width(), height);
    form->show();
    return form;
  }
  int uiLanguage = 1;
};

TEST_F(IntroductionPagesTest, TheRuledPageMeasuresItsLines) {
  auto form = Show(400);
  EXPECT_EQ(form->IntroPageWidth, 627);
  EXPECT_EQ(form->IntroPageHeight, 400);
  ASSERT_GT(form->IntroLineHeight, 0);
  // Ruled lines from 3 line heights down while a line height is left; two fewer text lines.
  int ruled = 0;
  for (int y = 3 * form->IntroLineHeight; ruled == 0 || y <= 400 - form->IntroLineHeight; y += form->IntroLineHeight)
    ++ruled;
  EXPECT_EQ(form->IntroLinesPerPage, ruled - 2);
  // Cream paper, an aqua ruled line, the red margin at x 44.
  const ImageCanvas& page = form->Page();
  EXPECT_EQ(page.GetPixel(600, 3), 0x00DCFFFFu);
  EXPECT_EQ(page.GetPixel(600, 3 * form->IntroLineHeight), 0x00FFFF00u);
  EXPECT_EQ(page.GetPixel(44, 5), 0x000000FFu);
  EXPECT_EQ(page.GetPixel(600, 2 * form->IntroLineHeight), 0x000000FFu);
}

TEST_F(IntroductionPagesTest, PagesForwardAndBackStartAtTheSameLines) {
  auto form = Show(300);
  const int perPage = form->IntroLinesPerPage + 1;
  ASSERT_LT(perPage, form->IntroTotalLines);
  EXPECT_TRUE(form->btnNext->isVisible());
  EXPECT_TRUE(form->btnPrec->isVisible());
  EXPECT_TRUE(form->btnNext->isEnabled());
  EXPECT_FALSE(form->btnPrec->isEnabled());
  EXPECT_EQ(form->IntroLastLine, perPage - 1);

  form->btnNext->click();
  EXPECT_EQ(form->IntroFirstLine, perPage);
  EXPECT_TRUE(form->btnPrec->isEnabled());
  while (form->btnNext->isEnabled()) form->btnNext->click();
  EXPECT_EQ(form->IntroLastLine, form->IntroTotalLines - 1);
  while (form->btnPrec->isEnabled()) form->btnPrec->click();
  EXPECT_EQ(form->IntroFirstLine, 0);
  EXPECT_EQ(form->IntroLastLine, perPage - 1);

  // A new showing starts again at page 0.
  form->btnNext->click();
  form->hide();
  form->show();
  EXPECT_EQ(form->IntroFirstLine, 0);
}

TEST_F(IntroductionPagesTest, ButtonsByTheLengthOfTheLetter) {
  // Taller than the letter: no paging at all.
  auto tall = Show(1400);
  EXPECT_GE(tall->IntroLinesPerPage, tall->IntroTotalLines);
  EXPECT_FALSE(tall->btnNext->isVisible());
  EXPECT_FALSE(tall->btnPrec->isVisible());
  // The letter on one page: Enter closes it, as its button does.
  EXPECT_EQ(tall->focusWidget(), tall->btnExit);
  tall.reset();
  // Exactly one page: both shown, both disabled.
  auto form = Show(300);
  for (int height = 300; height < 1400; ++height) {
    form->hide();
    form->resize(form->width(), height);
    form->show();
    if (form->IntroLinesPerPage + 1 < form->IntroTotalLines) continue;
    ASSERT_EQ(form->IntroLinesPerPage + 1, form->IntroTotalLines) << height;
    EXPECT_TRUE(form->btnNext->isVisible());
    EXPECT_TRUE(form->btnPrec->isVisible());
    EXPECT_FALSE(form->btnNext->isEnabled());
    EXPECT_FALSE(form->btnPrec->isEnabled());
    return;
  }
  FAIL() << "no height gives a page of exactly the letter";
}

TEST_F(IntroductionPagesTest, CaptionsAndLetterOfTheLanguageReadAtEachShowing) {
  const struct {
    int Language;
    const char* Title;
    const char* Next;
    int TextSet;
  } cases[] = {
      {0, "Introducere", "&Urmator", 0},
      {1, "Bevezet\xF4", "&Kovetkez\xF4", 1},
      {2, "Ein leitung",
       "&N\xE4"
       "chste",
       2},
      {3, "\xDAvod",
       "&Nasleduj\xFA"
       "ci",
       3},
      {4, "Bevezet\xF4", "&Kovetkez\xF4", 1},
  };
  auto form = std::make_unique<TSzovegForm>(nullptr, uiLanguage, 1024, 96);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Language);
    uiLanguage = c.Language;
    form->hide();
    form->show();
    EXPECT_EQ(form->windowTitle(), Cp1250ToQString(c.Title));
    EXPECT_EQ(form->btnNext->text(), Cp1250ToQString(c.Next));
    EXPECT_EQ(form->Text().data(), IntroLetter(c.TextSet).data());
  }
  // Above 4: the texts stay, no letter is drawn, nothing to page.
  uiLanguage = 5;
  form->hide();
  form->show();
  EXPECT_EQ(form->windowTitle(), Cp1250ToQString("Bevezet\xF4"));
  EXPECT_TRUE(form->Text().empty());
  EXPECT_FALSE(form->btnNext->isEnabled());
}

}  // namespace

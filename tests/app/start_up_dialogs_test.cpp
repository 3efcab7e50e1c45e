// The two dialogs of the first run: the language and the Central European font.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/font_form.h"
#include "app/nyelv_form.h"
#include "engine/ce_text.h"
#include "engine/common.h"
#include "platform/win/cp1250_qstring.h"

namespace {

TEST(NyelvForm, ItemIndexIsTheUiLanguage) {
  TNyelvForm form;
  EXPECT_EQ(form.windowTitle(), "Limba-Nyelv-Sprache-Jazyk");
  EXPECT_EQ(form.ItemIndex(), 0);
  form.SetItemIndex(3);
  EXPECT_EQ(form.ItemIndex(), 3);
  EXPECT_EQ(form.radNyelvItems[3]->text(), "S l o v e n s k y");
  EXPECT_EQ(form.radNyelvItems[0]->text(), QString::fromUtf8("R o m â n ă"));
  form.radNyelvItems[1]->click();
  EXPECT_EQ(form.ItemIndex(), 1);
  form.SetItemIndex(7);
  EXPECT_EQ(form.ItemIndex(), -1);
}

TEST(FontForm, SpecialLettersAreTheTwentySixNationalLettersInLowerCase) {
  const std::string letters = SpecialLetters();
  ASSERT_EQ(letters.size(), 52u);
  EXPECT_EQ(Cp1250ToQString(letters), QString::fromUtf8("á ă â ä č ď é í î ň ó ö ő ô ř ŕ ş š ß ţ ť ú ü ű ý ž "));
}

TEST(FontForm, TextsOfTheLanguageItIsMadeWith) {
  const struct {
    int Language;
    const char* Letters;
  } cases[] = {{0, "Caractere speciale:"},
               {1, "Speciális betük:"},
               {2, "Spezielle Charaktere:"},
               {3, "Speciálne písmená"},
               {4, ""},
               {9, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Language);
    TFontForm form(nullptr, c.Language, nullptr);
    EXPECT_EQ(form.lblDuma->text(), QString::fromUtf8(c.Letters));
  }
}

TEST(FontForm, AChosenFaceBecomesTheCentralEuropeanFont) {
  CommonInit();
  std::string offered;
  std::optional<std::string> answer = "Liberation Serif";
  TFontForm form(nullptr, 1, [&](QWidget*, const std::string& face) {
    offered = face;
    return answer;
  });
  form.show();
  EXPECT_EQ(form.lblM->font().family(), "Arial Narrow CE");
  EXPECT_EQ(form.lblKar->text(), Cp1250ToQString(SpecialLetters()));

  form.btnFont->click();
  EXPECT_EQ(offered, "Arial Narrow CE");
  EXPECT_EQ(CeFontName, "Liberation Serif");
  for (QLabel* sample : {form.lblKar, form.lblM, form.lblR, form.lblS})
    EXPECT_EQ(sample->font().family(), "Liberation Serif");

  // Cancelled: the face stays, the samples are shown again.
  answer.reset();
  form.btnFont->click();
  EXPECT_EQ(CeFontName, "Liberation Serif");
  CommonInit();
}

}  // namespace

// The two dialogs of the first run: the language and the Central European font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/app_services.h"
#include "app/font_form.h"
#include "app/nyelv_form.h"
#include "app/qt_translations.h"
#include "engine/ce_text.h"
#include "engine/common.h"
#include "platform/win/cp1250_qstring.h"

namespace {

// Button index and language number are the same thing here, 0 for Romanian up to 3 for Slovak, so
// reordering the buttons would change which language a stored number selects. An index with no
// button, such as 7, must clear the choice and read back as -1, not leave the earlier 1 standing.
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

// From the keyboard: the arrow keys move through the languages, Enter gives OK.
TEST(NyelvForm, ArrowKeysChooseTheLanguageAndEnterAccepts) {
  TNyelvForm form;
  form.SetItemIndex(1);
  // exec() blocks, so the keys are queued with a zero timer beforehand and arrive once the
  // dialog's own event loop is running.
  QTimer::singleShot(0, [&form] {
    QApplication::setActiveWindow(&form);  // as the window manager does
    ASSERT_EQ(form.focusWidget(), form.radNyelvItems[1]);
    // Up moves the choice from button 1 to button 0 and takes the focus along, which is why the
    // next line asks for the focus widget again instead of reusing a pointer.
    QTest::keyClick(form.focusWidget(), Qt::Key_Up);
    QTest::keyClick(form.focusWidget(), Qt::Key_Return);
  });
  EXPECT_EQ(form.exec(), QDialog::Accepted);
  EXPECT_EQ(form.ItemIndex(), 0);
}

TEST(FontForm, SpecialLettersAreTheTwentySixNationalLettersInLowerCase) {
  const std::string letters = SpecialLetters();
  // 26 letters, each followed by a blank and each one byte in code page 1250, give 52; the same
  // text in UTF-8 would be longer.
  ASSERT_EQ(letters.size(), 52u);
  EXPECT_EQ(Cp1250ToQString(letters), QString::fromUtf8("á ă â ä č ď é í î ň ó ö ő ô ř ŕ ş š ß ţ ť ú ü ű ý ž "));
}

// Languages without a text of their own, here 4 and 9, get an empty caption, not one borrowed from
// another language. No font is chosen in this test, so the chooser can stay empty.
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
  // CeFontName is a global that the chosen face overwrites, so CommonInit runs before the form is
  // made and again at the end, to keep this test's face out of the others.
  CommonInit();
  std::string offered;
  QFont offeredFont;
  std::optional<std::string> answer = "Liberation Serif";
  // The chooser stands in for the platform's dialog and captures answer by reference, so resetting
  // answer later turns the next click into a cancelled choice.
  TFontForm form(nullptr, 1, [&](QWidget*, const QFont& current) {
    offered = QStringToCp1250(current.family());
    offeredFont = current;
    return answer;
  });
  form.show();
  EXPECT_EQ(form.lblM->font().family(), "Arial Narrow CE");
  EXPECT_EQ(form.lblKar->text(), Cp1250ToQString(SpecialLetters()));

  form.btnFont->click();
  EXPECT_EQ(offered, "Arial Narrow CE");
  // In the samples' size and style.
  EXPECT_EQ(offeredFont.pointSizeF(), form.lblM->font().pointSizeF());
  EXPECT_EQ(offeredFont.bold(), form.lblM->font().bold());
  EXPECT_EQ(CeFontName, "Liberation Serif");
  for (QLabel* sample : {form.lblKar, form.lblM, form.lblR, form.lblS})
    EXPECT_EQ(sample->font().family(), "Liberation Serif");

  // Cancelled: the face stays, the samples are shown again.
  answer.reset();
  form.btnFont->click();
  EXPECT_EQ(CeFontName, "Liberation Serif");
  CommonInit();
}

// The platform's font dialog itself, answered from its own event loop.
TEST(FontForm, ThePlatformDialogOpensOnTheCurrentFont) {
  // Face is what ChooseFontWithDialog must return. An untouched dialog gives back the name that
  // was passed in, although the dialog itself displays the installed family; a cancelled one gives
  // no value.
  const struct {
    const char* Name;
    int PointSize;
    bool Bold, Italic;
    std::function<void(QFontDialog&)> Answer;
    std::optional<std::string> Face;
  } cases[] = {
      {"OK untouched keeps the face's own name", 9, false, false, [](QFontDialog& d) { d.accept(); },
       "Arial Narrow CE"},
      {"bold italic, untouched", 11, true, true, [](QFontDialog& d) { d.accept(); }, "Arial Narrow CE"},
      {"another face", 10, true, false,
       [](QFontDialog& d) {
         d.setCurrentFont(QFont(QStringLiteral("Liberation Serif")));
         d.accept();
       },
       "Liberation Serif"},
      {"cancelled", 9, false, false, [](QFontDialog& d) { d.reject(); }, std::nullopt},
  };
  // Also with Qt's Hungarian texts, whose translated style names the dialog cannot match to a
  // face's own ("Regular") by itself.
  QtTranslations translations;
  for (const int language : {-1, 1})
    for (const auto& c : cases) {
      // Building the trace text also switches the translation through Use(language), so this line
      // is part of the set-up: without it both passes would run with the same texts.
      SCOPED_TRACE(std::string(c.Name) + (translations.Use(language) ? ", Qt's Hungarian texts" : ""));
      QFont current(QStringLiteral("Arial Narrow CE"));
      current.setPointSize(c.PointSize);
      current.setBold(c.Bold);
      current.setItalic(c.Italic);
      const QFont preset = FontDialogPreset(current);
      // QFontInfo reports the family really used after substitution, and the preset must carry
      // that one, since the requested name is not an installed family.
      EXPECT_EQ(preset.family(), QFontInfo(current).family());
      EXPECT_NE(preset.family(), "Arial Narrow CE");  // the installed family it stands for
      QFont shown;
      QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Read before the answer is given, because the "another face" case changes the dialog's
        // current font; the checks below are about how the dialog opened.
        shown = dialog->currentFont();
        c.Answer(*dialog);
      });
      EXPECT_EQ(ChooseFontWithDialog(nullptr, current), c.Face);
      EXPECT_EQ(shown.family(), preset.family());
      EXPECT_EQ(shown.pointSize(), c.PointSize);
      EXPECT_EQ(shown.bold(), c.Bold);
      EXPECT_EQ(shown.italic(), c.Italic);
    }
}

}  // namespace

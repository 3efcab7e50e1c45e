// Qt's own texts follow the interface language: a language switch through the language command
// puts Qt's translation of the new language in place (skipped where Qt's translation file is
// not installed), and the English texts come back when the program ends.
#include "app/qt_translations.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>

#include "app/nyelv_form.h"
#include "tests/app/app_world.h"

namespace {

QString CancelText() {
  QDialogButtonBox box(QDialogButtonBox::Cancel);
  return box.button(QDialogButtonBox::Cancel)->text();
}

bool Installed(const char* code) {
  return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
                           QString::fromLatin1(code) + QStringLiteral(".qm"));
}

TEST(QtTranslations, CodesOfTheInterfaceLanguages) {
  EXPECT_EQ(QtTranslationCode(0), "ro");
  EXPECT_EQ(QtTranslationCode(1), "hu");
  EXPECT_EQ(QtTranslationCode(4), "hu");
  EXPECT_EQ(QtTranslationCode(2), "de");
  EXPECT_EQ(QtTranslationCode(3), "sk");
  EXPECT_EQ(QtTranslationCode(5), "");
  EXPECT_EQ(QtTranslationCode(-1), "");
}

TEST(QtTranslations, TheLanguageCommandSwitchesQtsOwnButtons) {
  if (!Installed("hu") || !Installed("de")) GTEST_SKIP() << "Qt's Hungarian or German translation is not installed";
  const QString english = CancelText();
  AppWorld w;
  w.WriteData();
  w.WriteConfig(0);  // Romanian, for which Debian ships no Qt translation
  w.Start();
  ASSERT_TRUE(w.Form->Ready);
  if (!Installed("ro")) {
    EXPECT_EQ(CancelText(), english);
  }

  const struct {
    int Language;
    const char* Cancel;
  } switches[] = {{1, "Mégse"}, {2, "Abbrechen"}, {1, "Mégse"}};
  for (const auto& to : switches) {
    w.Dialogs.Add([&to](QDialog& d) {
      static_cast<TNyelvForm&>(d).SetItemIndex(to.Language);
      d.accept();
    });
    w.Form->mnuNyelvClick();
    EXPECT_EQ(w.Form->MapControl->UiLanguage, to.Language);
    EXPECT_EQ(CancelText(), QString::fromUtf8(to.Cancel)) << "language " << to.Language;
  }
  w.Form.reset();
  EXPECT_EQ(CancelText(), english);
}

TEST(QtTranslations, ALanguageWithoutAFileKeepsTheEnglishTexts) {
  const QString english = CancelText();
  QtTranslations translations;
  EXPECT_FALSE(translations.Use(7));
  EXPECT_EQ(CancelText(), english);
  if (Installed("de")) {
    EXPECT_TRUE(translations.Use(2));
    EXPECT_EQ(CancelText(), "Abbrechen");
    EXPECT_FALSE(translations.Use(9));  // back to English
  }
  EXPECT_EQ(CancelText(), english);
}

}  // namespace

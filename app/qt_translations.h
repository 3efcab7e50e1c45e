#pragma once
// Qt's own texts in the interface language: the standard buttons of message boxes and button
// boxes and the print, page set-up and font dialogs, from the translations that Qt installs
// (qtbase_<code>.qm in QLibraryInfo's translations path; Debian's qt6-translations-l10n). A
// language for which Qt ships none (Debian has no Romanian) keeps Qt's English texts.
#include <QString>
#include <memory>

class QTranslator;

// The locale code of Qt's translation for uiLanguage 0 Romanian, 1 and 4 Hungarian, 2 German,
// 3 Slovak ("ro", "hu", "de", "sk"); empty for any other value.
QString QtTranslationCode(int uiLanguage);

// The one translation of Qt's texts that the application uses; it leaves the application when
// this object goes.
class QtTranslations {
 public:
  QtTranslations();
  ~QtTranslations();
  QtTranslations(const QtTranslations&) = delete;
  QtTranslations& operator=(const QtTranslations&) = delete;

  // Puts the translation of uiLanguage in place of the one in use; a value without a
  // translation (or without its file) brings back the English texts. True when a translation
  // is in use afterwards.
  bool Use(int uiLanguage);

 private:
  std::unique_ptr<QTranslator> translator_;
  QString code_;  // of the translation in use, empty for none
};

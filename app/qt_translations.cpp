#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QString QtTranslationCode(int uiLanguage) {
  switch (uiLanguage) {
    case 0: return QStringLiteral("ro");
    case 1:
    case 4: return QStringLiteral("hu");
    case 2: return QStringLiteral("de");
    case 3: return QStringLiteral("sk");
    default: return {};
  }
}

QtTranslations::QtTranslations() = default;

QtTranslations::~QtTranslations() = default;  // a translator removes itself from the application

bool QtTranslations::Use(int uiLanguage) {
  const QString code = QtTranslationCode(uiLanguage);
  if (!code.isEmpty() && code == code_) return true;
  auto translator = std::make_unique<QTranslator>();
  const bool loaded = !code.isEmpty() && translator->load(QStringLiteral("qtbase_") + code,
                                                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  // The old translation goes first, so no text of the old language outlives the switch.
  translator_.reset();
  code_.clear();
  if (!loaded) return false;
  QCoreApplication::installTranslator(translator.get());
  translator_ = std::move(translator);
  code_ = code;
  return true;
}

#include "app/app_services.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDialog>
#include <QFontInfo>
#include <QLocale>

#include "app/app_title.h"
#include "app/maintenance_word.h"
#include "platform/win/cp1250_qstring.h"

namespace {

// A separator of the locale as one code page 1250 byte; fallback when it is none (a narrow
// no-break space, say, which the old single-byte setting could not hold either).
char SeparatorByte(const QString& separator, char fallback) {
  const std::string bytes = QStringToCp1250(separator);
  return bytes.size() == 1 && bytes[0] != '?' ? bytes[0] : fallback;
}

}  // namespace

QtAppServices::QtAppServices(const QStringList& arguments) : messages_(nullptr, ApplicationTitle) {
  services_.Dialogs = &dialogs_;
  services_.Messages = &messages_;
  services_.Cursor = &cursor_;
  services_.Printer = &printer_;
  services_.Screen = &screen_;
  services_.ChooseFont = ChooseFontWithDialog;
  services_.ProgramDir = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString() + "/";
  services_.ExecutablePath = QCoreApplication::applicationFilePath().toStdString();
  for (qsizetype i = 1; i < arguments.size(); ++i) services_.Parameters.push_back(QStringToCp1250(arguments[i]));
  services_.MaintenanceWord = InstalledMaintenanceWord();
  const QLocale locale = QLocale::system();
  services_.DecimalSeparator = SeparatorByte(locale.decimalPoint(), '.');
  services_.ThousandSeparator = SeparatorByte(locale.groupSeparator(), '\0');
  if (services_.ThousandSeparator == services_.DecimalSeparator) services_.ThousandSeparator = '\0';
}

QFont FontDialogPreset(const QFont& current) {
  const QFontInfo installed(current);
  QFont preset = current;
  preset.setFamily(installed.family());
  // By the face's own style name ("Regular", not the generic "Normal" that the dialog would not
  // find among the face's styles, taking the first listed, "Bold", instead).
  preset.setStyleName(installed.styleName());
  return preset;
}

std::optional<std::string> ChooseFontWithDialog(QWidget* parent, const QFont& current) {
  const QFont preset = FontDialogPreset(current);
  QFontDialog dialog(preset, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QString chosen = dialog.selectedFont().family();
  return QStringToCp1250(chosen == preset.family() ? current.family() : chosen);
}

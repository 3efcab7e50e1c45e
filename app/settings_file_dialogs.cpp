#include "app/settings_file_dialogs.h"

#include <QFile>
#include <QFileDialog>

#include "platform/win/cp1250_qstring.h"

namespace {

// The titles of the settings file dialogs in UI language 0..3 (Hungarian for any other).
const char* FileDialogTitle(int uiLanguage, bool save) {
  switch (uiLanguage) {
    case 0: return save ? "Salvarea configuratiei" : "Refolosirea salv\xE3rilor";
    case 2:
      return save ? "Speicherung der Einstellungen"
                  : "Zur\xFC"
                    "ckstellung der Einstellungen";
    case 3:
      return save ? "Ulozenie konfigur\xE1"
                    "cie"
                  : "Znovupouzuitie nastaveni";
    default:
      return save ? "A konfigur\xE1"
                    "ci\xF3 lement\xE9se"
                  : "Beallit\xE1sok \xFAjrafelhaszn\xE1l\xE1sa";
  }
}

}  // namespace

SettingsFileChooser SettingsFileDialogs(int uiLanguage) {
  return [uiLanguage](QWidget* parent, bool save, const std::string& dir,
                      const std::string& initialName) -> std::optional<std::string> {
    QFileDialog dialog(parent, Cp1250ToQString(FileDialogTitle(uiLanguage, save)), QFile::decodeName(dir.c_str()),
                       save ? QStringLiteral("Zoma init file (*.ini)") : QStringLiteral("Zoma Init File (*.ini)"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("ini"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!initialName.empty()) dialog.selectFile(QFile::decodeName(initialName.c_str()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
  };
}


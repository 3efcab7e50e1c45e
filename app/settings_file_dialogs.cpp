/*
 * Builds a callable that shows one modal file dialog per call, for saving or loading, and returns
 * the chosen path or nullopt. It holds only a copy of the language number, so it can outlive this
 * call, but a later language change needs a new callable.
 */
#include "app/settings_file_dialogs.h"

#include <QFile>
#include <QFileDialog>

#include "app/language_table.h"

namespace {

// The titles of the settings file dialogs by UI language (Hungarian for any other).
constexpr LanguageTable SaveTitles = {"Salvarea configuratiei", "A konfiguráció lementése",
                                      "Speicherung der Einstellungen", "Ulozenie konfigurácie"};
constexpr LanguageTable OpenTitles = {"Refolosirea salvărilor", "Beallitások újrafelhasználása",
                                      "Zurückstellung der Einstellungen", "Znovupouzuitie nastaveni"};

}  // namespace

SettingsFileChooser SettingsFileDialogs(int uiLanguage) {
  return [uiLanguage](QWidget* parent, bool save, const std::string& dir,
                      const std::string& initialName) -> std::optional<std::string> {
    QFileDialog dialog(parent, QString::fromUtf8(TextFor(save ? SaveTitles : OpenTitles, uiLanguage)),
                       QFile::decodeName(dir.c_str()),
                       save ? QStringLiteral("Zoma init file (*.ini)") : QStringLiteral("Zoma Init File (*.ini)"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that does not exist yet; loading accepts only one that does.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("ini"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!initialName.empty()) dialog.selectFile(QFile::decodeName(initialName.c_str()));
    // An accepted dialog with no selection counts as cancelled, so constFirst below always has an
    // element to read.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
  };
}

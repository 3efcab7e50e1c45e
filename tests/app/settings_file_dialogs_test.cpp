// The settings dialog's real file dialogs, driven by typing a name into them: the path comes
// back as the file system holds it, also under a folder with accented letters, with ".ini"
// added to a bare name, and the save dialog starts on the settings' own file name.
#include "app/settings_file_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <fstream>

#include "tests/fixtures/temp_dir.h"

namespace {

// Runs chooser while a timer types text into the file dialog that it opens and accepts it.
// initialName is the name the dialog showed before anything was typed.
std::optional<std::string> TypeIntoFileDialog(const SettingsFileChooser& chooser, bool save, const std::string& dir,
                                              const std::string& startName, const QString& text, QString* initialName) {
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    *initialName = edit->text();
    edit->setText(text);
    static_cast<QDialog*>(dialog)->accept();  // the file dialog's own accept, as its Save button
  });
  return chooser(nullptr, save, dir, startName);
}

TEST(SettingsFileDialogs, PathsComeBackAsTheFileSystemHoldsThem) {
  TempDir dir;
  const std::string programDir = dir.Path().string() + "/";
  { std::ofstream(dir / "nyári.ini") << "x"; }
  const SettingsFileChooser chooser = SettingsFileDialogs(1);
  struct Case {
    const char* Edge;
    bool Save;
    QString Typed;
    std::string Expected;  // below the program's folder
  };
  const Case cases[] = {
      {"save, accented name without extension", true, QString::fromUtf8("téli"), "téli.ini"},
      {"save, accented name", true, QString::fromUtf8("nyári.ini"), "nyári.ini"},
      {"load, accented name", false, QString::fromUtf8("nyári.ini"), "nyári.ini"},
  };
  for (const Case& c : cases) {
    QString initialName;
    const auto path = TypeIntoFileDialog(chooser, c.Save, programDir, c.Save ? "zoma.ini" : "", c.Typed, &initialName);
    ASSERT_TRUE(path) << c.Edge;
    EXPECT_EQ(*path, (dir / c.Expected).string()) << c.Edge;
    if (c.Save) {
      EXPECT_EQ(initialName, QStringLiteral("zoma.ini")) << c.Edge;
    }
  }
}

}  // namespace

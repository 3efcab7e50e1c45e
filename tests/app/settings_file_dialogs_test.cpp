// The settings dialog's real file dialogs, driven by typing a name into them: the path comes
// back as the file system holds it, also under a folder with accented letters, with ".ini"
// added to a bare name, and the save dialog starts on the settings' own file name.
#include "app/settings_file_dialogs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/app/file_dialog_typing.h"
#include "tests/fixtures/temp_dir.h"

namespace {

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
    TypeIntoNextFileDialog(c.Typed, &initialName);
    const auto path = chooser(nullptr, c.Save, programDir, c.Save ? "zoma.ini" : "");
    ASSERT_TRUE(path) << c.Edge;
    EXPECT_EQ(*path, (dir / c.Expected).string()) << c.Edge;
    if (c.Save) {
      EXPECT_EQ(initialName, QStringLiteral("zoma.ini")) << c.Edge;
    }
  }
}

}  // namespace

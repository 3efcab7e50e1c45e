/*
 * Checks how program items become desktop launchers: an item line is split at its commas, its
 * command is quoted for the launcher's Exec key, and InstallProgramGroup writes the launcher below
 * XDG_DATA_HOME. Splitting and quoting are tested as plain functions, while the TProgMan tests
 * point the variable into a temporary directory and look at the written file or the error
 * callback.
 */
#include "app/prog_man.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/fixtures/temp_dir.h"

namespace {

TEST(SplitProgramItem, TakesAtMostThreeFields) {
  struct Case {
    const char* Name;
    const char* Line;
    ProgramItemFields Expected;
  } cases[] = {
      {"no comma: command alone", "/opt/zoma/zoma", {"/opt/zoma/zoma", "", ""}},
      {"two fields", "/opt/zoma/zoma,ZOMA 4.1", {"/opt/zoma/zoma", "ZOMA 4.1", ""}},
      {"three fields", "a,b,c", {"a", "b", "c"}},
      {"empty name, icon given", "a,,c", {"a", "", "c"}},
      {"text after a second comma goes whole into the third", "a,b,c,d", {"a", "b", "c,d"}},
      {"empty line", "", {"", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const ProgramItemFields f = SplitProgramItem(c.Line);
    EXPECT_EQ(f.CommandLine, c.Expected.CommandLine);
    EXPECT_EQ(f.Name, c.Expected.Name);
    EXPECT_EQ(f.Icon, c.Expected.Icon);
  }
}

TEST(DesktopExecValue, QuotesReservedCharacters) {
  EXPECT_EQ(DesktopExecValue("/opt/zoma/zoma"), "\"/opt/zoma/zoma\"");
  EXPECT_EQ(DesktopExecValue("/opt/my maps/zoma"), "\"/opt/my maps/zoma\"");
  // $ and " escaped inside the quotes, then every backslash doubled by the string escaping.
  EXPECT_EQ(DesktopExecValue("/a$b\"c"), "\"/a\\\\$b\\\\\"c\"");
  // A percent sign starts a field code in an Exec value, so a literal one has to be doubled.
  EXPECT_EQ(DesktopExecValue("/100%/zoma"), "\"/100%%/zoma\"");
}

TEST(TProgMan, InstallWritesOneLauncherPerItemUnderXdgDataHome) {
  TempDir dir;
  // Must come before the install, or the launcher would be written outside the temporary
  // directory.
  setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
  TProgMan group;
  group.programGroup = "ZOMA";
  group.programItems = {"/opt/my maps/zoma,ZOMA 4.1"};
  group.InstallProgramGroup();
  std::ifstream in(dir / "applications/zoma.desktop");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find("[Desktop Entry]\n"), std::string::npos);
  // The leading newline ties the key to the start of a line.
  EXPECT_NE(text.find("\nName=ZOMA 4.1\n"), std::string::npos);
  EXPECT_NE(text.find("\nExec=\"/opt/my maps/zoma\"\n"), std::string::npos);
  EXPECT_TRUE(group.Directory().empty());  // the link is closed again
  // The environment belongs to the whole process; left set, the variable would name a deleted
  // directory in later tests.
  unsetenv("XDG_DATA_HOME");
}

TEST(TProgMan, GivesUpSilentlyWhenTheLaunchersCannotBeWritten) {
  TempDir dir;
  std::ofstream(dir / "file") << "x";
  setenv("XDG_DATA_HOME", (dir / "file").c_str(), 1);  // a file where the directory should be
  int itemErrors = 0;
  TProgMan group;
  // Counts the reports: the single item must give exactly one, and the install must still return
  // normally.
  group.OnItemError = [&] { ++itemErrors; };
  group.programGroup = "ZOMA";
  group.programItems = {"/opt/zoma/zoma,ZOMA 4.1"};
  group.InstallProgramGroup();
  EXPECT_EQ(itemErrors, 1);
  unsetenv("XDG_DATA_HOME");
}

}  // namespace

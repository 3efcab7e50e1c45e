// The first run's launcher and the access word as the installation keeps it.
#include <gtest/gtest.h>

#include <fstream>

#include "app/maintenance_word.h"
#include "tests/app/app_world.h"

namespace {

// A launcher that was not written gives an empty string and no error here, so it is the searches
// in the test that then fail.
std::string Launcher(const AppWorld& w) {
  std::ifstream file(w.DataHome / "applications/zoma.desktop");
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(FirstRunSetup, TheLauncherStartsTheProgramWhateverItsPathHolds) {
  const struct {
    const char* Name;
    const char* Executable;
    const char* Exec;
  } cases[] = {
      {"plain path", "/opt/zoma/zoma", "Exec=\"/opt/zoma/zoma\"\n"},
      {"blank and comma in the path", "/home/u/my maps,old/zoma", "Exec=\"/home/u/my maps,old/zoma\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    AppWorld w;
    w.WriteData();
    w.Services.ExecutablePath = c.Executable;
    // No configuration is written, so the start asks for language and font and then shows the
    // introduction pages: three dialogs to accept.
    for (int i = 0; i < 3; ++i) w.Dialogs.Add(AcceptDialog());
    w.Start();
    const std::string entry = Launcher(w);
    EXPECT_NE(entry.find(c.Exec), std::string::npos) << entry;
    EXPECT_NE(entry.find("Name=ZOMA 4.1\n"), std::string::npos) << entry;
  }
}

TEST(FirstRunSetup, NoPlaceForTheLauncherStopsNothing) {
  AppWorld w;
  w.WriteData();
  // A null value unsets the variable. Both scopes must last through w.Start(), so that neither
  // variable names a folder for the launcher during the start.
  EnvironmentScope noData("XDG_DATA_HOME", nullptr);
  EnvironmentScope noHome("HOME", nullptr);
  for (int i = 0; i < 3; ++i) w.Dialogs.Add(AcceptDialog());
  TMainForm& form = w.Start();
  EXPECT_TRUE(form.Ready);
  EXPECT_TRUE(w.Messages.Messages.empty());
}

TEST(MaintenanceWord, TheInstallationSettingInAnyCase) {
  const struct {
    const char* Name;
    const char* Value;  // null: unset
    // The word the program gets: five letters are accepted and turned into upper case, while QWER,
    // QWERTY and QW3RT give an empty word, which means none installed.
    const char* Word;
  } cases[] = {
      {"unset", nullptr, ""},           {"empty", "", ""},         {"upper case", "QWERT", "QWERT"},
      {"mixed case", "qWeRt", "QWERT"}, {"too short", "QWER", ""}, {"too long", "QWERTY", ""},
      {"not letters", "QW3RT", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EnvironmentScope word(MaintenanceWordVariable, c.Value);
    EXPECT_EQ(InstalledMaintenanceWord(), c.Word);
  }
  EXPECT_TRUE(MaintenanceModeRequested({"qwert"}, "QWERT"));
  EXPECT_FALSE(MaintenanceModeRequested({""}, ""));
  EXPECT_FALSE(MaintenanceModeRequested({}, "QWERT"));
}

}  // namespace

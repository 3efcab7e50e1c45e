#pragma once
// ZOMA started on a small data set in a private program directory, with every service scripted:
// dialogs (ScriptedDialogRunner), message boxes, the cursor, the printer and a fixed screen.
// Region 1 holds four towns on a road network of national and European roads; the other five
// regions are empty but present, so every data file exists. The first-run launcher goes into
// a private XDG_DATA_HOME.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_services.h"
#include "app/main_form.h"
#include "engine/common.h"
#include "tests/app/scripted_services.h"
#include "tests/fixtures/file_bytes.h"
#include "tests/fixtures/temp_dir.h"
#include "tools/dataset/data_set_builder.h"

// Keeps an environment variable set for a scope and puts the old value back.
class EnvironmentScope {
 public:
  EnvironmentScope(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvironmentScope() {
    if (saved_)
      setenv(name_, saved_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

// A key pressed in the main window, made the active window first: the offscreen platform gives
// the activation back to no window when a dialog closes, where a window manager gives it back to
// the dialog's owner.
inline void KeyInMainWindow(TMainForm& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (!form.isActiveWindow()) {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  QTest::keyClick(&form, static_cast<Qt::Key>(key), modifiers);
}

struct AppWorld : ScriptedServices {
  TempDir Dir;
  ProgramDirScope Scope{Dir.Path()};
  TempDir DataHome;
  EnvironmentScope Xdg{"XDG_DATA_HOME", DataHome.Path().c_str()};
  std::unique_ptr<TMainForm> Form;

  AppWorld() {
    CommonInit();
    Services.ProgramDir = Dir.Path().string() + "/";
    Services.ChooseFont = [](QWidget*, const QFont&) { return std::optional<std::string>(); };
  }
  ~AppWorld() {
    Form.reset();
    CommonInit();
  }

  // Four towns of region 1 in its three name languages, joined by national roads and one
  // European road.
  void WriteData() {
    DataSetBuilder data;
    RegionBuilder& r = data.Region(1);
    SettlementDetails town;
    town.Class = 4;
    const LocalPoint a =
        r.Settlement(2000, 2000, {{'R', "Cluj"}, {'H', "Kolozsv\xC3\xA1r"}, {'G', "Klausenburg"}}, town);
    const LocalPoint b = r.Settlement(3000, 2200, {{'R', "Turda"}, {'H', "Torda"}, {'G', "Thorenburg"}}, town);
    const LocalPoint c = r.Settlement(2600, 3000, {{'R', "Alba Iulia"}, {'H', "Gyulafeh\xC3\xA9rv\xC3\xA1r"}}, town);
    const LocalPoint d = r.Settlement(4000, 2600, {{'R', "Sibiu"}, {'H', "Nagyszeben"}, {'G', "Hermannstadt"}}, town);
    r.Road(a, b, 200, 2, "1");
    r.Road(b, c, 150, 2, "1");
    r.Road(c, d, 250, 3, "E68");
    r.Road(b, d, 220, 2, "14");
    data.Write(Dir.Path());
  }

  // A configuration: language, scale, centre point of region 1; region 1 shown in its
  // Hungarian names, the others hidden.
  void WriteConfig(int uiLanguage = 1, int scale = 5, int centrePoint = 2) {
    const std::vector<std::string> lines = {"zoma.ini",
                                            std::to_string(uiLanguage),
                                            std::to_string(scale),
                                            "1",
                                            std::to_string(centrePoint),
                                            "True",
                                            "2",
                                            "False",
                                            "1",
                                            "False",
                                            "1",
                                            "False",
                                            "1",
                                            "False",
                                            "1",
                                            "False",
                                            "1"};
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    WriteBytes(Dir / "ZOMA.CFG", std::vector<uint8_t>(text.begin(), text.end()));
  }

  std::string FileText(const std::string& name) const {
    const auto bytes = ReadBytes(Dir / name);
    return {bytes.begin(), bytes.end()};
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(Dir / name); }

  // Creates the main window and shows it; the first activation and the failure check run from
  // the event loop, with the scripted dialogs nested in them.
  TMainForm& Start() {
    Form = std::make_unique<TMainForm>(Services);
    Form->show();
    QCoreApplication::processEvents();
    return *Form;
  }

  // The text of the messages shown, in order.
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& shown : Messages.Messages) texts.push_back(shown.Text);
    return texts;
  }
};

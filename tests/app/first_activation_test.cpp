// The start-up: the first activation with and without the configuration file, its two
// failures and their messages, a second activation, and the shut-down save.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <fstream>
#include <functional>
#include <string>

#include "app/font_form.h"
#include "app/nyelv_form.h"
#include "app/settings_file_messages.h"
#include "app/szoveg_form.h"
#include "app/tools_form.h"
#include "app/utvonal_form.h"
#include "mapview/hol_form.h"
#include "platform/win/cp1250_qstring.h"
#include "tests/app/app_world.h"
#include "tests/fixtures/file_size_limit.h"

namespace {

using Names = std::vector<std::string>;

// Standard error of one start, captured.
struct StandardError {
  // Capture starts on construction, so the object has to be made before Start(). GoogleTest allows
  // one capture of standard error at a time, so in a loop Text() must have been called before the
  // next pass makes another.
  StandardError() { testing::internal::CaptureStderr(); }
  // Ends the capture as well as returning its text, so it can be called once per object; keep the
  // result if it is needed twice.
  std::string Text() { return testing::internal::GetCapturedStderr(); }
};

// The start-up's own lines on standard error.
Names StartupFailureLines(const std::string& text) {
  Names lines;
  // Each hit is cut from the mark to the end of its line. On a last line without a newline, find
  // gives npos and substr simply stops at the end of the text. Searching on from at + 1 keeps the
  // same mark from being found again.
  for (size_t at = text.find("ZOMA: "); at != std::string::npos; at = text.find("ZOMA: ", at + 1))
    lines.push_back(text.substr(at, text.find('\n', at) - at));
  return lines;
}

// Pixels of the picture that are not the white background.
int DrawnPixels(const TTerkep& map) {
  int drawn = 0;
  const QImage& image = map.Picture.Image();
  // Samples every second pixel of every second row, about a quarter of the picture: 100 x 100
  // pixels give 2500 samples. The mask drops the alpha byte, so opaque and transparent white both
  // count as background, and the comparison adds 0 or 1.
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) drawn += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  return drawn;
}

TEST(FirstActivation, WithoutConfigurationAsksLanguageAndFontBeforeLoading) {
  AppWorld w;
  w.WriteData();
  // Each flag starts at the value its check below rejects, so a dialog step that never runs fails
  // the test instead of passing unnoticed.
  bool fontFormSawGerman = false, mapDrawnBeforePages = false, readyDuringPages = true;
  // The steps are used in the order added and cast the dialog without a check, so they must follow
  // the start-up's order: language, font, introduction pages.
  w.Dialogs.Add([](QDialog& d) {
    static_cast<TNyelvForm&>(d).SetItemIndex(2);
    d.accept();
  });
  w.Dialogs.Add([&](QDialog& d) {
    // Made after the language choice, so in its language.
    fontFormSawGerman = static_cast<TFontForm&>(d).lblDuma->text() == "Spezielle Charaktere:";
    d.accept();
  });
  w.Dialogs.Add([&](QDialog& d) {
    // The steps run inside Start(), before the reference form below is bound, hence w.Form. Asking
    // for more than 100 sampled pixels means a few stray dots do not pass for a drawn map.
    mapDrawnBeforePages = DrawnPixels(*w.Form->MapControl) > 100;
    readyDuringPages = w.Form->Ready;
    EXPECT_EQ(d.windowTitle(), "Ein leitung");
    d.accept();
  });
  TMainForm& form = w.Start();

  EXPECT_EQ(w.Dialogs.Shown, (Names{"NyelvForm", "FontForm", "SzovegForm"}));
  EXPECT_TRUE(fontFormSawGerman);
  EXPECT_TRUE(mapDrawnBeforePages);
  EXPECT_FALSE(readyDuringPages);
  EXPECT_TRUE(form.Ready);
  EXPECT_TRUE(w.Messages.Messages.empty());
  EXPECT_EQ(form.MapControl->UiLanguage, 2);
  EXPECT_EQ(form.MapControl->HelpFile, "Zoma_NE.HLP");
  // The first configuration file carries the chosen language on its second line.
  EXPECT_EQ(w.FileText("ZOMA.CFG").substr(0, 13), "zoma.ini\r\n2\r\n");
  EXPECT_EQ(form.Action("mnuFile")->text(), "&Eigenschaften");
  EXPECT_TRUE(form.ToolsForm->isVisible());
  EXPECT_TRUE(form.HolForm->isVisible());
  EXPECT_FALSE(form.UtvonalForm->isVisible());
  // The introduction pages are gone once the start is over, while the tools, overview and route
  // windows stay, the route window hidden.
  EXPECT_FALSE(form.SzovegForm);
  EXPECT_TRUE(form.pnlSkala->isVisible());
  EXPECT_TRUE(form.pnlXY->isVisible());

  std::ifstream launcher(w.DataHome / "applications/zoma.desktop");
  // A missing launcher file leaves this empty, so both searches below fail. The newline in each
  // searched text pins the end of the line, so a longer name or path would not match.
  const std::string entry{std::istreambuf_iterator<char>(launcher), {}};
  EXPECT_NE(entry.find("Name=ZOMA 4.1\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("Exec=\"/opt/zoma/zoma\"\n"), std::string::npos) << entry;
}

TEST(FirstActivation, WithConfigurationShowsOnlyTheIntroductionPages) {
  AppWorld w;
  w.WriteData();
  w.WriteConfig(1, 5, 2);
  w.Dialogs.Add(AcceptDialog());
  StandardError error;
  TMainForm& form = w.Start();

  EXPECT_EQ(w.Dialogs.Shown, (Names{"SzovegForm"}));
  EXPECT_TRUE(form.Ready);
  EXPECT_TRUE(StartupFailureLines(error.Text()).empty());
  // The launcher entry belongs to the start without a configuration; with one present, not even
  // its directory is made.
  EXPECT_FALSE(std::filesystem::exists(w.DataHome / "applications"));
  // The values given to WriteConfig come back here: 5 is the scale index, shown as 1:500,000, 2 is
  // the town Torda, and 1 is Hungarian, seen in the captions.
  EXPECT_EQ(form.MapControl->ScaleIndex, 5);
  EXPECT_EQ(form.lblKozep->text(), "Torda");
  EXPECT_EQ(form.lblSkala->text(), "1:  500,000");
  EXPECT_EQ(form.Action("mnuFile")->text(), QString::fromUtf8("&Alap"));
  EXPECT_EQ(form.ToolsForm->windowTitle(), QString::fromUtf8("Eszközök"));
  EXPECT_FALSE(form.gauTolt->isVisible());
}

TEST(FirstActivation, ASecondActivationRepeatsNothing) {
  AppWorld w;
  w.WriteData();
  w.WriteConfig();
  w.Dialogs.Add(AcceptDialog());
  TMainForm& form = w.Start();
  // Kept to compare addresses later: a second activation that built the windows again would most
  // likely give another pointer.
  TToolsForm* tools = form.ToolsForm;
  const std::string config = w.FileText("ZOMA.CFG");

  form.FormActivate();
  form.scrollBoxEnter();
  form.hide();
  form.show();
  // Delivers what hide and show have queued; without it a late activation could come after the
  // checks and go unseen.
  QCoreApplication::processEvents();

  // The one dialog is the introduction from the start. A repeated one would have no step left and
  // would show in UnscriptedRuns too.
  EXPECT_EQ(w.Dialogs.Shown.size(), 1u);
  EXPECT_EQ(w.Dialogs.UnscriptedRuns, 0);
  EXPECT_TRUE(w.Messages.Messages.empty());
  EXPECT_EQ(form.ToolsForm, tools);
  EXPECT_TRUE(form.Ready);
  EXPECT_EQ(w.FileText("ZOMA.CFG"), config);
}

// Missing files: one message, the program ends, and nothing is saved.
TEST(FirstActivation, AMissingDataFileGivesOneMessageAndSavesNothing) {
  const struct {
    const char* Name;
    const char* File;
  } cases[] = {
      {"roads of a hidden region", "h1_utak.dat"},
      {"points of the shown region", "e_pontok.dat"},
      {"a letter-start file (the region set-up fails)", "e_bet_g.bet"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    AppWorld w;
    w.WriteData();
    w.WriteConfig();
    const std::string config = w.FileText("ZOMA.CFG");
    std::filesystem::remove(w.Dir / c.File);
    StandardError error;
    // No dialog step is added, because with a configuration present the data check fails before
    // any dialog opens.
    TMainForm& form = w.Start();

    EXPECT_EQ(StartupFailureLines(error.Text()), (Names{"ZOMA: cannot start: " + std::string(c.File) + ": missing"}));
    EXPECT_EQ(w.MessageTexts(), (Names{"Data file mising ! Can not run ZOMA"}));
    EXPECT_TRUE(w.Dialogs.Shown.empty());
    EXPECT_TRUE(form.StartupFailed());
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Ready);
    EXPECT_EQ(w.FileText("ZOMA.CFG"), config);
    EXPECT_FALSE(w.Exists("zoma.ini"));
  }
}

TEST(FirstActivation, WithoutConfigurationTheDialogsComeBeforeTheDataCheck) {
  AppWorld w;
  w.WriteData();
  std::filesystem::remove(w.Dir / "s_utak.dat");
  // Two steps are enough, for language and font: the missing file stops the start before the
  // introduction pages.
  w.Dialogs.Add(AcceptDialog());
  w.Dialogs.Add(AcceptDialog());
  TMainForm& form = w.Start();

  EXPECT_EQ(w.Dialogs.Shown, (Names{"NyelvForm", "FontForm"}));
  EXPECT_EQ(w.MessageTexts(), (Names{"Data file mising ! Can not run ZOMA"}));
  EXPECT_TRUE(form.StartupFailed());
  EXPECT_FALSE(w.Exists("zoma.ini"));
}

// The message box keeps the program's own words; standard error says which file and why.
TEST(FirstActivation, AFailedLoadGivesTheMemoryMessageAndSavesNothing) {
  const struct {
    const char* Name;
    std::function<void(const std::filesystem::path&)> Break;
    const char* Cause;
  } cases[] = {
      {"a road from a point the region does not have",
       [](const std::filesystem::path& dir) {
         auto roads = ReadBytes(dir / "e_utak.dat");
         // Fills the first two bytes of the first record, 65535 as a 16-bit number, far above any
         // point in this small region; the reader therefore reports record 0.
         roads[0] = roads[1] = 0xFF;
         WriteBytes(dir / "e_utak.dat", roads);
       },
       "e_utak.dat: out of range at record 0"},
      {"the settlements file cut short of its last town",
       [](const std::filesystem::path& dir) {
         // One byte less leaves the fourth town incomplete. Records count from 0, so the message
         // names record 3.
         TruncateFile(dir / "e_telep.dat", std::filesystem::file_size(dir / "e_telep.dat") - 1);
       },
       "e_telep.dat: truncated at record 3"},
      {"the crossing file missing",
       [](const std::filesystem::path& dir) { std::filesystem::remove(dir / "atkelok.dat"); }, "Atkelok.dat: missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    AppWorld w;
    w.WriteData();
    w.WriteConfig();
    const std::string config = w.FileText("ZOMA.CFG");
    // The damage comes after the data is written and before Start() reads it; the configuration
    // was read above so that it can be compared afterwards.
    c.Break(w.Dir.Path());
    StandardError error;
    TMainForm& form = w.Start();

    EXPECT_EQ(StartupFailureLines(error.Text()), (Names{"ZOMA: cannot start: " + std::string(c.Cause)}));
    EXPECT_EQ(w.MessageTexts(), (Names{"Not enought memory to run ZOMA!"}));
    EXPECT_TRUE(w.Dialogs.Shown.empty());  // the splash showed, the reader did not
    // These faults get past the check for present files, even the missing crossing file, and show
    // only while loading. That is what separates this message from the one for missing data files.
    EXPECT_TRUE(form.DataFilesPresent);
    EXPECT_FALSE(form.DataLoaded);
    EXPECT_TRUE(form.StartupFailed());
    EXPECT_FALSE(form.SzovegForm);
    EXPECT_EQ(w.FileText("ZOMA.CFG"), config);
    EXPECT_FALSE(w.Exists("zoma.ini"));
  }
}

TEST(FirstActivation, ClosingAfterALoadSavesConfigurationAndSettings) {
  for (const bool byExitCommand : {false, true}) {
    SCOPED_TRACE(byExitCommand ? "exit command" : "window closed");
    AppWorld w;
    w.WriteData();
    w.WriteConfig(1, 5, 2);
    w.Dialogs.Add(AcceptDialog());
    TMainForm& form = w.Start();
    ASSERT_TRUE(form.Ready);
    // Differs from the 5 in the configuration, so finding 7 in the file proves that the live value
    // was saved.
    form.MapControl->ScaleIndex = 7;
    if (byExitCommand)
      form.mnuKilepesClick();
    else
      form.close();

    EXPECT_FALSE(form.Ready && byExitCommand);
    // Closing clears the map and window pointers though the form itself lives on, so anything
    // needed from the map must be read before the close.
    EXPECT_EQ(form.MapControl, nullptr);
    EXPECT_EQ(form.ToolsForm, nullptr);
    // Fifteen characters take in the carriage return after 7, so a scale such as 70 would not
    // match.
    EXPECT_EQ(w.FileText("ZOMA.CFG").substr(0, 15), "zoma.ini\r\n1\r\n7\r");
    EXPECT_TRUE(w.Exists("zoma.ini"));
    EXPECT_FALSE(form.StartupFailed());
  }
}

// A file that cannot be written at the close keeps its old contents and is named in a message.
TEST(FirstActivation, AFailedSaveAtTheCloseIsReported) {
  for (const bool configFails : {true, false}) {
    SCOPED_TRACE(configFails ? "ZOMA.CFG" : "zoma.ini");
    AppWorld w;
    w.WriteData();
    w.WriteConfig(1, 5, 2);
    w.Dialogs.Add(AcceptDialog());
    TMainForm& form = w.Start();
    ASSERT_TRUE(form.Ready);
    const std::string config = w.FileText("ZOMA.CFG");
    form.MapControl->ScaleIndex = 7;
    // The disk fills up: ZOMA.CFG cannot be written at all, or zoma.ini (the longer file) not
    // after ZOMA.CFG.
    w.Messages.Messages.clear();
    {
      // The limit holds only for the close and is lifted before the checks. With 1 byte ZOMA.CFG
      // already fails; with its old size plus 64 it fits, since 5 and 7 are equally long, and
      // zoma.ini does not.
      FileSizeLimitScope full(configFails ? 1 : config.size() + 64);
      form.close();
    }
    // Stops the test here if there is no message, because the next check reads the first one.
    ASSERT_EQ(w.Messages.Messages.size(), 1u);
    EXPECT_EQ(w.Messages.Messages[0].Text,
              configFails ? ConfigSaveFailedMessage(1, "ZOMA.CFG", "zoma.ini") : SaveFailedMessage(1, "zoma.ini"));
    // Compared only in this pass: in the other one ZOMA.CFG is written successfully and holds the
    // new scale 7.
    if (configFails) {
      EXPECT_EQ(w.FileText("ZOMA.CFG"), config);
    }
  }
}

// A settings file that does not read is kept at the close. Settings the user chose during the
// run are then lost, and the close says so; the defaults alone are lost silently.
TEST(FirstActivation, ASettingsFileThatDidNotReadIsKeptAtTheClose) {
  for (const bool chosen : {false, true}) {
    SCOPED_TRACE(chosen ? "settings chosen" : "nothing chosen");
    AppWorld w;
    w.WriteData();
    w.WriteConfig(1, 5, 2);
    const std::string damaged = "Alapszin : not a colour\r\n";
    WriteBytes(w.Dir / "zoma.ini", std::vector<uint8_t>(damaged.begin(), damaged.end()));
    w.Dialogs.Add(AcceptDialog());
    TMainForm& form = w.Start();
    ASSERT_TRUE(form.Ready);
    if (chosen) {
      // The step must be waiting before the trigger, which runs the dialog. Pressing OK without
      // altering anything already counts as choosing settings.
      w.Dialogs.Add(ClickButton(QStringLiteral("btnOK")));
      form.Action("mnuBeallitasok")->trigger();
    }
    // Leaves only the messages of the close to be compared.
    w.Messages.Messages.clear();
    form.close();
    EXPECT_EQ(w.FileText("zoma.ini"), damaged);
    EXPECT_EQ(w.MessageTexts(),
              chosen ? std::vector<std::string>{SettingsFileKeptMessage(1, "zoma.ini")} : std::vector<std::string>{});
  }
}

TEST(FirstActivation, TheMaintenanceModeNeedsTheInstalledWord) {
  // Letter case does not matter, but position does: "abcde" as the first parameter turns the mode
  // on, while "ABCDE" in second place does not.
  const struct {
    const char* Name;
    std::string Word;
    std::vector<std::string> Parameters;
    bool On;
  } cases[] = {
      {"word given in lower case", "ABCDE", {"abcde"}, true},
      {"word given as installed", "ABCDE", {"ABCDE", "more"}, true},
      {"another word", "ABCDE", {"ABCDX"}, false},
      {"word as the second parameter", "ABCDE", {"x", "ABCDE"}, false},
      {"no parameter", "ABCDE", {}, false},
      {"none installed, empty parameter", "", {""}, false},
      {"none installed", "", {"ABCDE"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    AppWorld w;
    w.WriteData();
    w.WriteConfig();
    w.Services.MaintenanceWord = c.Word;
    w.Services.Parameters = c.Parameters;
    w.Dialogs.Add(AcceptDialog());
    TMainForm& form = w.Start();
    // EditMode is not a member of the form, so it could outlive a case. The cases that expect it
    // off follow two that turn it on, which would expose a value left over.
    EXPECT_EQ(EditMode, c.On);
    for (const char* item : {"N4", "mnuAtkel", "mnuKoordMod", "mnuUttipus", "mnuTekep", "mnuSpecKer"})
      EXPECT_EQ(form.Action(item)->isVisible(), c.On) << item;
  }
}

}  // namespace

// The settings command: the dialog's settings taken on OK and nothing on Cancel; the regions and
// name languages chosen: names reloaded, regions loaded, the overview and the route following;
// failures to load reported with the gauges put back, never leaving a region shown but unloaded.
#include "app/settings_command.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>

#include "app/beallitas_form.h"
#include "app/nyelvek_form.h"
#include "app/utipontok_form.h"
#include "engine/common.h"
#include "engine/datafiles/find_file.h"
#include "platform/win/cp1250_qstring.h"
#include "tests/app/commands_world.h"

namespace {

// The same text is expected for a missing points file, crossings file or name index, so the tests
// tell these failures apart by the state the map is left in. It is compared whole, so its spelling
// has to match the program's.
constexpr const char* MsgLoadFailed = "Not enought memory to run ZOMA!";

class SettingsCommandTest : public CommandsTest {
 protected:
  // The lookup ignores case, so the name the map holds need not match the file's case on disk. A
  // failed ASSERT here leaves only this helper; the calling test runs on.
  void RemoveFile(const std::string& name) {
    const auto path = FindFileNoCase(w.Dir.Path(), name);
    ASSERT_TRUE(path) << name;
    std::filesystem::remove(*path);
  }
  // Gives a test a valid route to lose, so that a later look at RouteValid shows whether the
  // change dropped it.
  void ComputeRoute() {
    Map().Matrix.StartPoint = Town(1);
    Map().Matrix.EndPoint = Town(4);
    Map().ComputeRoute();
    ASSERT_TRUE(Map().Matrix.RouteValid);
  }
  // The reference leads into the map's own points, so ask again after each Apply instead of
  // keeping it.
  const std::string& NameOf(int town) { return Map().Points[Town(town)].Name; }
  // The choice as the map has it, with region r (1..6) shown or not and in language l.
  RegionChoice With(std::initializer_list<std::tuple<int, bool, int>> regions) {
    // Starts from the map as it is at the moment of the call; regions not listed keep that state,
    // even if the map changes before the choice is applied.
    RegionChoice choice = RegionChoiceOf(Map());
    for (const auto& [r, shown, language] : regions) {
      // Regions count from 1 and the arrays from 0: region 6 goes into element 5.
      choice.Shown[static_cast<size_t>(r - 1)] = shown;
      choice.Language[static_cast<size_t>(r - 1)] = static_cast<uint8_t>(language);
    }
    return choice;
  }
  // Goes round the dialog. The old choice is read from the map just before the call, so each Apply
  // builds on what the one before it left.
  void Apply(const RegionChoice& chosen) { Form().ApplyRegionChoice(RegionChoiceOf(Map()), chosen); }
  // Holds after a successful load as well as after a failed one: both gauges hidden, the scale box
  // back and the cursor normal again.
  void ExpectGaugesPutBack() {
    EXPECT_TRUE(Form().gauTolt->isHidden());
    EXPECT_TRUE(Form().gauRajzol->isHidden());
    EXPECT_FALSE(Form().pbxSkala->isHidden());
    EXPECT_EQ(w.Cursor.Current(), CursorId::Default);
  }
};

TEST_F(SettingsCommandTest, OkTakesTheSettingsFromTheDialogAndRedraws) {
  // Set before the dialog opens and not touched in it, so OK has to carry it through to CeFontName
  // and the window's labels.
  Map().Settings.LabelFont[0].Name = "Liberation Serif";
  const int redraws = Redraws();
  // Queued before the command is triggered, because the step runs inside trigger(), while the
  // dialog is open.
  w.Dialogs.Add([](QDialog& d) {
    auto& form = static_cast<TBeallitasForm&>(d);
    EXPECT_TRUE(form.btnSave->isVisibleTo(&form)) << "the whole dialog";
    form.SpeedEdits[4]->setText("95.00");
    form.btnOK->click();
  });
  Form().Action("mnuBeallitasok")->trigger();
  ASSERT_EQ(w.Dialogs.Shown.back(), "BeallitasForm");
  EXPECT_EQ(Map().Settings.Speed[4].ToDouble(), 95.0);
  EXPECT_TRUE(Map().SettingsChosen);
  EXPECT_EQ(Redraws(), redraws + 1);
  EXPECT_EQ(CeFontName, "Liberation Serif");
  EXPECT_EQ(Form().lblKozep->font().family(), "Liberation Serif");
  EXPECT_TRUE(w.Messages.Messages.empty());
}

TEST_F(SettingsCommandTest, CancelChangesNothing) {
  // A copy, not a reference: it must stay as it was while the command runs.
  const TBeallitas settings = Map().Settings;
  const int redraws = Redraws();
  w.Dialogs.Add([](QDialog& d) {
    auto& form = static_cast<TBeallitasForm&>(d);
    // A real edit before Cancel; without it the comparison below would pass even if Cancel took
    // the settings.
    form.SpeedEdits[4]->setText("95.00");
    form.btnCancel->click();
  });
  Form().Action("mnuBeallitasok")->trigger();
  EXPECT_EQ(Map().Settings, settings);
  EXPECT_FALSE(Map().SettingsChosen);
  EXPECT_EQ(Redraws(), redraws);
}

TEST_F(SettingsCommandTest, EveryRegionUntickedShowsRegionOneLoaded) {
  // Region 2 shown instead of 1 first, so that region 1 is the one to come back.
  Apply(With({{1, false, 2}, {2, true, 1}}));
  ASSERT_TRUE(Map().Region(2).Shown && Map().Region(2).Loaded);
  // Region 1 is not asked for here, yet it has to come back, and loaded, not just marked as shown.
  Apply(With({{1, false, 2}, {2, false, 1}}));
  EXPECT_TRUE(Map().Region(1).Shown);
  EXPECT_TRUE(Map().Region(1).Loaded);
  EXPECT_FALSE(Map().Region(2).Shown);
  EXPECT_TRUE(w.Messages.Messages.empty());
}

TEST_F(SettingsCommandTest, ANewlyShownRegionIsLoadedAndTheOverviewRecomputed) {
  // At the finest scale, so the overview's fit to the shown regions shows as a coarser one.
  ComputeRoute();
  Map().ScaleIndex = 9;
  Form().RedrawMapScreen();
  Apply(With({{6, true, 1}}));
  EXPECT_TRUE(Map().Region(6).Shown && Map().Region(6).Loaded);
  // A higher index is a finer scale. Where the fit ends depends on the data, so just a coarser
  // scale than 9 is required.
  EXPECT_LT(Map().ScaleIndex, 9);
  EXPECT_TRUE(Map().Matrix.RouteValid) << "no region's names changed";
  EXPECT_TRUE(w.Messages.Messages.empty());
  ExpectGaugesPutBack();
}

TEST_F(SettingsCommandTest, NameLanguagesOfShownRegionsOnly) {
  ASSERT_EQ(NameOf(1), "Kolozsv\xE1r");
  // The choices are all built here, before the first case runs, so those that do not name region 1
  // carry its starting language, 2. The second case puts the map back to 2; without it the third
  // would change region 1 as well and drop the route.
  const struct {
    const char* Name;
    RegionChoice Chosen;
    uint8_t Region1Language, Region5Language;
    const char* Town1;
    bool RouteKept;
  } cases[] = {
      {"region 1 into Romanian: its names reloaded", With({{1, true, 1}}), 1, 1, "Cluj", false},
      {"back into Hungarian", With({{1, true, 2}}), 2, 1, "Kolozsv\xE1r", false},
      {"a hidden region keeps its language", With({{5, false, 2}}), 2, 1, "Kolozsv\xE1r", true},
      {"a language the region does not have", With({{1, true, 7}}), 2, 1, "Kolozsv\xE1r", true},
      {"nothing changed", RegionChoiceOf(Map()), 2, 1, "Kolozsv\xE1r", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Computed anew for each case, since a case that reloads names leaves no valid route for the
    // next one.
    ComputeRoute();
    Apply(c.Chosen);
    EXPECT_EQ(Map().Region(1).CurrentLanguage, c.Region1Language);
    EXPECT_EQ(Map().Region(5).CurrentLanguage, c.Region5Language);
    EXPECT_EQ(NameOf(1), c.Town1);
    EXPECT_EQ(Map().Matrix.RouteValid, c.RouteKept);
  }
  // Asking for language 7 is passed over silently, without a message.
  EXPECT_TRUE(w.Messages.Messages.empty());
}

// Through the dialog's region page: region 1's language picked as Romanian, Slovakia ticked;
// after OK region 1's names are reloaded and Slovakia is loaded.
TEST_F(SettingsCommandTest, TheRegionPageChoosesRegionsAndNameLanguages) {
  ASSERT_EQ(NameOf(1), "Kolozsv\xE1r");
  ASSERT_FALSE(Map().Region(6).Shown);
  w.Dialogs.Add([name = Map().Region(1).Name](QDialog& d) {
    auto& form = static_cast<TBeallitasForm&>(d);
    EXPECT_EQ(form.pgcLapok->currentWidget(), form.tabRegio) << "full mode opens on the regions";
    EXPECT_EQ(QStringToCp1250(form.RegionChecks[0]->text()), name);
    EXPECT_FALSE(form.RegionButtons[5]->isEnabled());
    form.RegionChecks[5]->click();
    EXPECT_TRUE(form.RegionButtons[5]->isEnabled());
    // The click returns after the language picker has closed: the second scripted step runs inside
    // it, and the new language can be read on the next line.
    form.RegionButtons[0]->click();
    EXPECT_EQ(form.RegionLanguage[0], 1);
    form.btnOK->click();
  });
  w.Dialogs.Add([](QDialog& picker) {
    auto& form = static_cast<TNyelvekForm&>(picker);
    // The picker's items count from 0 and languages from 1, so item 1 is language 2 and the click
    // on item 0 picks language 1. That click also accepts the picker, with no OK needed.
    EXPECT_EQ(form.ItemIndex(), 1) << "the region's current language";
    form.ItemClick(0);
    EXPECT_EQ(form.result(), QDialog::Accepted);
  });
  Form().Action("mnuBeallitasok")->trigger();
  EXPECT_EQ(Map().Region(1).CurrentLanguage, 1);
  EXPECT_EQ(NameOf(1), "Cluj");
  EXPECT_TRUE(Map().Region(6).Shown && Map().Region(6).Loaded);
  EXPECT_TRUE(w.Messages.Messages.empty());
}

TEST_F(SettingsCommandTest, TwoRegionsTradingTheirLanguagesStillDropTheRoute) {
  // Region 5 has to be shown first: a hidden region keeps its language, so otherwise only region 1
  // would change and there would be no trade.
  Apply(With({{5, true, 1}}));  // region 1 in language 2, region 5 in language 1
  ComputeRoute();
  // The two trade languages: the sum of the languages' masks stays, the names do not.
  Apply(With({{1, true, 1}, {5, true, 2}}));
  EXPECT_EQ(NameOf(1), "Cluj");
  EXPECT_FALSE(Map().Matrix.RouteValid);
}

TEST_F(SettingsCommandTest, ARegionThatDoesNotLoadIsReportedAndNotShown) {
  RemoveFile(Map().Region(2).FileNames[PointsFile]);
  Apply(With({{2, true, 1}}));
  EXPECT_EQ(w.MessageTexts(), std::vector<std::string>{MsgLoadFailed});
  EXPECT_FALSE(Map().Region(2).Shown);
  EXPECT_FALSE(Map().Region(2).Loaded);
  EXPECT_TRUE(Map().Region(1).Shown);
  ExpectGaugesPutBack();
}

TEST_F(SettingsCommandTest, AMissingCrossingFileIsAMessage) {
  RemoveFile(Map().CrossingsFileName);
  // The failure has to end in the message box; an exception must not get out of the command.
  EXPECT_NO_THROW(Apply(With({{2, true, 1}})));
  EXPECT_EQ(w.MessageTexts(), std::vector<std::string>{MsgLoadFailed});
  EXPECT_TRUE(Map().Region(2).Loaded && Map().Region(2).Shown) << "the region itself loaded";
  ExpectGaugesPutBack();

  // Through the menu, too: the program goes on.
  w.Messages.Messages.clear();
  // OK with nothing altered in the dialog still brings the message, so an unchanged choice does
  // not skip the crossings.
  w.Dialogs.Add(ClickButton("btnOK"));
  EXPECT_NO_THROW(Form().Action("mnuBeallitasok")->trigger());
  EXPECT_EQ(w.MessageTexts(), std::vector<std::string>{MsgLoadFailed});
}

TEST_F(SettingsCommandTest, NamesThatCannotBeReadKeepTheOldLanguage) {
  RemoveFile(Map().Region(1).Language(1).IdxFileName);
  ComputeRoute();
  Apply(With({{1, true, 1}}));
  EXPECT_EQ(w.MessageTexts(), std::vector<std::string>{MsgLoadFailed});
  // Language, names and route stay together: with the old names kept, the route computed on them
  // remains valid.
  EXPECT_EQ(Map().Region(1).CurrentLanguage, 2);
  EXPECT_EQ(NameOf(1), "Kolozsv\xE1r");
  EXPECT_TRUE(Map().Matrix.RouteValid);
  ExpectGaugesPutBack();
}

TEST_F(SettingsCommandTest, TheWaypointsDialogsAveragesButtonOpensTheAveragesPage) {
  w.Dialogs.Add([this](QDialog& d) {
    auto& waypoints = static_cast<TUtiPontokForm&>(d);
    // Added from inside the waypoints step, so it is waiting when the averages button opens the
    // second dialog on top of the first.
    w.Dialogs.Add([](QDialog& s) {
      auto& form = static_cast<TBeallitasForm&>(s);
      EXPECT_FALSE(form.btnSave->isVisibleTo(&form)) << "averages only";
      form.SpeedEdits[4]->setText("77.00");
      form.btnOK->click();
    });
    waypoints.btnAllitas->click();
    // Leaving the waypoints dialog without accepting it does not undo the averages: 77 is still
    // set afterwards.
    waypoints.reject();
  });
  Form().Action("mnuUjUtvonal")->trigger();
  const auto& shown = w.Dialogs.Shown;
  ASSERT_NE(std::find(shown.begin(), shown.end(), "BeallitasForm"), shown.end());
  EXPECT_EQ(Map().Settings.Speed[4].ToDouble(), 77.0);
  EXPECT_TRUE(Map().SettingsChosen) << "the user chose the new averages";
}

}  // namespace

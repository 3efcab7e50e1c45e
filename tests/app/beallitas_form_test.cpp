// The settings dialog driven by scripted runs: what OK copies back, what Cancel and a refused OK
// leave alone, a save and load through the program's directory, the averages-only pages.
#include "app/beallitas_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "app/save_failed_message.h"
#include "engine/common.h"
#include "platform/win/dialog_runner.h"
#include "platform/win/message_service.h"
#include "tests/fixtures/temp_dir.h"

namespace {

TBeallitasForm& Form(QDialog& dialog) { return dynamic_cast<TBeallitasForm&>(dialog); }

class BeallitasFormTest : public ::testing::Test {
 protected:
  BeallitasFormTest() : programDir_(dir_.Path()) { live_.SetDefaults(); }

  bool Run(BeallitasMode mode = BeallitasMode::Full) {
    return RunSettingsDialog(runner_, messages_, live_, mode, 1, ',', chooser_);
  }

  TempDir dir_;
  ProgramDirScope programDir_;
  TBeallitas live_;
  ScriptedDialogRunner runner_;
  ScriptedMessageService messages_;
  SettingsFileChooser chooser_;
};

TEST_F(BeallitasFormTest, OkCopiesColourSpeedAndVisibilityBack) {
  const TBeallitas before = live_;
  runner_.Add([](QDialog& d) {
    TBeallitasForm& form = Form(d);
    EXPECT_TRUE(form.SpeedEdits[4]->text().contains(QLatin1Char(',')));  // "%3.2f", the user's separator
    form.SetBackgroundColor(0x00123456);
    form.SpeedEdits[4]->setText(QStringLiteral(" 117,5 "));
    form.RoadChecks[2]->setChecked(!form.RoadChecks[2]->isChecked());
    form.btnOK->click();
  });
  ASSERT_TRUE(Run());
  EXPECT_EQ(live_.BackgroundColor, 0x00123456u);
  EXPECT_EQ(live_.Speed[4].ToDouble(), Real48::FromDouble(117.5).ToDouble());
  EXPECT_EQ(live_.RoadVisible[2], !before.RoadVisible[2]);
  EXPECT_EQ(live_.Speed[0], before.Speed[0]);
  EXPECT_EQ(live_.RoutePen, before.RoutePen);
  EXPECT_TRUE(messages_.Messages.empty());
}

TEST_F(BeallitasFormTest, CancelChangesNothing) {
  const TBeallitas before = live_;
  runner_.Add([](QDialog& d) {
    Form(d).SetBackgroundColor(0x00123456);
    Form(d).SpeedEdits[0]->setText(QStringLiteral("5"));
    Form(d).btnCancel->click();
  });
  EXPECT_FALSE(Run());
  EXPECT_EQ(live_, before);
}

// A speed of 0 or below, a negative consumption, extra cost or fuel price, or a text that is no
// number keeps the dialog open with a message; the next step then cancels.
TEST_F(BeallitasFormTest, BadAveragesRefusedAtOk) {
  struct Case {
    int road;
    int column;  // 0 speed, 1 consumption, 2 extra cost, 3 fuel price
    const char* text;
  };
  for (const Case& c :
       {Case{0, 0, "0"}, Case{5, 0, "-1"}, Case{1, 1, "-0,5"}, Case{3, 2, "-2"}, Case{0, 3, "-1"}, Case{2, 0, "abc"}}) {
    SCOPED_TRACE(c.text);
    const TBeallitas before = live_;
    messages_.Messages.clear();
    runner_.Add([c](QDialog& d) {
      TBeallitasForm& form = Form(d);
      QLineEdit* edit = c.column == 0   ? form.SpeedEdits[c.road]
                        : c.column == 1 ? form.ConsumptionEdits[c.road]
                        : c.column == 2 ? form.ExtraCostEdits[c.road]
                                        : form.edtUzemAnyagAr;
      edit->setText(QString::fromLatin1(c.text));
      form.btnOK->click();
      EXPECT_TRUE(form.isVisible());
    });
    runner_.Add(ClickButton(QStringLiteral("btnCancel")));
    EXPECT_FALSE(Run());
    EXPECT_EQ(live_, before);
    ASSERT_EQ(messages_.Messages.size(), 1u);
    EXPECT_EQ(messages_.Messages[0].Text, BadAveragesMessage(1));
  }
}

TEST_F(BeallitasFormTest, SaveThenLoadRoundTripInProgramDir) {
  const std::string path = (dir_ / "sajat.ini").string();
  chooser_ = [&path](QWidget*, bool, const std::string& dir) {
    EXPECT_EQ(dir, ProgramDir);
    return std::optional<std::string>(path);
  };
  runner_.Add([](QDialog& d) {
    TBeallitasForm& form = Form(d);
    form.SpeedEdits[1]->setText(QStringLiteral("63,25"));
    form.SetBackgroundColor(0x00ABCDEF);
    form.btnSave->click();
    // Put other values in, then load the saved ones back.
    form.SpeedEdits[1]->setText(QStringLiteral("10"));
    form.SetBackgroundColor(0);
    form.btnLoad->click();
    EXPECT_EQ(form.SpeedEdits[1]->text(), QStringLiteral("63,25"));
    form.btnOK->click();
  });
  ASSERT_TRUE(Run());
  EXPECT_TRUE(std::filesystem::exists(dir_ / "sajat.ini"));
  EXPECT_EQ(live_.BackgroundColor, 0x00ABCDEFu);
  EXPECT_EQ(live_.Speed[1], Real48::FromDouble(63.25));
  EXPECT_EQ(live_.FileName, "sajat.ini");
}

// The configuration file keeps 12 characters of the settings file's name: a longer name is
// refused at Save and at Load, so no setting is lost at the next start.
TEST_F(BeallitasFormTest, SettingsFileNameOverTwelveCharactersRefused) {
  for (const bool save : {true, false}) {
    SCOPED_TRACE(save ? "Save" : "Load");
    const std::string path = (dir_ / "sajatbeallitas.ini").string();
    chooser_ = [&path](QWidget*, bool, const std::string&) { return std::optional<std::string>(path); };
    messages_.Messages.clear();
    runner_.Add([save](QDialog& d) {
      TBeallitasForm& form = Form(d);
      form.SpeedEdits[4]->setText(QStringLiteral("123"));
      (save ? form.btnSave : form.btnLoad)->click();
      EXPECT_EQ(form.SpeedEdits[4]->text(), QStringLiteral("123"));
      form.btnOK->click();
    });
    ASSERT_TRUE(Run());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(live_.FileName, "zoma.ini");
    EXPECT_EQ(live_.Speed[4], Real48::FromDouble(123));
    ASSERT_EQ(messages_.Messages.size(), 1u);
    EXPECT_EQ(messages_.Messages[0].Text, SettingsFileNameTooLongMessage(1));
  }
  // Twelve characters are still a name.
  const std::string twelve = (dir_ / "sajat123.ini").string();
  chooser_ = [&twelve](QWidget*, bool, const std::string&) { return std::optional<std::string>(twelve); };
  runner_.Add([](QDialog& d) {
    Form(d).btnSave->click();
    Form(d).btnOK->click();
  });
  ASSERT_TRUE(Run());
  EXPECT_TRUE(std::filesystem::exists(twelve));
  EXPECT_EQ(live_.FileName, "sajat123.ini");
}

// A save that cannot be written says so; nothing is left in the file's place.
TEST_F(BeallitasFormTest, FailedSaveIsReported) {
  std::filesystem::create_directory(dir_ / "sajat.ini");  // no file can take its place
  const std::string path = (dir_ / "sajat.ini").string();
  chooser_ = [&path](QWidget*, bool, const std::string&) { return std::optional<std::string>(path); };
  runner_.Add([](QDialog& d) {
    Form(d).btnSave->click();
    Form(d).btnCancel->click();
  });
  EXPECT_FALSE(Run());
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "sajat.ini"));
  ASSERT_EQ(messages_.Messages.size(), 1u);
  EXPECT_EQ(messages_.Messages[0].Text, SaveFailedMessage(1, "sajat.ini"));
}

// The number boxes show the old Format's figures: a decimal tie rounds away from zero.
TEST_F(BeallitasFormTest, NumberBoxesRoundTiesAwayFromZero) {
  live_.Consumption[0] = Real48::FromDouble(1.125);
  live_.FuelPrice = Real48::FromDouble(312.5);
  runner_.Add([](QDialog& d) {
    EXPECT_EQ(Form(d).ConsumptionEdits[0]->text(), QStringLiteral("1,13"));
    EXPECT_EQ(Form(d).edtUzemAnyagAr->text(), QStringLiteral("312,50"));
    Form(d).btnCancel->click();
  });
  EXPECT_FALSE(Run());
}

TEST_F(BeallitasFormTest, SettingsFileOutsideProgramDirRefused) {
  TempDir other;
  const std::string path = (other / "kint.ini").string();
  chooser_ = [&path](QWidget*, bool, const std::string&) { return std::optional<std::string>(path); };
  runner_.Add([](QDialog& d) {
    Form(d).btnSave->click();
    Form(d).btnCancel->click();
  });
  EXPECT_FALSE(Run());
  EXPECT_FALSE(std::filesystem::exists(other / "kint.ini"));
  ASSERT_EQ(messages_.Messages.size(), 1u);
  EXPECT_EQ(messages_.Messages[0].Text, SettingsFileOutsideMessage(1));
}

TEST_F(BeallitasFormTest, AveragesOnlyModeShowsOnlyTheAverages) {
  runner_.Add([](QDialog& d) {
    TBeallitasForm& form = Form(d);
    ASSERT_EQ(form.pgcLapok->count(), 1);
    EXPECT_EQ(form.pgcLapok->widget(0), form.tabAtlagok);
    EXPECT_FALSE(form.tabTerkep->isVisible());
    EXPECT_FALSE(form.btnSave->isVisible());
    EXPECT_FALSE(form.btnLoad->isVisible());
    form.SpeedEdits[5]->setText(QStringLiteral("45"));
    form.btnOK->click();
  });
  ASSERT_TRUE(Run(BeallitasMode::AveragesOnly));
  EXPECT_EQ(live_.Speed[5], Real48::FromDouble(45));
}

}  // namespace

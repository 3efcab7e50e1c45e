// The settings dialog driven by scripted runs: what OK copies back, what Cancel and a refused OK
// leave alone, a save and load through the program's directory, the averages-only pages.
#include "app/beallitas_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <fstream>
#include <iterator>

#include "app/color_grid.h"
#include "app/settings_file_messages.h"
#include "app/settings_preview.h"
#include "engine/common.h"
#include "engine/datafiles/cp1250_unicode.h"
#include "platform/win/cp1250_qstring.h"
#include "platform/win/dialog_runner.h"
#include "platform/win/message_service.h"
#include "tests/fixtures/temp_dir.h"

namespace {

TBeallitasForm& Form(QDialog& dialog) { return dynamic_cast<TBeallitasForm&>(dialog); }

// A file dialog in which the user always chooses path.
SettingsFileChooser Choose(const std::string& path) {
  return [path](QWidget*, bool, const std::string&, const std::string&) { return std::optional<std::string>(path); };
}

class BeallitasFormTest : public ::testing::Test {
 protected:
  BeallitasFormTest() : programDir_(dir_.Path()) { live_.SetDefaults(); }

  bool Run(BeallitasMode mode = BeallitasMode::Full, int language = 1, char separator = ',') {
    return RunSettingsDialog(runner_, messages_, live_, mode, language, separator, chooser_);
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

// A speed of 0 or below, a negative consumption, extra cost or fuel price keeps the dialog open
// with the averages message; a text that is no number (pasted, or left by a blank) with the
// conversion's message naming it. Either way the box is shown with the focus and its text
// selected, from whichever page OK was pressed; the next step then cancels.
TEST_F(BeallitasFormTest, BadAveragesRefusedAtOk) {
  struct Case {
    int road;
    int column;  // 0 speed, 1 consumption, 2 extra cost, 3 fuel price
    const char* text;
    bool converts;
  };
  for (const Case& c : {Case{0, 0, "0", true}, Case{5, 0, "-1", true}, Case{1, 1, "-0,5", true}, Case{3, 2, "-2", true},
                        Case{0, 3, "-1", true}, Case{2, 0, "abc", false}, Case{4, 1, "6 0", false},
                        Case{5, 2, "a1b2,5-x", false}, Case{0, 3, "", false}, Case{1, 0, "1.2.3", false}}) {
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
      form.pgcLapok->setCurrentWidget(form.tabUtvonal);
      form.btnOK->click();
      EXPECT_TRUE(form.isVisible());
      EXPECT_EQ(form.pgcLapok->currentWidget(), form.tabAtlagok);
      EXPECT_EQ(form.focusWidget(), edit);
      EXPECT_EQ(edit->selectedText(), edit->text());
    });
    runner_.Add(ClickButton(QStringLiteral("btnCancel")));
    EXPECT_FALSE(Run());
    EXPECT_EQ(live_, before);
    ASSERT_EQ(messages_.Messages.size(), 1u);
    if (c.converts) {
      EXPECT_EQ(messages_.Messages[0].Text, BadAveragesMessage(1));
    } else {
      EXPECT_EQ(messages_.Messages[0].Kind, MessageKind::Error);
      EXPECT_EQ(messages_.Messages[0].Text, std::string("'") + c.text + "' is not a valid floating point value");
    }
  }
}

// The number boxes take only digits, blanks, the full stop and the locale's decimal separator
// (a comma under a decimal-comma locale), and Backspace; every other key typed is dropped.
TEST_F(BeallitasFormTest, NumberBoxesTakeOnlyTheKeysOfANumber) {
  for (const char separator : {'.', ','}) {
    SCOPED_TRACE(separator);
    runner_.Add([separator](QDialog& d) {
      TBeallitasForm& form = Form(d);
      for (QLineEdit* edit : {form.SpeedEdits[0], form.ExtraCostEdits[5], form.edtUzemAnyagAr}) {
        edit->clear();
        // Each letter as the layout sends it: its key and the character it types.
        for (const QChar c : QString::fromUtf8("a1b2,5-x ő3.4e+ș")) {
          QKeyEvent press(QEvent::KeyPress, c.isLetter() ? int{Qt::Key_unknown} : int{c.unicode()}, Qt::NoModifier,
                          QString(c));
          QCoreApplication::sendEvent(edit, &press);
        }
        EXPECT_EQ(edit->text(), separator == ',' ? QStringLiteral("12,5 3.4") : QStringLiteral("125 3.4"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_Delete);
        EXPECT_EQ(edit->text(), separator == ',' ? QStringLiteral("2,5 3.") : QStringLiteral("25 3."));
      }
      form.btnCancel->click();
    });
    EXPECT_FALSE(Run(BeallitasMode::Full, 1, separator));
  }
}

TEST_F(BeallitasFormTest, SaveThenLoadRoundTripInProgramDir) {
  const std::string path = (dir_ / "sajat.ini").string();
  chooser_ = [&path](QWidget*, bool save, const std::string& dir, const std::string& initialName) {
    EXPECT_EQ(dir, ProgramDir);
    // Save starts with the settings' own file name; Load with none.
    EXPECT_EQ(initialName, save ? "zoma.ini" : "");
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
    chooser_ = Choose(path);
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
  chooser_ = Choose(twelve);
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
  chooser_ = Choose(path);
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
  chooser_ = Choose(path);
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
    EXPECT_FALSE(form.pgcLapok->tabBar()->isVisible());
    EXPECT_FALSE(form.btnSave->isVisible());
    EXPECT_FALSE(form.btnLoad->isVisible());
    form.SpeedEdits[5]->setText(QStringLiteral("45"));
    form.btnOK->click();
  });
  ASSERT_TRUE(Run(BeallitasMode::AveragesOnly));
  EXPECT_EQ(live_.Speed[5], Real48::FromDouble(45));
}

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every caption comes from the interface language (1 and 4 are both Hungarian); the window's
// caption is the language's prefix and the working copy's file name.
TEST_F(BeallitasFormTest, CaptionsFollowTheInterfaceLanguage) {
  struct Case {
    int language;
    const char *title, *ok, *roadsPage, *motorway, *fuelPrice, *city;
  };
  const Case cases[] = {
      {0, "Setări - zoma.ini", "&Accept", "&Drumuri", "Autostradă", "Cost combustibil/litru", "Municipiu"},
      {1, "Beállítások - zoma.ini", "&Elfogadom", "&Ut", "Autópálya", "Üzemanyag ár / liter", "Nagyváros"},
      {2, "Einstellungen - zoma.ini", "&OK", "&Straßen", "Autobahn", "Kraftstoffpreis/Liter", "Großstadt"},
      {3, "Nastavenia- zoma.ini", "&Prijem", "&Cesty", "Dialnica", "Pohonná hmota cena/ liter", "Velké mesto"},
      {4, "Beállítások - zoma.ini", "&Elfogadom", "&Ut", "Autópálya", "Üzemanyag ár / liter", "Nagyváros"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    runner_.Add([c](QDialog& d) {
      TBeallitasForm& form = Form(d);
      EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.title));
      EXPECT_EQ(form.btnOK->text(), QString::fromUtf8(c.ok));
      EXPECT_EQ(form.pgcLapok->tabText(1), QString::fromUtf8(c.roadsPage));
      EXPECT_EQ(form.RoadChecks[4]->text(), QString::fromUtf8(c.motorway));
      EXPECT_EQ(form.Label4->text(), QString::fromUtf8(c.fuelPrice));
      EXPECT_EQ(form.SampleBoxes[4]->Name(), QStringToCp1250(QString::fromUtf8(c.city)));
      EXPECT_EQ(form.chkAutomatikusan->text(), QString::fromUtf8("Látható elemek automatikusan"));
      // No control shows its object name.
      for (QWidget* w : form.findChildren<QWidget*>()) {
        if (auto* box = qobject_cast<QAbstractButton*>(w)) {
          EXPECT_NE(box->text(), box->objectName());
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
          EXPECT_NE(label->text(), label->objectName());
        }
      }
      form.btnCancel->click();
    });
    EXPECT_FALSE(Run(BeallitasMode::Full, c.language));
  }
}

// Rows run from the motorway down to the in-settlement road; the official-names box stays
// hidden and carries its value through; road classes 5..9 come back hidden.
TEST_F(BeallitasFormTest, RowOrderHiddenBoxAndClassesWithoutBox) {
  live_.OfficialLanguageNames = true;
  for (int c = 5; c <= 9; ++c) live_.RoadVisible[static_cast<size_t>(c)] = true;
  runner_.Add([](QDialog& d) {
    TBeallitasForm& form = Form(d);
    for (QWidget* page : {form.tabTerkep, form.tabAtlagok}) {
      form.pgcLapok->setCurrentWidget(page);
      QCoreApplication::processEvents();
      // By road class index: 4 motorway, 3, 2, 1, 0 dirt road, 5 in-settlement road.
      const std::array<QWidget*, 6> rows =
          page == form.tabTerkep ? std::array<QWidget*, 6>{form.RoadChecks[4], form.RoadChecks[3], form.RoadChecks[2],
                                                           form.RoadChecks[1], form.RoadChecks[0], form.RoadChecks[5]}
                                 : std::array<QWidget*, 6>{form.SpeedEdits[4], form.SpeedEdits[3], form.SpeedEdits[2],
                                                           form.SpeedEdits[1], form.SpeedEdits[0], form.SpeedEdits[5]};
      for (size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1]->y(), rows[i]->y()) << i;
    }
    EXPECT_FALSE(form.chkHivatalos->isVisibleTo(&form));
    form.btnOK->click();
  });
  ASSERT_TRUE(Run());
  EXPECT_TRUE(live_.OfficialLanguageNames);
  for (int c = 5; c <= 9; ++c) EXPECT_FALSE(live_.RoadVisible[static_cast<size_t>(c)]) << c;
}

// A number is read with either separator and blanks around it, under a full-stop and a comma
// locale alike; a blank inside, an empty text or a negative speed refuses OK.
TEST_F(BeallitasFormTest, NumberParsingTable) {
  struct Case {
    const char* text;
    std::optional<double> speed;  // none: OK is refused
    std::string refusal = {};
  };
  const Case cases[] = {{" 50.5 ", 50.5},
                        {"50,5", 50.5},
                        {"5 0", std::nullopt, NotAFloatingPointValueMessage("5 0")},
                        {"", std::nullopt, NotAFloatingPointValueMessage("")},
                        {"-1", std::nullopt, BadAveragesMessage(1)}};
  for (const char separator : {'.', ','}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(1, separator) + " \"" + c.text + "\"");
      live_.SetDefaults();
      const TBeallitas before = live_;
      messages_.Messages.clear();
      runner_.Add([c](QDialog& d) {
        Form(d).SpeedEdits[2]->setText(QString::fromLatin1(c.text));
        Form(d).btnOK->click();
        if (Form(d).isVisible()) Form(d).btnCancel->click();
      });
      const bool ok = Run(BeallitasMode::Full, 1, separator);
      EXPECT_EQ(ok, c.speed.has_value());
      if (c.speed) {
        EXPECT_EQ(live_.Speed[2], Real48::FromDouble(*c.speed));
      } else {
        EXPECT_EQ(live_, before);
        ASSERT_EQ(messages_.Messages.size(), 1u);
        EXPECT_EQ(messages_.Messages[0].Text, c.refusal);
      }
    }
  }
  // Shown again with the locale's separator.
  live_.Speed[2] = Real48::FromDouble(50.5);
  runner_.Add([](QDialog& d) {
    EXPECT_EQ(Form(d).SpeedEdits[2]->text(), QStringLiteral("50.50"));
    Form(d).btnCancel->click();
  });
  Run(BeallitasMode::Full, 1, '.');
}

// Save onto an existing file asks first: No leaves its bytes, Yes writes it; the caption then
// names the file.
TEST_F(BeallitasFormTest, SaveAsksBeforeOverwriting) {
  const std::filesystem::path file = dir_ / "sajat.ini";
  { std::ofstream(file, std::ios::binary) << "old"; }
  const std::string path = file.string();
  chooser_ = Choose(path);
  messages_.Answers = {false, true};
  runner_.Add([](QDialog& d) {
    TBeallitasForm& form = Form(d);
    form.btnSave->click();
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Beállítások - zoma.ini"));
    form.btnSave->click();
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Beállítások - sajat.ini"));
    form.btnCancel->click();
  });
  EXPECT_FALSE(Run());
  ASSERT_EQ(messages_.Messages.size(), 2u);
  const std::string question =
      QStringToCp1250(QString::fromUtf8("Az adott állomány már létezik. Ráír?")) + "\r\n" + Utf8ToCp1250(path);
  EXPECT_TRUE(messages_.Messages[0].Confirmation);
  EXPECT_EQ(messages_.Messages[0].Text, question);
  EXPECT_EQ(messages_.Messages[1].Text, question);
  const std::string written = Bytes(file);
  EXPECT_NE(written, "old");
  TBeallitas saved;
  saved.FileName = "sajat.ini";
  EXPECT_TRUE(saved.LoadFromFile(','));
  EXPECT_EQ(saved.Speed, live_.Speed);
}

// Settings -> controls -> settings gives the input back, every field (road classes 5..9 aside,
// which the dialog always writes hidden).
TEST_F(BeallitasFormTest, RoundTripThroughTheControls) {
  live_.BackgroundColor = 0x00102030;
  for (size_t i = 0; i < live_.RoadPen.size(); ++i)
    live_.RoadPen[i] = PenValue{0x00010203u * static_cast<uint32_t>(i + 1), static_cast<int>(i) + 2, PenStyle::Solid};
  live_.RoutePen = PenValue{0x00AA5500, 7, PenStyle::Solid};
  live_.StartFlagColor = 0x00123456;
  live_.EndFlagColor = 0x00654321;
  live_.RoadVisible[1] = false;
  live_.SettlementVisible[3] = false;
  live_.TransparentLabels = !live_.TransparentLabels;
  live_.RouteSettlementNames = !live_.RouteSettlementNames;
  live_.AutoVisibility = !live_.AutoVisibility;
  live_.OfficialLanguageNames = !live_.OfficialLanguageNames;
  live_.Speed[3] = Real48::FromDouble(71.25);
  live_.ExtraCost[5] = Real48::FromDouble(1234.5);
  for (int c = 5; c <= 9; ++c) live_.RoadVisible[static_cast<size_t>(c)] = false;
  const TBeallitas before = live_;
  runner_.Add(ClickButton(QStringLiteral("btnOK")));
  ASSERT_TRUE(Run());
  EXPECT_EQ(live_, before);
}

// A grid selects the cell of exactly the colour; a colour outside the sixteen keeps the last
// selection. A road may take the background colour; the route line and the flags may not.
TEST_F(BeallitasFormTest, ColourGridsExactMatchAndTheBackgroundRefusedForTheRoute) {
  live_.BackgroundColor = 0x00FFFFFF;
  live_.RoadPen[4].Color = 0x000000FF;  // red, cell 9
  live_.RoutePen.Color = 0x00FF0000;    // blue, cell 12
  live_.StartFlagColor = 0x00010203;    // no cell
  runner_.Add([](QDialog& d) {
    TBeallitasForm& form = Form(d);
    form.pgcLapok->setCurrentWidget(form.tabTerkep);
    emit form.RoadPens[4]->Clicked();
    EXPECT_EQ(form.grdColor->Selected(), 9);
    form.grdColor->SelectGridColor(0x00010203);
    EXPECT_EQ(form.grdColor->Selected(), 9);
    form.grdColor->CellClick(15);  // white, the background: taken by a road
    EXPECT_FALSE(form.grdColor->isVisible());
    EXPECT_EQ(form.RoadPens[4]->Pen.Color, 0x00FFFFFFu);
    form.RoadWidths[4]->setValue(6);
    form.pgcLapok->setCurrentWidget(form.tabUtvonal);
    emit form.pbxUtvonal->Clicked();
    EXPECT_EQ(form.clrGrdUtvonal->Selected(), 12);
    emit form.pbxKezd->Clicked();
    EXPECT_EQ(form.clrGrdUtvonal->Selected(), 12);  // the start flag's colour has no cell
    form.clrGrdUtvonal->CellClick(15);              // the background: refused
    EXPECT_EQ(form.pbxKezd->Pen.Color, 0x00010203u);
    emit form.pbxVeg->Clicked();
    form.clrGrdUtvonal->CellClick(2);
    form.btnOK->click();
  });
  ASSERT_TRUE(Run());
  EXPECT_EQ(live_.RoadPen[4], (PenValue{0x00FFFFFF, 6, PenStyle::Solid}));
  EXPECT_EQ(live_.StartFlagColor, 0x00010203u);
  EXPECT_EQ(live_.EndFlagColor, GridColors[2]);
  EXPECT_TRUE(messages_.Messages.empty());
}

// The country boxes cascade both ways: a click on a country sets its regions, and a country is
// ticked exactly when all its regions are; a region's button is enabled with its box.
TEST_F(BeallitasFormTest, CountryBoxesCascadeBothWays) {
  runner_.Add([](QDialog& d) {
    TBeallitasForm& form = Form(d);
    for (QCheckBox* box : form.RegionChecks) box->setChecked(false);
    EXPECT_FALSE(form.chkRomania->isChecked());
    form.chkRomania->click();
    for (size_t r : {0u, 3u, 4u}) EXPECT_TRUE(form.RegionChecks[r]->isChecked()) << r;
    for (size_t r : {1u, 2u, 5u}) EXPECT_FALSE(form.RegionChecks[r]->isChecked()) << r;
    EXPECT_TRUE(form.RegionButtons[3]->isEnabled());
    EXPECT_FALSE(form.RegionButtons[1]->isEnabled());
    form.RegionChecks[4]->click();  // Moldova off: Romania no longer whole
    EXPECT_FALSE(form.chkRomania->isChecked());
    EXPECT_TRUE(form.RegionChecks[0]->isChecked()) << "unticking the country box by code sets no region";
    form.RegionChecks[1]->click();
    EXPECT_FALSE(form.chkMagyar->isChecked());
    form.RegionChecks[2]->click();
    EXPECT_TRUE(form.chkMagyar->isChecked());
    form.chkMagyar->click();
    EXPECT_FALSE(form.RegionChecks[1]->isChecked());
    EXPECT_FALSE(form.RegionChecks[2]->isChecked());
    form.btnCancel->click();
  });
  EXPECT_FALSE(Run());
}

// The names of the controls that Tab reaches inside page, in the order it reaches them.
std::vector<std::string> TabOrder(QWidget* page) {
  std::vector<std::string> names;
  for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain())
    if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(page) &&
        !w->objectName().startsWith(QLatin1String("qt_")))
      names.push_back(w->objectName().toStdString());
  return names;
}

// The dialog opens with OK as the active control, in both modes; Tab runs down each page as it
// is laid out, every colour and sample box included.
TEST_F(BeallitasFormTest, OkHasTheFocusAndTabFollowsTheLayout) {
  for (const BeallitasMode mode : {BeallitasMode::Full, BeallitasMode::AveragesOnly}) {
    runner_.Add([](QDialog& d) {
      EXPECT_EQ(d.focusWidget(), Form(d).btnOK);
      Form(d).btnCancel->click();
    });
    EXPECT_FALSE(Run(mode));
  }
  runner_.Add([](QDialog& d) {
    TBeallitasForm& form = Form(d);
    using Names = std::vector<std::string>;
    EXPECT_EQ(TabOrder(form.tabRegio), (Names{"chkRomania", "chkErdely", "btnErdely", "chkMuntenia", "btnMuntenia",
                                              "chkMoldova", "btnMoldova", "chkMagyar", "chkMagyarDT", "btnMagyarDT",
                                              "chkMagyarKT", "btnMagyarKT", "chkSzlovak", "btnSzlovak"}));
    EXPECT_EQ(TabOrder(form.tabTerkep),
              (Names{"pnlAlapSzin", "chkA", "pnlA", "speA", "chkE", "pnlE", "speE", "chkDN", "pnlDN", "speDN", "chkDJ",
                     "pnlDJ", "speDJ", "chkF", "pnlF", "speF", "chkVU", "pnlVU", "speVU"}));
    EXPECT_EQ(TabOrder(form.tabHelyseg), (Names{"pbxNV", "chkNV", "pbxV", "chkV", "pbxKV", "chkKV", "pbxK", "chkK",
                                                "pbxF", "chkFa", "chkAttetszo"}));
    EXPECT_EQ(TabOrder(form.tabUtvonal),
              (Names{"pbxUtvonal", "speUtvonal", "pbxKezd", "pbxVeg", "chkUtHely", "chkAutomatikusan"}));
    form.btnCancel->click();
  });
  EXPECT_FALSE(Run());
}

// Every colour box opens its grid with Space or Enter; the arrow keys, Home and End move the
// selection within the sixteen cells, Enter or Space takes it, Esc leaves the colour as it was.
TEST_F(BeallitasFormTest, ColourGridsAndBoxesWorkFromTheKeyboard) {
  live_.BackgroundColor = 0x00FFFFFF;   // white, cell 15
  live_.RoadPen[3].Color = 0x000000FF;  // red, cell 9
  live_.StartFlagColor = 0x00FF0000;    // blue, cell 12
  runner_.Add([](QDialog& d) {
    TBeallitasForm& form = Form(d);
    for (TClickBox* box : std::initializer_list<TClickBox*>{form.pnlAlapSzin, form.RoadPens[3], form.pbxUtvonal,
                                                            form.pbxKezd, form.pbxVeg})
      EXPECT_TRUE(box->focusPolicy() & Qt::TabFocus) << box->objectName().toStdString();
    form.pgcLapok->setCurrentWidget(form.tabTerkep);
    QTest::keyClick(form.RoadPens[3], Qt::Key_Space);
    ASSERT_TRUE(form.grdColor->isVisible());
    EXPECT_EQ(form.grdColor->Selected(), 9);
    QTest::keyClick(form.grdColor, Qt::Key_Down);
    QTest::keyClick(form.grdColor, Qt::Key_Down);
    QTest::keyClick(form.grdColor, Qt::Key_Up);
    QTest::keyClick(form.grdColor, Qt::Key_Return);
    EXPECT_FALSE(form.grdColor->isVisible());
    EXPECT_EQ(form.RoadPens[3]->Pen.Color, GridColors[10]);
    EXPECT_EQ(form.imaTeszt->Picture().GetPixel(230, 227), GridColors[10]);  // the preview follows
    QTest::keyClick(form.RoadPens[3], Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(form.grdColor, Qt::Key_End);
    QTest::keyClick(form.grdColor, Qt::Key_Down);  // stays on the last cell
    EXPECT_EQ(form.grdColor->Selected(), 15);
    QTest::keyClick(form.grdColor, Qt::Key_Escape);
    EXPECT_FALSE(form.grdColor->isVisible());
    EXPECT_EQ(form.RoadPens[3]->Pen.Color, GridColors[10]);

    QTest::keyClick(form.pnlAlapSzin, Qt::Key_Return);
    ASSERT_TRUE(form.grdAlapColor->isVisible());
    QTest::keyClick(form.grdAlapColor, Qt::Key_Home);
    QTest::keyClick(form.grdAlapColor, Qt::Key_Up);  // stays on the first cell
    QTest::keyClick(form.grdAlapColor, Qt::Key_Space);
    EXPECT_EQ(form.BackgroundColor(), GridColors[0]);

    form.pgcLapok->setCurrentWidget(form.tabUtvonal);
    QTest::keyClick(form.pbxKezd, Qt::Key_Space);
    ASSERT_TRUE(form.clrGrdUtvonal->isVisible());
    EXPECT_EQ(form.clrGrdUtvonal->Selected(), 12);
    QTest::keyClick(form.clrGrdUtvonal, Qt::Key_Home);
    QTest::keyClick(form.clrGrdUtvonal, Qt::Key_Return);  // black, now the background: refused
    EXPECT_EQ(form.pbxKezd->Pen.Color, 0x00FF0000u);
    QTest::keyClick(form.pbxKezd, Qt::Key_Space);
    QTest::keyClick(form.clrGrdUtvonal, Qt::Key_Home);
    QTest::keyClick(form.clrGrdUtvonal, Qt::Key_Down);
    QTest::keyClick(form.clrGrdUtvonal, Qt::Key_Return);
    EXPECT_EQ(form.pbxKezd->Pen.Color, GridColors[1]);
    form.btnOK->click();
  });
  ASSERT_TRUE(Run());
  EXPECT_EQ(live_.RoadPen[3].Color, GridColors[10]);
  EXPECT_EQ(live_.BackgroundColor, GridColors[0]);
  EXPECT_EQ(live_.StartFlagColor, GridColors[1]);
}

}  // namespace

// A click on a sample box runs the font choice preset to that class's font; a chosen font lands
// in its LabelFont entry with the size kept within what the settings file accepts, a cancelled
// choice changes nothing, and the box shows its label font.
TEST_F(BeallitasFormTest, SampleBoxChoosesTheLabelFont) {
  live_.LabelFont[0] = FontValue{"Arial", 12, FontStyleSet{.Bold = true}, 0x000000FF};
  const TBeallitas before = live_;
  const FontValue chosen{"Times New Roman", 9999, FontStyleSet{.Italic = true, .Underline = true, .StrikeOut = true},
                         0x00FF0000};
  std::vector<FontValue> presets;
  runner_.Add([&](QDialog& d) {
    TBeallitasForm& form = Form(d);
    // City (class 4, LabelFont [0]) first confirmed, then Village (class 0, LabelFont [4]) cancelled.
    std::vector<std::optional<FontValue>> answers = {chosen, std::nullopt};
    form.ChooseLabelFont = [&](QWidget*, const FontValue& current) {
      presets.push_back(current);
      std::optional<FontValue> answer = answers.front();
      answers.erase(answers.begin());
      return answer;
    };
    EXPECT_TRUE(form.SampleBoxes[4]->LabelFont().Style.Bold);
    form.SampleBoxes[4]->show();
    QTest::mouseClick(form.SampleBoxes[4], Qt::LeftButton);
    QTest::keyClick(form.SampleBoxes[0], Qt::Key_Space);  // the keyboard's click
    EXPECT_EQ(form.SampleBoxes[4]->LabelFont().Size, TBeallitas::MaxLabelFontSize);
    EXPECT_TRUE(form.SampleBoxes[4]->LabelFont().Style.Italic);
    EXPECT_EQ(form.SampleBoxes[4]->LabelFont().Color, 0x00FF0000u);
    form.btnOK->click();
  });
  ASSERT_TRUE(Run());
  ASSERT_EQ(presets.size(), 2u);
  EXPECT_EQ(presets[0], before.LabelFont[0]);
  EXPECT_EQ(presets[1], before.LabelFont[4]);
  FontValue expected = chosen;
  expected.Size = TBeallitas::MaxLabelFontSize;
  EXPECT_EQ(live_.LabelFont[0], expected);
  for (size_t i = 1; i < live_.LabelFont.size(); ++i) EXPECT_EQ(live_.LabelFont[i], before.LabelFont[i]);
  // What the dialog wrote, the settings file reads back.
  live_.FileName = "fontok.ini";
  ASSERT_TRUE(live_.SaveToFile(','));
  TBeallitas reread;
  reread.FileName = "fontok.ini";
  ASSERT_TRUE(reread.LoadFromFile(','));
  EXPECT_EQ(reread.LabelFont[0], expected);
}

// A Load whose file cannot be read (cut short, missing) leaves the working copy and the
// controls as they were, says so, and OK then keeps the user's values.
TEST_F(BeallitasFormTest, UnreadableLoadLeavesTheWorkingCopyAndSaysSo) {
  { std::ofstream(dir_ / "rossz.ini", std::ios::binary) << "Hatter szin=garbage\r\n"; }
  for (const char* file : {"rossz.ini", "nincs.ini"}) {
    SCOPED_TRACE(file);
    messages_.Messages.clear();
    live_.SetDefaults();
    const std::string path = (dir_ / file).string();
    chooser_ = Choose(path);
    runner_.Add([](QDialog& d) {
      TBeallitasForm& form = Form(d);
      form.SpeedEdits[1]->setText(QStringLiteral("77,5"));
      form.SetBackgroundColor(0x00123456);
      form.btnLoad->click();
      EXPECT_EQ(form.SpeedEdits[1]->text(), QStringLiteral("77,5"));
      EXPECT_EQ(form.BackgroundColor(), 0x00123456u);
      EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Beállítások - zoma.ini"));
      form.btnOK->click();
    });
    ASSERT_TRUE(Run());
    ASSERT_EQ(messages_.Messages.size(), 1u);
    EXPECT_EQ(messages_.Messages[0].Text, LoadFailedMessage(1, file));
    EXPECT_EQ(live_.Speed[1], Real48::FromDouble(77.5));
    EXPECT_EQ(live_.BackgroundColor, 0x00123456u);
    EXPECT_EQ(live_.FileName, "zoma.ini");
  }
}

namespace {

// Save as the user names the file: the name on the disk is the one typed (with ".ini" added
// when it has no extension), the settings keep it in code page 1250; the program's own files
// and names the configuration file cannot hold are refused and nothing is written.
TEST_F(BeallitasFormTest, SaveNamesTheFileAsTyped) {
  { std::ofstream(dir_ / "ZOMA.CFG", std::ios::binary) << "cfg"; }
  { std::ofstream(dir_ / "atkelok.dat", std::ios::binary) << "crossings"; }
  struct Case {
    const char* Typed;
    const char* OnDisk;    // the file written, none when refused
    const char* FileName;  // the settings' name afterwards (code page 1250)
    std::string Message;   // the refusal
  };
  const std::vector<Case> cases = {
      {"mine", "mine.ini", "mine.ini", ""},
      {"ny\xC3\xA1ri.ini", "ny\xC3\xA1ri.ini", "ny\xE1ri.ini", ""},
      {"\xC5\xA1"
       "a\xC4\xBE"
       "a",
       "\xC5\xA1"
       "a\xC4\xBE"
       "a.ini",
       "\x9A"
       "a\xBE"
       "a.ini",
       ""},  // šaľa
      {"ZOMA.CFG", nullptr, "zoma.ini", ProgramFileRefusedMessage(1, "ZOMA.CFG")},
      {"zoma.cfg", nullptr, "zoma.ini", ProgramFileRefusedMessage(1, "zoma.cfg")},
      {"zoma3", nullptr, "zoma.ini", ProgramFileRefusedMessage(1, "zoma3.ini")},
      {"Atkelok.dat", nullptr, "zoma.ini", ProgramFileRefusedMessage(1, "Atkelok.dat")},
      {"e_pontok.dat", nullptr, "zoma.ini", ProgramFileRefusedMessage(1, "e_pontok.dat")},
      {"\xE6\x97\xA5\xE6\x9C\xAC.ini", nullptr, "zoma.ini", SettingsFileNameLettersMessage(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    live_.SetDefaults();
    messages_.Messages.clear();
    chooser_ = Choose((dir_ / c.Typed).string());
    runner_.Add([](QDialog& d) {
      Form(d).btnSave->click();
      Form(d).btnOK->click();
    });
    ASSERT_TRUE(Run());
    EXPECT_EQ(live_.FileName, c.FileName);
    if (c.OnDisk) {
      EXPECT_TRUE(std::filesystem::is_regular_file(dir_ / c.OnDisk));
      EXPECT_TRUE(messages_.Messages.empty());
      TBeallitas reread;
      reread.FileName = c.FileName;
      EXPECT_TRUE(reread.LoadFromFile(','));
    } else {
      ASSERT_EQ(messages_.Messages.size(), 1u);
      EXPECT_EQ(messages_.Messages[0].Text, c.Message);
    }
  }
  EXPECT_EQ(Bytes(dir_ / "ZOMA.CFG"), "cfg");
  EXPECT_EQ(Bytes(dir_ / "atkelok.dat"), "crossings");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "zoma3.ini"));
}

// The overwrite question is asked once, about the file that will be written: the existing
// file the name finds whatever its letter case, which is then rewritten in place.
TEST_F(BeallitasFormTest, SaveAsksAboutTheFileItWillWrite) {
  const std::filesystem::path existing = dir_ / "SAJAT.INI";
  { std::ofstream(existing, std::ios::binary) << "old"; }
  chooser_ = Choose((dir_ / "sajat.ini").string());
  messages_.Answers = {true};
  runner_.Add([](QDialog& d) {
    Form(d).btnSave->click();
    Form(d).btnOK->click();
  });
  ASSERT_TRUE(Run());
  ASSERT_EQ(messages_.Messages.size(), 1u);
  EXPECT_TRUE(messages_.Messages[0].Confirmation);
  EXPECT_NE(messages_.Messages[0].Text.find(Utf8ToCp1250(existing.string())), std::string::npos);
  EXPECT_NE(Bytes(existing), "old");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "sajat.ini") &&
               !std::filesystem::equivalent(dir_ / "sajat.ini", existing));
}

// Load of a bare name reads the settings file of that name with ".ini", as the open dialog's
// default extension gives; an accented name is read from the file that carries it.
TEST_F(BeallitasFormTest, LoadFindsTheFileAsTyped) {
  for (const char* name : {"mine.ini", "ny\xC3\xA1ri.ini"}) {
    TBeallitas saved;
    saved.SetDefaults();
    saved.FileName = Utf8ToCp1250(name);
    saved.BackgroundColor = 0x00112233;
    ASSERT_TRUE(saved.SaveToFile('.'));
  }
  for (const char* typed : {"mine", "ny\xC3\xA1ri.ini"}) {
    SCOPED_TRACE(typed);
    live_.SetDefaults();
    chooser_ = Choose((dir_ / typed).string());
    runner_.Add([](QDialog& d) {
      Form(d).btnLoad->click();
      Form(d).btnOK->click();
    });
    ASSERT_TRUE(Run());
    EXPECT_EQ(live_.BackgroundColor, 0x00112233u);
    EXPECT_TRUE(messages_.Messages.empty());
  }
  EXPECT_EQ(live_.FileName, "ny\xE1ri.ini");
}

}  // namespace

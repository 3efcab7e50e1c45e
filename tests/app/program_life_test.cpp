// The whole life of ZOMA in a folder whose path has accented letters and a blank, as users
// unpack it ("Letöltések ZOMA"), on the bundled sample data: the first run, a route, the
// settings saved under an accented name and loaded back through the platform's own file
// dialogs, a crossing added in the maintenance mode, the map printed, the exit, and a second
// start that finds everything again.
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "app/beallitas_form.h"
#include "app/maintenance_word.h"
#include "app/settings_command.h"
#include "engine/datafiles/find_file.h"
#include "tests/app/app_world.h"
#include "tests/app/file_dialog_typing.h"
#include "tests/app/pdf_printer.h"
#include "tests/app/route_dialog_steps.h"
#include "tests/fixtures/data_set_copy.h"
#include "tests/fixtures/point_numbers.h"

namespace fs = std::filesystem;

namespace {

size_t FileSize(const fs::path& dir, const char* name) { return fs::file_size(*FindFileNoCase(dir, name)); }

TEST(ProgramLife, FromAFolderWithAccentsAndABlank) {
  AppWorld w;
  ASSERT_NE(w.Dir.Path().string().find("Let\xC3\xB6lt\xC3\xA9sek ZOMA"), std::string::npos);
  CopyDataSet(ZOMA_SAMPLE_DATA_DIR, w.Dir.Path());
  EnvironmentScope word{MaintenanceWordVariable, "ABCDE"};
  w.Services.MaintenanceWord = InstalledMaintenanceWord();
  w.Services.Parameters = {"abcde"};
  const fs::path mapPdf = w.Dir / "térkép.pdf";
  PdfPrinter printer({QString::fromStdString(mapPdf.string())});
  w.Services.Printer = &printer;

  // The first run: language, font, introduction pages.
  for (int i = 0; i < 3; ++i) w.Dialogs.Add(AcceptDialog());
  TMainForm& form = w.Start();
  ASSERT_TRUE(form.Ready);
  ASSERT_EQ(w.Dialogs.Shown, (std::vector<std::string>{"NyelvForm", "FontForm", "SzovegForm"}));
  TTerkep& map = *form.MapControl;

  // Alföld shown beside Transylvania; a fastest route from Nagyvárad to Debrecen.
  const RegionChoice before = RegionChoiceOf(map);
  RegionChoice chosen = before;
  chosen.Shown[2] = true;
  form.ApplyRegionChoice(before, chosen);
  w.Dialogs.Add(WaypointsStep([](TUtiPontokForm& f) {
    f.btnUtKezdet->click();
    f.btnUtiCel->click();
    f.radTipusItems[1]->click();
    f.btnOK->click();
  }));
  w.Dialogs.Add(PlacePick("NAGYV\xC1RAD"));
  w.Dialogs.Add(PlacePick("DEBRECEN"));
  form.Action("mnuUjUtvonal")->trigger();
  ASSERT_TRUE(map.Matrix.RouteValid);
  const uint32_t start = map.Matrix.StartPoint.Value(), end = map.Matrix.EndPoint.Value();

  // The settings saved as "nyári" (".ini" added), a speed changed, the file loaded back.
  w.Dialogs.Add([](QDialog& d) {
    auto& settings = static_cast<TBeallitasForm&>(d);
    settings.SpeedEdits[4]->setText(QStringLiteral("111"));
    TypeIntoNextFileDialog(QString::fromUtf8("nyári"));
    settings.btnSave->click();
    settings.SpeedEdits[4]->setText(QStringLiteral("20"));
    TypeIntoNextFileDialog(QString::fromUtf8("nyári.ini"));
    settings.btnLoad->click();
    EXPECT_EQ(settings.SpeedEdits[4]->text().toDouble(), 111.0) << settings.SpeedEdits[4]->text().toStdString();
    settings.btnOK->click();
  });
  form.Action("mnuBeallitasok")->trigger();
  ASSERT_TRUE(fs::is_regular_file(w.Dir / "nyári.ini"));
  EXPECT_EQ(map.Settings.FileName, "ny\xE1ri.ini");
  EXPECT_EQ(map.Settings.Speed[4].ToDouble(), 111.0);

  // A crossing between the route's ends, appended in the maintenance mode.
  const size_t crossings = FileSize(w.Dir.Path(), "atkelok.dat");
  map.Matrix.StartPoint = GlobalPoint(start);
  map.Matrix.EndPoint = GlobalPoint(end);
  w.Dialogs.Add([](QDialog& d) {
    d.findChild<QGroupBox*>("radTipus")->findChildren<QRadioButton*>().at(2)->click();
    d.findChild<QPushButton*>("OKBtn")->click();
  });
  ASSERT_TRUE(form.Action("mnuAtkel")->isVisible());
  form.Action("mnuAtkel")->trigger();
  EXPECT_EQ(FileSize(w.Dir.Path(), "atkelok.dat"), crossings + 7);

  // The map printed, then the program left.
  KeyInMainWindow(form, Qt::Key_P, Qt::ControlModifier);
  EXPECT_GT(fs::file_size(mapPdf), 1000u);
  KeyInMainWindow(form, Qt::Key_X, Qt::ControlModifier);
  EXPECT_TRUE(w.MessageTexts().empty()) << w.MessageTexts().front();
  EXPECT_EQ(w.FileText("ZOMA.CFG").substr(0, 11), "ny\xE1ri.ini\r\n");

  // The next start: no first run, the accented settings file and both regions back.
  w.Form.reset();
  w.Dialogs.Shown.clear();
  w.Dialogs.Add(AcceptDialog());  // the introduction pages
  TMainForm& again = w.Start();
  ASSERT_TRUE(again.Ready);
  EXPECT_EQ(w.Dialogs.Shown, std::vector<std::string>{"SzovegForm"});
  EXPECT_EQ(again.MapControl->Settings.FileName, "ny\xE1ri.ini");
  EXPECT_EQ(again.MapControl->Settings.Speed[4].ToDouble(), 111.0);
  EXPECT_TRUE(again.MapControl->Region(3).Shown && again.MapControl->Region(3).Loaded);
  EXPECT_TRUE(w.MessageTexts().empty());
}

}  // namespace

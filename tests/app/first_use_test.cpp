// ZOMA as a new user meets it, on the bundled sample data: the first start with its language
// and font questions, a second region shown, a route between two towns of the two regions
// chosen by name in the waypoints dialog, the fastest one computed, the route list opened, the
// map and the list printed into PDF files, the language changed, the program left; the
// configuration and the settings are on disk afterwards.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "app/helyseg_form.h"
#include "app/nyelv_form.h"
#include "app/settings_command.h"
#include "app/utipontok_form.h"
#include "app/utvonal_form.h"
#include "engine/ce_text.h"
#include "engine/datafiles/cp1250_unicode.h"
#include "platform/win/cp1250_qstring.h"
#include "tests/app/app_world.h"
#include "tests/app/pdf_printer.h"
#include "tests/fixtures/data_set_copy.h"

namespace fs = std::filesystem;

namespace {

TEST(FirstUse, ANewUserPlansPrintsAndLeaves) {
  AppWorld w;
  CopyDataSet(ZOMA_SAMPLE_DATA_DIR, w.Dir.Path());
  const fs::path mapPdf = w.Dir / "map.pdf", listPdf = w.Dir / "list.pdf";
  PdfPrinter printer({QString::fromStdString(mapPdf.string()), QString::fromStdString(listPdf.string())});
  w.Services.Printer = &printer;
  w.Dialogs.Add(AcceptDialog());  // the language: Hungarian, as offered
  w.Dialogs.Add(AcceptDialog());  // the font
  w.Dialogs.Add(AcceptDialog());  // the introduction pages
  TMainForm& form = w.Start();
  ASSERT_TRUE(form.Ready);
  ASSERT_TRUE(w.Dialogs.ScriptUsedUp());
  ASSERT_EQ(w.Dialogs.Shown, (std::vector<std::string>{"NyelvForm", "FontForm", "SzovegForm"}));
  ASSERT_TRUE(w.Exists("ZOMA.CFG"));
  TTerkep& map = *form.MapControl;
  ASSERT_EQ(map.UiLanguage, 1);

  // The first start shows Transylvania; Alföld is added as the settings dialog's OK adds it.
  const RegionChoice before = RegionChoiceOf(map);
  RegionChoice chosen = before;
  chosen.Shown[2] = true;
  form.ApplyRegionChoice(before, chosen);
  form.RedrawMapScreen();
  ASSERT_TRUE(map.Region(3).Loaded);

  // New route: Nagyvárad to Debrecen, over the border, the fastest.
  auto pick = [&](const std::string& prefix) {
    w.Dialogs.Add([prefix](QDialog& d) {
      auto& search = static_cast<THelysegForm&>(d);
      for (const char ch : prefix) search.TypeChar(ch);
      search.btnOk->click();
    });
  };
  w.Dialogs.Add([](QDialog& d) {
    auto& f = static_cast<TUtiPontokForm&>(d);
    f.btnUtKezdet->click();
    f.btnUtiCel->click();
    f.radTipusItems[1]->click();
    f.btnOK->click();
  });
  pick("NAGYV\xC1RAD");
  pick("DEBRECEN");
  form.Action("mnuUjUtvonal")->trigger();
  ASSERT_TRUE(w.Dialogs.ScriptUsedUp());
  ASSERT_TRUE(map.Matrix.RouteValid) << "messages: " << w.Messages.Messages.size();
  EXPECT_EQ(map.Matrix.Mode, Fastest);
  EXPECT_EQ(TrimTrailingSpaces(map.Matrix.StartName), Utf8ToCp1250("Nagyvárad"));
  EXPECT_EQ(TrimTrailingSpaces(map.Matrix.EndName), "Debrecen");
  EXPECT_EQ(map.RegionOfPoint(map.Matrix.StartPoint), 1);
  EXPECT_EQ(map.RegionOfPoint(map.Matrix.EndPoint), 3);

  // The route list from its status-bar button.
  ASSERT_TRUE(form.pnlUtvonal->isVisible());
  QTest::mouseClick(form.findChild<QLabel*>("imaUtvonal"), Qt::LeftButton);
  ASSERT_TRUE(form.UtvonalForm->isVisible());
  EXPECT_EQ(form.UtvonalForm->lstEredmeny->count(), static_cast<int>(map.Route.Eredmeny.size()));

  // The map (Ctrl+P) and the list (its print button) into PDF files.
  KeyInMainWindow(form, Qt::Key_P, Qt::ControlModifier);
  form.UtvonalForm->btnLista->click();
  for (const fs::path& pdf : {mapPdf, listPdf}) {
    SCOPED_TRACE(pdf.filename().string());
    ASSERT_TRUE(fs::exists(pdf));
    QFile file(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    EXPECT_GT(fs::file_size(pdf), 1000u);
  }

  // German (Ctrl+L), then leave (Ctrl+X).
  w.Dialogs.Add([](QDialog& d) {
    auto& f = static_cast<TNyelvForm&>(d);
    f.radNyelvItems[2]->click();
    f.OKBtn->click();
  });
  KeyInMainWindow(form, Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(map.UiLanguage, 2);
  EXPECT_EQ(QStringToCp1250(form.Action("mnuGyors")->text()), "Schnellste Route");
  KeyInMainWindow(form, Qt::Key_X, Qt::ControlModifier);
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(w.Dialogs.ScriptUsedUp());
  EXPECT_EQ(w.Dialogs.UnscriptedRuns, 0);
  EXPECT_TRUE(w.Messages.Messages.empty());

  // The settings file's name, the language, ..., and regions 1 and 3 shown (lines 6 and 10).
  std::vector<std::string> lines;
  const std::string config = w.FileText("ZOMA.CFG");
  for (size_t at = 0, end; (end = config.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(config.substr(at, end - at));
  ASSERT_EQ(lines.size(), 17u) << config;
  EXPECT_EQ(lines[0], "zoma.ini");
  EXPECT_EQ(lines[1], "2");
  EXPECT_EQ(lines[5], "True");
  EXPECT_EQ(lines[7], "False");
  EXPECT_EQ(lines[9], "True");
  EXPECT_TRUE(w.Exists("zoma.ini"));
  EXPECT_FALSE(w.FileText("zoma.ini").empty());
}

}  // namespace

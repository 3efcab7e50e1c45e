// The route list and statistics windows: the lists of a computed route, labelling a line's
// settlement on the map and removing the label, lists that do not follow the header offset,
// deleting the route and printing the list.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <fstream>

#include "app/info_form.h"
#include "app/statiszt_form.h"
#include "app/utvonal_form.h"
#include "platform/win/cp1250_qstring.h"
#include "tests/app/app_world.h"
#include "tests/fixtures/point_numbers.h"

namespace {

std::vector<std::string> Lines(const QListWidget* list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list->count(); ++i) lines.push_back(QStringToCp1250(list->item(i)->text()));
  return lines;
}

class RouteListTest : public ::testing::Test {
 protected:
  void SetUp() override { StartWith(w.Printer); }
  void StartWith(PrintService& printer) {
    w.Services.Printer = &printer;
    w.WriteData();
    w.WriteConfig(1, 5, 2);
    w.Dialogs.Add(AcceptDialog());
    w.Start();
    ASSERT_TRUE(w.Form->Ready);
    // Kolozsvár to Nagyszeben through Gyulafehérvár: two legs, five place lines.
    TTerkep& map = Map();
    const GlobalPoint base = map.Region(1).Base;
    map.Matrix.StartPoint = GlobalPoint(base.Value() + 1);
    map.Matrix.WaypointCount = 1;
    map.Matrix.Waypoints[0] = GlobalPoint(base.Value() + 3);
    map.Matrix.EndPoint = GlobalPoint(base.Value() + 4);
    map.ComputeRoute();
    ASSERT_TRUE(map.Matrix.RouteValid);
    w.Form->imaUtvonalClick();
    w.Form->imaStatisztikaClick();
    Utvonal().Printer = w.Services.Printer;
  }
  TTerkep& Map() { return *w.Form->MapControl; }
  TUtvonalForm& Utvonal() { return *w.Form->UtvonalForm; }
  AppWorld w;
};

TEST_F(RouteListTest, WindowsShowTheComputedListsAndTheButtonTexts) {
  EXPECT_EQ(Lines(Utvonal().lstEredmeny), Map().Route.Eredmeny);
  EXPECT_EQ(Lines(Utvonal().lstKod), Map().Route.Kod);
  EXPECT_EQ(Lines(Utvonal().lstHKod), Map().Route.HKod);
  EXPECT_EQ(Lines(w.Form->StatisztForm->lstStatiszt), Map().Route.Statiszt);
  EXPECT_EQ(Map().Route.Statiszt.size(), 9u);
  EXPECT_GE(Map().Route.Eredmeny.size(), 6u);
  EXPECT_TRUE(Utvonal().lstKod->isHidden() && Utvonal().lstHKod->isHidden());
  // Shown but not yet activated (a window manager need not activate it): captions already there.
  ASSERT_TRUE(Utvonal().isVisible());
  EXPECT_EQ(QStringToCp1250(Utvonal().btnInfo->text()), "Adatok");

  Utvonal().FormActivate();
  EXPECT_EQ(QStringToCp1250(Utvonal().btnUtTorol->text()), "T\xF6rl\xE9s");
  EXPECT_EQ(QStringToCp1250(Utvonal().btnLista->toolTip()), "Az \xFAtvonal telep\xFBl\xE9seinek kinyomtat\xE1sa");
  // The first activation selects line 2 and labels its place.
  EXPECT_EQ(Utvonal().lstEredmeny->currentRow(), 2);
  EXPECT_EQ(Utvonal().HighlightedPlace, static_cast<int16_t>(*Map().Route.KodPoint(*Map().Route.HKodIndex(0))));

  // Closing hides the window and shows its status-bar button, which reopens it.
  Utvonal().close();
  EXPECT_TRUE(Utvonal().isHidden());
  EXPECT_FALSE(w.Form->pnlUtvonal->isHidden());
  w.Form->StatisztForm->close();
  EXPECT_FALSE(w.Form->pnlStatisztika->isHidden());
}

// The two windows stay above the main window as its tool windows, not above every window: the
// dialogs opened over the map (settings, waypoints) come above them.
TEST_F(RouteListTest, TheWindowsAreToolWindowsOfTheMainWindow) {
  for (QWidget* window : {static_cast<QWidget*>(&Utvonal()), static_cast<QWidget*>(w.Form->StatisztForm)}) {
    SCOPED_TRACE(window->objectName().toStdString());
    EXPECT_EQ(window->windowType(), Qt::Tool);
    EXPECT_EQ(window->parentWidget(), w.Form.get());
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  }
}

TEST_F(RouteListTest, TheButtonsAreCaptionedOnceForTheWindowsLife) {
  ASSERT_EQ(QStringToCp1250(Utvonal().btnInfo->text()), "Adatok");
  // Another language later: hiding, showing and activating again leave the buttons as they are.
  Map().UiLanguage = 0;
  Utvonal().hide();
  Utvonal().show();
  Utvonal().FormActivate();
  EXPECT_EQ(QStringToCp1250(Utvonal().btnInfo->text()), "Adatok");
  EXPECT_EQ(QStringToCp1250(Utvonal().btnLista->text()), "Nyomtat\xE1s");
  EXPECT_EQ(QStringToCp1250(Utvonal().btnUtTorol->toolTip()),
            "A  t\xE9rk\xE9p \xFAtvonal n\xE9lk\xFBli \xFAjrarajzol\xE1sa");
}

TEST_F(RouteListTest, ARouteComputedWhileTheWindowsAreOpenReplacesTheirLists) {
  const std::vector<std::string> before = Map().Route.Eredmeny;
  Map().Matrix.WaypointCount = 0;  // Kolozsvár straight to Nagyszeben
  Map().ComputeRoute();
  ASSERT_NE(Map().Route.Eredmeny, before);
  EXPECT_EQ(Lines(Utvonal().lstEredmeny), Map().Route.Eredmeny);
  EXPECT_EQ(Lines(Utvonal().lstHKod), Map().Route.HKod);
  EXPECT_EQ(Lines(w.Form->StatisztForm->lstStatiszt), Map().Route.Statiszt);
}

TEST_F(RouteListTest, ALineLabelsThePointOfItsHKodEntryAndDeactivationRestoresTheMap) {
  Utvonal().FirstActivation = false;
  const QImage before = Map().Picture.Image().copy();
  const uint32_t frame = Map().Settings.BackgroundColor ^ 0x00FFFFFF;
  const int lines = Utvonal().lstEredmeny->count();
  // The towns' labels in their own font, and in one too large for the kept 300 x 60 pixels.
  for (int j = 0; j < 2 * lines; ++j) {
    SCOPED_TRACE(j);
    if (j == lines) Map().Settings.LabelFont[0].Size = 48;
    Utvonal().lstEredmeny->setCurrentRow(j % lines);
    const int line = std::max(j % lines, 2);  // a header line selects line 2
    EXPECT_EQ(Utvonal().lstEredmeny->currentRow(), line);
    const uint32_t point = *Map().Route.KodPoint(*Map().Route.HKodIndex(static_cast<size_t>(line - 2)));
    ASSERT_EQ(Utvonal().HighlightedPlace, static_cast<int16_t>(point));
    const int x = Map().ScreenX(Map().Points[point].X), y = Map().ScreenY(Map().Points[point].Y);
    EXPECT_EQ(Utvonal().SavedLabel.X, x);
    EXPECT_EQ(Utvonal().SavedLabel.Y, y);
    EXPECT_EQ(Map().Picture.GetPixel(x - 3, y - 3), frame);
    EXPECT_EQ(Map().Picture.GetPixel(x - 2, y - 2), frame);
    EXPECT_EQ(Map().Picture.GetPixel(x - 1, y - 1), Map().Settings.BackgroundColor & 0x00FFFFFF);
  }
  Utvonal().FormDeactivate();
  EXPECT_EQ(Utvonal().HighlightedPlace, -1);
  EXPECT_TRUE(Map().Picture.Image() == before) << "every label's pixels come back";
}

TEST_F(RouteListTest, ListsOffTheHeaderOffsetAreNeverIndexedPastTheirEnd) {
  // After a failed second leg: the first leg's lines without header lines, Kod without the
  // start; and lists broken every other way.
  const struct {
    const char* Name;
    RouteLists Lists;
  } cases[] = {
      {"failed second leg",
       {{"Torda                        20    17  1.40 1", "-Gyulafeh\xE9rv\xE1r", "x"}, {" 2", "-3"}, {"1", "1"}, {}}},
      {"HKod past Kod", {{"h", "-", "a", "b", "c"}, {" 2"}, {"1", "7", "99999999"}, {}}},
      {"no numbers", {{"h", "-", "a", "b"}, {"-", "-x", ""}, {"0", "", "2"}, {}}},
      {"one line", {{"only"}, {}, {}, {}}},
      {"empty", {}},
  };
  Utvonal().FirstActivation = false;
  w.Printer.PrintDialogAnswers = {true, true, true, true, true};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Utvonal().LoadLists(c.Lists);
    for (int j = 0; j < Utvonal().lstEredmeny->count(); ++j) {
      Utvonal().lstEredmeny->setCurrentRow(j);
      EXPECT_EQ(Utvonal().HighlightedPlace, Utvonal().PointOfLine(std::max(j, 2)).value_or(-1));
      Utvonal().btnInfoClick();  // the information window, or the error of a point not loaded
    }
    Utvonal().FormDeactivate();
    Utvonal().btnListaClick();
  }
  EXPECT_EQ(w.Printer.Documents.size(), 5u);
  // With the lists whole again, the second line's place is found.
  Utvonal().LoadLists(Map().Route);
  EXPECT_TRUE(Utvonal().PointOfLine(3).has_value());
}

TEST_F(RouteListTest, InformationShowsTheSelectedLinesSettlementInTheInformationWindow) {
  Utvonal().FirstActivation = false;
  struct Shown {
    std::string Caption, Text, Face;
    bool Scrolls = true;
  };
  std::vector<Shown> shown;
  auto look = [&](QDialog& dialog) {
    auto* form = qobject_cast<TInfoForm*>(&dialog);
    ASSERT_NE(form, nullptr);
    shown.push_back(
        {QStringToCp1250(form->windowTitle()), QStringToCp1250(form->mmoInfo->toPlainText()),
         QStringToCp1250(form->mmoInfo->font().family()),
         form->mmoInfo->verticalScrollBar()->maximum() > 0 || form->mmoInfo->horizontalScrollBar()->maximum() > 0});
    dialog.accept();
  };
  // A header line stands for line 2, the start; the last line is the end.
  const int last = Utvonal().lstEredmeny->count() - 1;
  for (int line : {0, last}) {
    SCOPED_TRACE(line);
    shown.clear();
    Map().RulerState = 2;
    Map().RubberBandActive = true;
    Utvonal().lstEredmeny->setCurrentRow(line);
    w.Dialogs.Add(look);
    Utvonal().btnInfo->click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(w.Dialogs.Shown.back(), "InfoForm");
    EXPECT_EQ(shown[0].Caption, "Adatok...");
    const std::string name = Map().Points[static_cast<size_t>(*Utvonal().PointOfLine(std::max(line, 2)))].Name;
    EXPECT_EQ(name, line == 0 ? "Kolozsv\xE1r" : "Nagyszeben");
    EXPECT_NE(shown[0].Text.find(Map().Region(1).Name + "\n"), std::string::npos) << shown[0].Text;
    EXPECT_NE(shown[0].Text.find("   H : " + name + "\n"), std::string::npos) << shown[0].Text;
    EXPECT_EQ(shown[0].Face, CeFontName);
    EXPECT_FALSE(shown[0].Scrolls);
    EXPECT_EQ(Map().RulerState, 0);
    EXPECT_FALSE(Map().RubberBandActive);
  }
  EXPECT_TRUE(w.Messages.Messages.empty());

  // A name index gone since the load: the error box instead of the window.
  std::filesystem::remove(w.Dir / Map().Region(1).Language(2).IdxFileName);
  const size_t runs = w.Dialogs.Shown.size();
  Utvonal().btnInfo->click();
  EXPECT_EQ(w.Dialogs.Shown.size(), runs);
  ASSERT_EQ(w.Messages.Messages.size(), 1u);
  EXPECT_EQ(w.Messages.Messages[0].Kind, MessageKind::Error);
  EXPECT_NE(w.Messages.Messages[0].Text.find(Map().Region(1).Language(2).IdxFileName), std::string::npos);
}

TEST_F(RouteListTest, DeleteForgetsTheRouteAndHidesTheWindows) {
  Map().PickMode = 2;
  Utvonal().btnUtTorolClick();
  EXPECT_FALSE(Map().Matrix.RouteValid);
  EXPECT_EQ(Map().PickMode, 0);
  EXPECT_TRUE(Utvonal().isHidden());
  EXPECT_TRUE(w.Form->StatisztForm->isHidden());
  EXPECT_TRUE(w.Form->pnlUtvonal->isHidden());
}

TEST_F(RouteListTest, PrintingPutsStatisticsFirstAndRepeatsTheHeaderOnEveryLaterPage) {
  w.Printer.PrintDialogAnswers = {false, true};
  Utvonal().btnListaClick();
  EXPECT_TRUE(w.Printer.Documents.empty()) << "a cancelled dialog prints nothing";

  // Text is 16 pixels high on the recording page, so lh = 19; a page of 20 rows holds 17.
  const int lh = 19;
  w.Printer.PageHeightPortrait = 20 * lh;
  Utvonal().btnListaClick();
  ASSERT_EQ(w.Printer.Documents.size(), 1u);
  const auto& doc = w.Printer.Documents.front();
  EXPECT_EQ(doc.Title, "ZOMA 4.1");
  EXPECT_EQ(doc.Orientation, PageOrientation::Portrait);
  EXPECT_TRUE(doc.Ended);

  const std::vector<std::string>& stats = Map().Route.Statiszt;
  const std::vector<std::string>& route = Map().Route.Eredmeny;
  // Page 1: rows 5..13 statistics, 15 and 16 route lines 0 and 1; then 10 lines a page.
  const size_t later = route.size() - 2;
  ASSERT_EQ(doc.Pages.size(), 1 + (later + 9) / 10);
  for (size_t p = 0; p < doc.Pages.size(); ++p) {
    SCOPED_TRACE(p);
    std::vector<std::pair<int, std::string>> names;  // (y, first piece) at x = 100
    std::vector<std::string> footer;
    for (const CanvasCall& call : doc.Pages[p]) {
      if (call.Kind != CanvasCallKind::TextOut) continue;
      if (call.Points[0].X == 100) names.push_back({call.Points[0].Y, call.Text});
      if (call.Points[0].Y == 20 * lh - 2 * lh) footer.push_back(call.Text);
    }
    EXPECT_EQ(footer, (std::vector<std::string>{"ZOMA 4.1", std::to_string(p + 1)}));
    std::vector<std::pair<int, std::string>> expected;
    if (p == 0) {
      for (size_t i = 0; i < stats.size(); ++i) expected.push_back({static_cast<int>(5 + i) * lh, stats[i]});
      expected.push_back({15 * lh, route[0].substr(0, 26)});
      expected.push_back({16 * lh, route[1].substr(0, 26)});
    } else {
      expected.push_back({5 * lh, route[0].substr(0, 26)});
      expected.push_back({6 * lh, route[1].substr(0, 26)});
      for (size_t i = 2 + (p - 1) * 10; i < std::min(route.size(), 2 + p * 10); ++i)
        expected.push_back({static_cast<int>(7 + i - 2 - (p - 1) * 10) * lh, route[i].substr(0, 26)});
    }
    EXPECT_EQ(names, expected);
  }
}

TEST(RouteLinePieces, KilometresEndAtThirtyWidthsWhateverTheDigits) {
  const std::string line =
      std::string("Torda") + std::string(21, ' ') + " 120" + " " + " 1:37" + " " + " 8.40" + " 1/E68";
  const auto pieces = RouteLinePieces(line, 7, 21);
  EXPECT_EQ(pieces[0].Text, "Torda                     ");
  EXPECT_EQ(pieces[1].Text, " 120");
  EXPECT_EQ(pieces[1].X, 30 * 7 - 21);
  EXPECT_EQ(pieces[2].X, 31 * 7);
  EXPECT_EQ(pieces[3].Text, " 8.40");
  EXPECT_EQ(pieces[4].Text, "1/E68");
  EXPECT_EQ(pieces[4].X, 43 * 7);
  EXPECT_EQ(RouteLinePieces("short", 7, 0)[4].Text, "");
}

// The program's printer, its dialog answered yes, into a PDF file.
class PdfPrintService : public QtPrintService {
 public:
  bool RunPrintDialog() override { return true; }
};

class RouteListToPdfTest : public RouteListTest {
 protected:
  void SetUp() override {
    pdf.PrintToPdf(Path());
    StartWith(pdf);
  }
  void TearDown() override { w.Form.reset(); }
  QString Path() const { return QString::fromStdString((w.DataHome / "route.pdf").string()); }
  PdfPrintService pdf;
};

TEST_F(RouteListToPdfTest, TheFileHoldsTheRouteLines) {
  Utvonal().btnListaClick();
  std::ifstream file(Path().toStdString(), std::ios::binary);
  std::string head(5, '\0');
  file.read(head.data(), 5);
  ASSERT_EQ(head, "%PDF-");
  // Where poppler's text reader is installed, the words are read back too.
  const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (reader.isEmpty()) return;
  QProcess run;
  run.start(reader, {Path(), QStringLiteral("-")});
  ASSERT_TRUE(run.waitForFinished(30000));
  const QString text = QString::fromUtf8(run.readAllStandardOutput());
  EXPECT_TRUE(text.contains(QStringLiteral("Nagyszeben"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Gyulafeh\u00E9rv\u00E1r"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("ZOMA 4.1")));
}

}  // namespace

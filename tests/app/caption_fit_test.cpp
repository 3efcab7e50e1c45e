// Every window of the program shows its texts whole in each interface language (0 Romanian,
// 1 Hungarian, 2 German, 3 Slovak), in each of its modes and pages, and still with a larger
// desktop font: no caption, item, title or tab is cut by its control, its parent or a sibling
// (caption_check.h). A failing window is saved beside the test log as
// caption_<window>_<language>[_<state>].png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/beallitas_form.h"
#include "app/font_form.h"
#include "app/helyseg_form.h"
#include "app/nevjegy_form.h"
#include "app/nyelv_form.h"
#include "app/nyelvek_form.h"
#include "app/statiszt_form.h"
#include "app/szoveg_form.h"
#include "app/utipontok_form.h"
#include "app/utvonal_form.h"
#include "engine/common.h"
#include "engine/lang_texts.h"
#include "engine/map_engine.h"
#include "platform/win/cp1250_qstring.h"
#include "tests/app/app_world.h"
#include "tests/app/caption_check.h"
#include "tests/app/scripted_services.h"
#include "tests/fixtures/point_numbers.h"
#include "tests/fixtures/temp_dir.h"
#include "tools/dataset/data_set_builder.h"

namespace {

// Checks a shown window as it stands; state names the mode or page ("" for the window as it
// opens). Lists named in fullLines must show their lines whole.
using Check = std::function<void(QWidget& window, const std::string& state, const std::vector<QString>& fullLines)>;

// One settlement in every region, in each of its name languages, with the region's long names
// ("Szlovákia - Felvidék") given by the interface language; every region shown.
struct EveryRegionWorld : ScriptedServices {
  TempDir Dir;
  ProgramDirScope Scope{Dir.Path()};
  MapEngine Map;

  explicit EveryRegionWorld(int language) {
    DataSetBuilder data;
    SettlementDetails details;
    details.PostalCode = "4000012";
    data.Region(1).Settlement(2000, 2000, {{'R', "Cluj-Napoca"}, {'H', "Kolozsvár"}, {'G', "Klausenburg"}}, details);
    data.Region(2).Settlement(1000, 1000, {{'H', "Szépkenyerűszentmárton"}}, details);
    data.Region(3).Settlement(1500, 1000, {{'H', "Hódmezővásárhely"}}, details);
    data.Region(4).Settlement(1000, 1500, {{'R', "Drobeta-Turnu Severin"}}, details);
    data.Region(5).Settlement(1200, 1200, {{'R', "Câmpulung Moldovenesc"}}, details);
    data.Region(6).Settlement(1300, 1300, {{'S', "Liptovský Mikuláš"}, {'H', "Liptószentmiklós"}}, details);
    data.Write(Dir.Path());
    Map.InitRegions();
    for (TOrszag& region : Map.Regions) region.Shown = true;
    Map.Settings.SetDefaults();
    EXPECT_TRUE(Map.LoadShownRegions());
    Map.UiLanguage = language;
    ApplyLanguageTexts(language);
    ApplyRegionTexts(language, Map.Regions);
    Services.ProgramDir = Dir.Path().string() + "/";
  }
};

void Show(QWidget& window) {
  window.show();
  QCoreApplication::processEvents();
}

void PlaceSearch(int language, const Check& check) {
  EveryRegionWorld world(language);
  THelysegForm form(world.Map, world.Services);
  Show(form);
  check(form, "", {});
  form.radModItems[0]->setChecked(true);
  form.radModClick(0);
  // The longest region name, with its name selected so that the details show it.
  for (size_t item = 0; item < form.radOrszagItems.size(); ++item) {
    form.radOrszagItems[item]->setChecked(true);
    form.radOrszagClick(static_cast<int>(item));
    check(form, "region" + std::to_string(item + 1), {});
  }
  form.radModItems[2]->setChecked(true);
  form.radModClick(2);
  check(form, "syllable", {});
}

void Waypoints(int language, const Check& check) {
  EveryRegionWorld world(language);
  TUtiPontokForm form(world.Map, world.Services);
  const std::string longest = QStringToCp1250(QString::fromUtf8("Szépkenyerűszentmárton"));
  form.edtKezdoPont->setText(Cp1250ToQString(longest));
  form.edtVegPont->setText(QString::fromUtf8("Drobeta-Turnu Severin"));
  Show(form);
  check(form, "", {});
}

void Settings(int language, const Check& check) {
  ScriptedMessageService messages;
  EveryRegionWorld world(language);  // the regions' long names and name languages
  for (const BeallitasMode mode : {BeallitasMode::Full, BeallitasMode::AveragesOnly}) {
    TBeallitasForm form(mode, messages, language, ',', nullptr);
    if (mode == BeallitasMode::Full) form.FillRegionPage(world.Map);
    form.Settings.SetDefaults();
    form.SettingsToControls();
    Show(form);
    const std::string prefix = mode == BeallitasMode::Full ? "page" : "averages";
    for (int page = 0; page < form.pgcLapok->count(); ++page) {
      form.pgcLapok->setCurrentIndex(page);
      QCoreApplication::processEvents();
      check(form, prefix + std::to_string(page), {});
    }
  }
}

// The name-language picker of the settings dialog, with the languages of the region that has
// the most of them.
void NameLanguagePicker(int language, const Check& check) {
  EveryRegionWorld world(language);
  TNyelvekForm form({"Rom\xE2n\xE3", "Magyar", "Deutsch"}, 1);
  Show(form);
  check(form, "", {});
}

// The about box's texts are the same in every language.
void AboutBox(int, const Check& check) {
  TNevjegyForm form(nullptr, nullptr);
  Show(form);
  check(form, "", {});
}

void Language(int, const Check& check) {
  TNyelvForm form;
  Show(form);
  check(form, "", {});
}

void Font(int language, const Check& check) {
  CommonInit();
  TFontForm form(nullptr, language, nullptr);
  Show(form);
  check(form, "", {});
  // A face with wider letters widens the samples, and the dialog with them.
  CeFontName = "Liberation Serif";
  form.ShowSamples();
  QCoreApplication::processEvents();
  check(form, "serif", {});
  CommonInit();
}

void IntroductionPages(int language, const Check& check) {
  const int uiLanguage = language;
  TSzovegForm form(nullptr, uiLanguage, 768, 96);
  Show(form);
  check(form, "", {});
}

// The route list and the statistics with the lists of a computed route, in a program started in
// the language.
void RouteWindows(int language, const Check& check) {
  AppWorld w;
  w.WriteData();
  w.WriteConfig(language, 5, 2);
  w.Start();
  ASSERT_TRUE(w.Form->Ready);
  TTerkep& map = *w.Form->MapControl;
  const GlobalPoint base = map.Region(1).Base;
  map.Matrix.StartPoint = GlobalPoint(base.Value() + 1);
  map.Matrix.WaypointCount = 1;
  map.Matrix.Waypoints[0] = GlobalPoint(base.Value() + 3);
  map.Matrix.EndPoint = GlobalPoint(base.Value() + 4);
  map.ComputeRoute();
  ASSERT_TRUE(map.Matrix.RouteValid);
  w.Form->imaUtvonalClick();
  w.Form->imaStatisztikaClick();
  w.Form->UtvonalForm->FormActivate();
  QCoreApplication::processEvents();
  check(*w.Form->UtvonalForm, "route", {QStringLiteral("lstEredmeny")});
  check(*w.Form->StatisztForm, "statistics", {QStringLiteral("lstStatiszt")});
}

struct WindowCase {
  const char* Name;
  void (*Open)(int language, const Check& check);
};

const WindowCase Windows[] = {
    {"place_search", PlaceSearch},
    {"waypoints", Waypoints},
    {"settings", Settings},
    {"language", Language},
    {"font", Font},
    {"introduction", IntroductionPages},
    {"route_windows", RouteWindows},
    {"name_language_picker", NameLanguagePicker},
    {"about", AboutBox},
};

// The global texts and the application font come back after each window.
class CaptionFit : public ::testing::Test {
 protected:
  void TearDown() override {
    Texts() = saved_;
    QApplication::setFont(font_);
  }

  // Runs every window in every language; suffix tells the font in the PNG names.
  void RunAll(const std::string& suffix) {
    for (const WindowCase& window : Windows) {
      for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(std::string(window.Name) + " language " + std::to_string(language) + suffix);
        window.Open(language, [&](QWidget& shown, const std::string& state, const std::vector<QString>& fullLines) {
          QCoreApplication::processEvents();  // controls added to a shown window show from the event loop
          int checked = 0;
          const std::vector<std::string> cut = caption_check::CutTexts(shown, fullLines, &checked);
          EXPECT_TRUE(checked > 0 || !fullLines.empty()) << state << ": nothing to check, the window is not shown";
          const std::string file = "caption_" + std::string(window.Name) + "_" + std::to_string(language) +
                                   (state.empty() ? "" : "_" + state) + suffix + ".png";
          if (getenv("CAPTION_FIT_SAVE")) shown.grab().save(QString::fromStdString(file));
          if (cut.empty()) return;
          shown.grab().save(QString::fromStdString(file));
          std::string lines;
          for (const std::string& line : cut) lines += "\n  " + line;
          ADD_FAILURE() << (state.empty() ? "as opened" : state) << " (" << file << "):" << lines;
        });
      }
    }
  }

 private:
  const LangTexts saved_ = Texts();
  const QFont font_ = QApplication::font();
};

TEST_F(CaptionFit, EveryWindowShowsItsTextsWholeInEveryLanguage) { RunAll(""); }

TEST_F(CaptionFit, AndWithALargerDesktopFont) {
  QFont larger = QApplication::font();
  larger.setPointSizeF(larger.pointSizeF() * 1.5);
  QApplication::setFont(larger);
  RunAll("_large");
}

}  // namespace

namespace {

// The check itself, on a window laid out by hand as the dialogs once were.
TEST(CaptionCheck, FindsTextsCutByTheirControlsParentsAndSiblings) {
  QWidget window;
  window.resize(400, 200);
  auto* group = new QGroupBox(QStringLiteral(" Útvonal tipus "), &window);
  group->setObjectName("group");
  group->setGeometry(0, 0, 300, 30);  // too low for its title and items: descenders go
  auto* items = new QHBoxLayout(group);
  auto* shortest = new QRadioButton(QStringLiteral("Legrövidebb"), group);
  shortest->setObjectName("shortest");
  items->addWidget(shortest);
  auto* region = new QLabel(QStringLiteral("Szlovákia - Felvidék"), &window);
  region->setObjectName("region");
  region->setGeometry(0, 40, 60, 30);
  auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), &window);
  cancel->setObjectName("cancel");
  cancel->setGeometry(0, 80, 30, 30);
  auto* beyond = new QLabel(QStringLiteral("Ok"), &window);
  beyond->setObjectName("beyond");
  beyond->setGeometry(380, 120, 60, 30);
  auto* under = new QLabel(QStringLiteral("Ok"), &window);
  under->setObjectName("under");
  under->setGeometry(100, 120, 60, 30);
  auto* over = new QLabel(QStringLiteral("Ok"), &window);
  over->setObjectName("over");
  over->setGeometry(120, 130, 60, 30);
  auto* whole = new QLabel(QStringLiteral("Összes"), &window);
  whole->setObjectName("whole");
  whole->setGeometry(200, 40, 150, 30);
  Show(window);

  std::string report;
  for (const std::string& line : caption_check::CutTexts(window)) report += line + "\n";
  for (const char* expected :
       {"group \" Útvonal tipus \" needs", "shortest \"Legrövidebb\" needs", "region \"Szlovákia - Felvidék\" needs",
        "cancel \"Abbrechen\" needs", "beyond \"Ok\" lies outside", "under overlaps over"})
    EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;
  EXPECT_EQ(report.find("whole"), std::string::npos) << report;
}

}  // namespace

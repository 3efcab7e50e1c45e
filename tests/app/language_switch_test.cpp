// Switching the interface language with the language command: every main-menu caption, the
// pop-up menu's twins, the status-bar and palette hints and the floating windows' captions
// change at once, in each of the four languages. The expected texts are written out here as the
// user reads them, apart from the program's tables.
#include <QAbstractButton>
#include <QAction>

#include "engine/lang_texts.h"
#include "tests/app/commands_world.h"

namespace {

// A control's text in Romanian, Hungarian, German and Slovak (UiLanguage 0..3).
struct Row {
  // The object name: menu rows are looked up with Form().Action, hint and window rows with
  // findChild.
  const char* Control;
  // UTF-8, so each text goes through QString::fromUtf8 before it is compared.
  std::array<const char*, 4> Texts;
};

// The texts are compared whole, so the & of the shortcut letter and the trailing space of
// "Kürzeste Route " count as well.
const Row MenuCaptions[] = {
    {"mnuFile", {"&Esentiale", "&Alap", "&Eigenschaften", "Základ"}},
    {"mnuNyelv", {"&Limba", "&Nyelv", "&Sprache", "Jazyk"}},
    {"mnuBeallitasok", {"&Setări", "&Beállítások", "&Einstellungen", "Nastavenia"}},
    {"mnuNyomtat", {"Lis&tare", "Ny&omtat", "&Drucken", "Tlac"}},
    {"mnuNyomtatBeallitas", {"Setarea im&primantei", "Nyomtató &beállítás", "Druckerinstallation", "Nastavenie tlace"}},
    {"mnuKilepes", {"&Iesire", "&Kilépés", "&Programm beenden", "Vystup"}},
    {"mnuTerkep", {"&Harta", "&Térkép", "&Karte", "Mapa"}},
    {"mnuNagyit", {"&Măreste", "&Nagyít", "&Vergrößern", "Zväcsenie"}},
    {"mnuKicsinyit", {"M&icsorează", "&Kicsinyít", "V&erkleinern", "Zmensenie"}},
    {"mnuAlap", {"Harta de &bază", "&Alap Térkép", "Ü&bersicht", "Základná mapa"}},
    {"mnuKozeppont", {"&Centrul...", "K&özéppont", "&Mittelpunkt", "Stred"}},
    {"mnuSkala", {"&Scara", "&Lépték", "M&aßstab", "Mierka"}},
    {"mnuUtvonal", {"&Itinerar", "Út&vonal", "&Route", "Trasa"}},
    {"mnuUjUtvonal", {"&Nou", "&Új útvonal", "&Neue Route", "Nová trasa"}},
    {"mnuUtModosit", {"&Modifică", "&Módosít", "&Ändern", "Upraveny"}},
    {"mnuKezdopont", {"&Punct initial", "&Kezdôpont", "&Startort wählen", "Zaciatok"}},
    {"mnuKozbeeso", {"Punct in&termediar", "Kö&zbeesô", "Routenpunkte wählen", "Medzistátie"}},
    {"mnuVegPOnt", {"Punct &final", "&Végpont", "&Zielort wählen", "Konecny bod"}},
    {"mnuRovid", {"Cel mai &scurt", "Leg&rövidebb", "Kürzeste Route ", "Najkratsí"}},
    {"mnuGyors", {"Cel mai &rapid", "Leg&gyorsabb", "Schnellste Route", "Najrýchlejsí"}},
    {"mnuOlcso", {"Cel mai i&eftin", "Leg&olcsóbb", "Billigste Route", "Najlacnejsí"}},
    {"mnuTorol", {"Ster&ge", "&Töröl", "&Löschen", "Vymazat"}},
    {"mnuSegit", {"&Ajutor", "&Segít", "&Hilfe", "Pomoc"}},
    {"mnuTartalom", {"&Cuprins", "&Tartalom", "&Inhalt", "Obsah"}},
    {"mnuAbout", {"&Despre program", "&Névjegy", "&Info über Zoma", "Vizitka"}},
};

// These are compared with the tool tips of the controls.
const Row Hints[] = {
    {"imaTools", {"Unelte", "Eszközök", "Mittel", "Prostriedky"}},
    {"imaUtvonal", {"Itinerar", "Útvonal", "Route", "Trasa"}},
    {"imaStatisztika", {"Statistici", "Statisztikák", "Statistiken", "Statistiky"}},
    {"imaHol", {"Vizibil", "Látható rész", "Übersicht", "Viditelná cast"}},
    {"speNagyit", {"Măreste", "Nagyít", "Vergrößern", "Zväcsenie"}},
    {"speKicsi", {"Micsorează", "Kicsinyít", "Verkleinern", "Zmensenie"}},
    {"speExit", {"Iesire din program", "Kilépés a programból", "Programm beenden", "Vychod z programu"}},
    {"speBeallit", {"Setări", "Beállítások", "Einstellungen", "Nastavenia"}},
    {"speKozep", {"Selectare centru", "Középpont kiválasztása", "Mittelpunkt wählen", "Vyber stredného bodu"}},
    {"speUtak", {"Itinerarii", "Útvonalak", "Routen", "Trasy"}},
};

// The same words as the tool tips of the four ima controls, but checked as window titles, so that
// either place failing to change shows by itself.
const Row WindowCaptions[] = {
    {"UtvonalForm", {"Itinerar", "Útvonal", "Route", "Trasa"}},
    {"StatisztForm", {"Statistici", "Statisztikák", "Statistiken", "Statistiky"}},
    {"HolForm", {"Vizibil", "Látható rész", "Übersicht", "Viditelná cast"}},
    {"ToolsForm", {"Unelte", "Eszközök", "Mittel", "Prostriedky"}},
};

// Pop-up item -> the main-menu item whose caption it shows.
const std::pair<const char*, const char*> PopupTwins[] = {
    {"mnuLokalKezd", "mnuKezdopont"}, {"mnuLokalKozep", "mnuKozbeeso"}, {"mnuLokalVeg", "mnuVegPOnt"},
    {"mnuRovidebb", "mnuRovid"},      {"mnuGyorsabb", "mnuGyors"},      {"mnuOlcsobb", "mnuOlcso"},
};

// The base class supplies the running program: w, Form(), Map() and Key().
class LanguageSwitchTest : public CommandsTest {
 protected:
  // The language dialog (Ctrl+L) ended with OK on item `language`.
  void ChooseLanguage(int language) {
    // The script has to be queued before the key press, because the dialog opens and is answered
    // while Key runs. On return the new language is expected to be in force.
    w.Dialogs.Add([language](QDialog& d) {
      // The radio buttons are numbered like the languages: language 2 clicks radNyelv2.
      d.findChild<QAbstractButton*>(QStringLiteral("radNyelv%1").arg(language))->click();
      d.findChild<QAbstractButton*>("OKBtn")->click();
    });
    Key(Qt::Key_L, Qt::ControlModifier);
  }

  // Searches the main form's children at every depth and gives nullptr when the name is not found,
  // which the callers check before using the result.
  QWidget* Widget(const char* name) { return Form().findChild<QWidget*>(QString::fromLatin1(name)); }

  // The column is an index into the tables above, from 0 to 3, and not always the language number:
  // language 4 is checked with column 1.
  void ExpectTextsOf(int column) {
    for (const Row& row : MenuCaptions)
      EXPECT_EQ(Form().Action(row.Control)->text(), QString::fromUtf8(row.Texts[column])) << row.Control;
    // Comparing with the twin is enough, since each twin has a row in MenuCaptions and its text
    // was checked just above.
    for (const auto& [popup, twin] : PopupTwins)
      EXPECT_EQ(Form().Action(popup)->text(), Form().Action(twin)->text()) << popup;
    for (const Row& row : Hints) {
      QWidget* control = Widget(row.Control);
      // Stops before a missing control is used. The assertion leaves this function only, so the
      // calling test goes on with its next step.
      ASSERT_NE(control, nullptr) << row.Control;
      EXPECT_EQ(control->toolTip(), QString::fromUtf8(row.Texts[column])) << row.Control;
    }
    for (const Row& row : WindowCaptions) {
      QWidget* window = Widget(row.Control);
      ASSERT_NE(window, nullptr) << row.Control;
      // The window is only looked up, not opened first: its title has to follow the language
      // whether or not it is on the screen.
      EXPECT_EQ(window->windowTitle(), QString::fromUtf8(row.Texts[column])) << row.Control;
    }
    // Texts no language changes.
    EXPECT_EQ(Form().Action("mnuSpecKer")->text(), "Spec-kereszt (kezd-varos)");
    EXPECT_EQ(Form().pbxSkala->toolTip(), "Click");
  }
};

// Hungarian comes last so that its texts must be put back after Slovak. At the start they could
// pass merely by being left as they were.
TEST_F(LanguageSwitchTest, EveryLanguageCaptionsTheMenusHintsAndWindowsAtOnce) {
  // From Hungarian through the other three and back, each switch a language in use until then.
  for (const int language : {0, 2, 3, 1}) {
    SCOPED_TRACE(language);
    ChooseLanguage(language);
    // Checked first, because if the dialog did not change the language, each text comparison after
    // it would fail without telling why.
    ASSERT_EQ(Map().UiLanguage, language);
    ExpectTextsOf(language);
  }
}

TEST_F(LanguageSwitchTest, LanguageFourShowsTheHungarianTexts) {
  // Leaves Hungarian first, so the Hungarian texts found at the end must come from the call for
  // language 4.
  ChooseLanguage(2);
  // Set directly instead of through the dialog. The number is then handed to ApplyLanguage as
  // well, so the map and the form's texts agree on it.
  Map().UiLanguage = 4;
  ApplyLanguage(4, Map().Regions, Form());
  // Column 1 is Hungarian; the tables have no column 4.
  ExpectTextsOf(1);
}

}  // namespace

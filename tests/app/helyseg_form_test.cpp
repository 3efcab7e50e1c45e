/*
 * Checks the place picker dialog by driving a real form through its own widgets: mode buttons,
 * typed letters, page and arrow keys, mouse clicks, OK and Cancel. Each test builds a world
 * holding the place data and the services, sets SelectedPlace or SelectedName as the start, and
 * hands Run a step that works on the open form. Text read from the widgets is mostly compared in
 * code page 1250, so expected names with accents go through Utf8ToCp1250 first. What the dialog
 * returns is checked on the form after Run, since an accepted choice and a cancelled one differ
 * only there.
 */
#include "app/helyseg_form.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <string>

#include "engine/ce_text.h"
#include "engine/datafiles/cp1250_unicode.h"
#include "platform/win/cp1250_qstring.h"
#include "tests/app/place_world.h"
#include "tests/app/scripted_services.h"
#include "tests/fixtures/point_numbers.h"

namespace {

// Joins the place data with the services the form is given. Both bases are complete before the
// constructor body runs, so Dir already has its path when ProgramDir is made from it.
struct HelysegWorld : PlaceWorld, ScriptedServices {
  HelysegWorld() { Services.ProgramDir = Dir.Path().string() + "/"; }

  // Runs the dialog with one scripted step on the open form (more steps while it stays open).
  int Run(THelysegForm& form, std::function<void(THelysegForm&)> step) {
    // The step is queued before the dialog runs, because Run returns only with the dialog's
    // result. The cast holds as long as the dialog that takes the step is the form passed here.
    Dialogs.Add([step](QDialog& d) { step(static_cast<THelysegForm&>(d)); });
    return Dialogs.Run(form);
  }
};

// A key as the platform delivers it, with the text it types ("\t" for Tab, "\x1b" for Esc).
void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
  // Sent straight to the widget and handled before the call returns, so a test can check the
  // effect on its next line. The focus is not consulted: the caller picks the receiver.
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(widget, &press);
}

// A left click on a row, scrolled into view first as the user would.
void ClickRow(QListWidget* list, int row) {
  // A missing row ends only this helper, not the calling test, because ASSERT returns from the
  // function it stands in.
  QListWidgetItem* item = list->item(row);
  ASSERT_NE(item, nullptr);
  list->scrollToItem(item);
  // visualItemRect is in viewport coordinates and depends on the scroll position, so it is read
  // after the scrolling. The events go to the viewport for the same reason: a scroll area gets its
  // mouse input there.
  const QPointF at = list->visualItemRect(item).center();
  const QPointF global = list->viewport()->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(list->viewport(), &press);
  // The button state of a release is the one after it, hence NoButton here and LeftButton in the
  // press.
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(list->viewport(), &release);
}

std::string CurrentText(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item ? TrimTrailingSpaces(QStringToCp1250(item->text())) : "<none>";
}

// Three digits with leading zeros, so the names sort as their numbers do: 99 gives "A099", which
// comes before "A100".
std::string Numbered(int n) {
  char name[16];
  std::snprintf(name, sizeof name, "A%03d", n);
  return name;
}

// The number of the selected numbered name "A123"; -1 for any other row.
int CurrentNumber(const QListWidget* list) {
  // "A099" gives 99. The shape is checked before stoi, which throws on text without a number; the
  // -1 lies outside 0..299, so landing on a foreign row can't pass for an expected one.
  const std::string text = CurrentText(list);
  if (text.size() != 4 || text[0] != 'A' || !std::all_of(text.begin() + 1, text.end(), ::isdigit)) return -1;
  return std::stoi(text.substr(1));
}

}  // namespace

TEST(HelysegForm, OpensInAllRegionsModeAtTheNameAndReturnsTheChoice) {
  HelysegWorld world;
  THelysegForm form(world.Map, world.Services);
  form.SelectedPlace = 0;
  form.SelectedName = "Tor";
  std::string listedRow;
  const int result = world.Run(form, [&](THelysegForm& f) {
    // The items of radModItems are the modes: 0 one region, 1 all regions, 2 syllable search.
    EXPECT_TRUE(f.radModItems[1]->isChecked());
    EXPECT_FALSE(f.radOrszag->isVisibleTo(&f));
    EXPECT_TRUE(f.lblBeirt->isVisibleTo(&f));
    EXPECT_EQ(f.Search().Prefix(), "") << "the starting prefix is used once";
    EXPECT_EQ(CurrentText(f.lst), "Torda");
    EXPECT_EQ(QStringToCp1250(f.lblBeirt->text()), Utf8ToCp1250("Kiválasztás név szerint"));
    EXPECT_EQ(f.lblRegio->text(), QStringLiteral("Region 1"));
    ASSERT_EQ(f.lstMasNyelven->count(), 2);
    EXPECT_EQ(TrimTrailingSpaces(QStringToCp1250(f.lstMasNyelven->item(0)->text())), "R : Turda");
    EXPECT_EQ(TrimTrailingSpaces(QStringToCp1250(f.lstMasNyelven->item(1)->text())), "G : Thorenburg");
    // Taken before OK is clicked, while the row can still be read from the open form.
    listedRow = QStringToCp1250(f.lst->currentItem()->text());
    f.btnOk->click();
  });
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_EQ(form.SelectedName, listedRow) << "the row as listed, not trimmed";
  const auto torda = world.Map.Region(1).GlobalOf(2_l);  // Turda/Torda is the second point of region 1
  EXPECT_EQ(form.SelectedPlace, torda);
}

TEST(HelysegForm, EmptyNameStartsAtTheCentreAndRegionModeUsesTheLanguage) {
  HelysegWorld world;
  world.Map.CentreName = "Sib";
  THelysegForm form(world.Map, world.Services);
  form.SelectedPlace = world.Map.Region(1).GlobalOf(world.ClujPoint);  // preselects region 1
  world.Run(form, [&](THelysegForm& f) {
    EXPECT_EQ(CurrentText(f.lst), "Sibiu");
    f.radModItems[0]->click();
    EXPECT_TRUE(f.radOrszag->isVisibleTo(&f));
    EXPECT_EQ(f.Search().SearchRegion(), 1);
    EXPECT_EQ(f.lst->count(), 4) << "region 1's Romanian names";
    f.btnCancel->click();
  });

  // Without a point of a shown region the last region item is chosen.
  THelysegForm unplaced(world.Map, world.Services);
  world.Run(unplaced, [&](THelysegForm& f) {
    // This form has no SelectedPlace set, so nothing preselects region 1 as in the form above.
    EXPECT_EQ(f.Search().SearchRegion(), 2);
    f.btnCancel->click();
  });
}

// Follows one prefix through its life: K, KO, KOÁ, KOÁC, then back letter by letter to nothing.
TEST(HelysegForm, TypingSpecialLettersAndBackspace) {
  HelysegWorld world;
  THelysegForm form(world.Map, world.Services);
  world.Run(form, [&](THelysegForm& f) {
    f.TypeChar('k');
    EXPECT_EQ(CurrentText(f.lst), "Klausenburg");
    f.TypeChar('o');
    EXPECT_EQ(CurrentText(f.lst), Utf8ToCp1250("Kolozsvár"));
    EXPECT_EQ(f.lblBeirt->text(), QStringLiteral("KO"));
    f.TypeChar('\xE1');  // á typed on the keyboard: taken as its upper case, as a click is
    EXPECT_EQ(f.Search().Prefix(), "KO\xC1");
    f.TypeChar('#');  // in none of the alphabets: swallowed
    EXPECT_EQ(f.Search().Prefix(), "KO\xC1");
    f.TypeChar('\xE6');  // ć, which the data writes as c
    // The literal is split because C is a hex digit: in one piece, \xC1C would be read as a single
    // escape.
    EXPECT_EQ(f.Search().Prefix(),
              "KO\xC1"
              "C");
    // Three steps back take KOÁC to K, and the selection returns to the first name with K. The
    // fourth empties the prefix.
    f.TypeChar('\b');
    f.TypeChar('\b');
    f.TypeChar('\b');
    EXPECT_EQ(CurrentText(f.lst), "Klausenburg");
    f.TypeChar('\b');
    EXPECT_EQ(f.Search().Prefix(), "");
    EXPECT_EQ(CurrentText(f.lst), "Klausenburg") << "clearing the prefix does not move the list";
    EXPECT_EQ(QStringToCp1250(f.lblBeirt->text()), Utf8ToCp1250("Kiválasztás név szerint"));

    // The letter list shows lower case, yet the click adds the upper-case letter, as typing does.
    const auto letters = f.lstSpeciBetuk->findItems(QString::fromUtf8("á"), Qt::MatchExactly);
    ASSERT_EQ(letters.size(), 1);
    f.lstSpeciBetukClick(f.lstSpeciBetuk->row(letters.front()));
    EXPECT_EQ(f.Search().Prefix(), "\xC1");
    f.btnCancel->click();
  });
}

TEST(HelysegForm, SyllableSearchAndOkRefusedWithNothingSelected) {
  HelysegWorld world;
  THelysegForm form(world.Map, world.Services);
  form.SelectedPlace = 7;
  form.SelectedName = "Old";
  bool stayedOpen = false;
  const int result = world.Run(form, [&](THelysegForm& f) {
    f.radModItems[2]->click();
    EXPECT_EQ(f.lst->count(), 0);
    f.edtSzotag->setText(QStringLiteral("xyz"));
    EXPECT_EQ(f.edtSzotag->text(), QStringLiteral("XYZ")) << "upper case only";
    f.edtSzotag->setText(QString::fromUtf8("straße"));
    // The usual Unicode upper case would turn ß into SS and make the text a letter longer.
    EXPECT_EQ(f.edtSzotag->text(), QString::fromUtf8("STRAßE")) << "the program's own upper case: ß stays";
    f.edtSzotag->setText(QStringLiteral("XYZ"));
    f.btnSzotag->click();
    EXPECT_EQ(f.lblHanySzotag->text(), QStringLiteral("0"));
    f.btnOk->click();
    stayedOpen = f.isVisible();
    // ENB stands inside both Klausenburg and Thorenburg, so the search matches within a name and
    // ignores its case. The first hit becomes the current row.
    f.edtSzotag->setText(QStringLiteral("ENB"));
    f.btnSzotag->click();
    EXPECT_EQ(f.lblHanySzotag->text(), QStringLiteral("2"));
    EXPECT_EQ(CurrentText(f.lst), "Klausenburg");
    f.btnCancel->click();
  });
  EXPECT_TRUE(stayedOpen) << "OK with an empty list is refused";
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_EQ(form.SelectedPlace, 7);
  EXPECT_EQ(form.SelectedName, "Old");
  // One message in all for the failed search and the refused OK together; the search with hits
  // adds none.
  ASSERT_EQ(world.Messages.Messages.size(), 1u);
  EXPECT_EQ(world.Messages.Messages[0].Text, Utf8ToCp1250("Nincs ilyen helység!"));
  EXPECT_EQ(world.Cursor.Current(), CursorId::Default);
}

TEST(HelysegForm, PageKeysMoveTheWindowAndStopAtTheEnds) {
  HelysegWorld world;
  PlaceWorld numbered(300);
  // The form takes its map from numbered but its services from world, so the program directory
  // must be pointed at the data that belongs to that map.
  world.Services.ProgramDir = numbered.Dir.Path().string() + "/";
  THelysegForm regionForm(numbered.Map, world.Services);
  regionForm.SelectedPlace = numbered.Map.Region(4).GlobalOf(1_l);
  world.Run(regionForm, [&](THelysegForm& f) {
    f.radModItems[0]->click();
    ASSERT_EQ(f.Search().SearchRegion(), 4);
    EXPECT_EQ(f.scr->maximum(), 300);
    PressKey(f.lst, Qt::Key_PageDown);
    EXPECT_EQ(f.scr->value(), 100);
    EXPECT_EQ(f.lst->count(), 101);
    // Names count from A000, so the hundredth record is A099.
    EXPECT_EQ(CurrentText(f.lst), "A099") << "the row of the record before the position";
    PressKey(f.lst, Qt::Key_PageDown);
    PressKey(f.lst, Qt::Key_PageDown);
    EXPECT_EQ(f.scr->value(), 300) << "near the end the bar goes to its maximum";
    EXPECT_EQ(CurrentText(f.lst), "A299") << "and the last row is selected";
    // One press more than the three that went down, so the 0 below also shows the stop at the top.
    PressKey(f.lst, Qt::Key_PageUp);
    PressKey(f.lst, Qt::Key_PageUp);
    PressKey(f.lst, Qt::Key_PageUp);
    PressKey(f.lst, Qt::Key_PageUp);
    EXPECT_EQ(f.scr->value(), 0);
    EXPECT_EQ(CurrentText(f.lst), "A000");
    f.btnCancel->click();
  });
}

// Each case presses one arrow key many times and checks the selection after every press, so a
// skipped, repeated or hidden name shows at the press where it occurs.
TEST(HelysegForm, UpAndDownMoveToTheNeighbouringName) {
  // Region 4's names A000..A299 only; in the master index a name of hidden region 5 follows each
  // of them, and hidden region 1's names come after them all.
  HelysegWorld world;
  PlaceWorld numbered(300, /*showRegion2=*/false, /*hiddenBetween=*/true);
  numbered.Map.Region(1).Shown = false;
  world.Services.ProgramDir = numbered.Dir.Path().string() + "/";
  enum Click { NoClick, FirstRow, LastRow };
  struct Case {
    const char* Edge;
    bool RegionMode;  // starts at A099 (window A050..A150); all regions start at A150 (A100..A200)
    Click ClickOn;
    int Key;
    int Presses;
  };
  const Case cases[] = {
      {"region mode: down over the window's last row to the last name", true, NoClick, Qt::Key_Down, 210},
      {"region mode: up over the window's first row to the first name", true, NoClick, Qt::Key_Up, 110},
      {"all regions, hidden records between: down to the last listed name", false, NoClick, Qt::Key_Down, 160},
      {"all regions, hidden records between: up to the first listed name", false, NoClick, Qt::Key_Up, 160},
      {"region mode: Up after a click on the window's first row", true, FirstRow, Qt::Key_Up, 3},
      {"region mode: Down after a click on the window's last row", true, LastRow, Qt::Key_Down, 3},
      {"all regions: Up after a click on the window's first row", false, FirstRow, Qt::Key_Up, 3},
      {"all regions: Down after a click on the window's last row", false, LastRow, Qt::Key_Down, 3},
  };
  for (const Case& c : cases) {
    THelysegForm form(numbered.Map, world.Services);
    form.SelectedName = "A150";
    world.Run(form, [&](THelysegForm& f) {
      if (c.RegionMode) {
        // No place is set, so region mode takes the last region item, here region 4. Page Down
        // then moves from the start to position 100, which selects A099.
        f.radModItems[0]->click();
        PressKey(f.lst, Qt::Key_PageDown);
      }
      ASSERT_EQ(CurrentText(f.lst), c.RegionMode ? "A099" : "A150") << c.Edge;
      ASSERT_EQ(f.lst->count(), 101) << c.Edge;
      if (c.ClickOn != NoClick) ClickRow(f.lst, c.ClickOn == FirstRow ? 0 : f.lst->count() - 1);
      // Read after the click, so a clicked row becomes the start: the first row of A050..A150
      // gives 50, and three Ups must give 49, 48 and 47.
      const int start = CurrentNumber(f.lst);
      const int step = c.Key == Qt::Key_Down ? 1 : -1;
      for (int i = 1; i <= c.Presses; ++i) {
        PressKey(f.lst, c.Key);
        // The clamp covers the presses beyond the end. From 99, 210 Downs reach 299 at press 200,
        // and the last ten must leave it there.
        const int expected = std::clamp(start + step * i, 0, 299);
        if (CurrentNumber(f.lst) != expected) {
          ADD_FAILURE() << c.Edge << ": press " << i << " from " << Numbered(start) << " selects " << CurrentText(f.lst)
                        << ", expected " << Numbered(expected);
          // After one wrong selection the later ones would be off as well, so only the first is
          // reported.
          break;
        }
      }
      f.btnCancel->click();
    });
  }
}

TEST(HelysegForm, OnlyCharactersGoToThePrefix) {
  HelysegWorld world;
  THelysegForm form(world.Map, world.Services);
  form.SelectedName = "Old";
  bool closedByEsc = false;
  const int cancelled = world.Run(form, [&](THelysegForm& f) {
    ASSERT_EQ(f.focusWidget(), f.lst);
    PressKey(f.lst, Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
    PressKey(f.lst, Qt::Key_O, Qt::NoModifier, QStringLiteral("o"));
    // Ctrl+K carries a control character as its text, so a key event with text is not always a
    // typed letter.
    PressKey(f.lst, Qt::Key_K, Qt::ControlModifier, QStringLiteral("\x0b"));
    EXPECT_EQ(f.Search().Prefix(), "KO") << "Ctrl+K types nothing";
    EXPECT_EQ(CurrentText(f.lst), Utf8ToCp1250("Kolozsvár"));
    PressKey(f.lst, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    EXPECT_EQ(f.Search().Prefix(), "K");

    PressKey(f.lst, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    EXPECT_NE(f.focusWidget(), f.lst) << "Tab moves the focus on";
    f.lst->setFocus();
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the same tab text, so both keys
    // are tried against the prefix.
    PressKey(f.lst, Qt::Key_Backtab, Qt::ShiftModifier, QStringLiteral("\t"));
    EXPECT_NE(f.focusWidget(), f.lst) << "Shift+Tab moves it back";
    EXPECT_EQ(f.Search().Prefix(), "K");
    f.lst->setFocus();
    PressKey(f.lst, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    // Recorded inside the step, since after Run the form is closed whichever way it ended. No
    // Cancel click follows: Esc has to close the dialog itself.
    closedByEsc = !f.isVisible();
  });
  EXPECT_TRUE(closedByEsc) << "Esc cancels";
  EXPECT_EQ(cancelled, QDialog::Rejected);
  EXPECT_EQ(form.SelectedName, "Old");

  THelysegForm confirmed(world.Map, world.Services);
  confirmed.SelectedName = "Torda";
  const int accepted =
      world.Run(confirmed, [&](THelysegForm& f) { PressKey(f.lst, Qt::Key_Return, Qt::NoModifier, "\r"); });
  EXPECT_EQ(accepted, QDialog::Accepted) << "Enter presses OK";
  // Trimmed because an accepted form returns the row as it is listed.
  EXPECT_EQ(TrimTrailingSpaces(confirmed.SelectedName), "Torda");
}

// The maintenance items of the pop-up menu, switched on by the installation's access word: each
// runs its tool through scripted dialogs and changes the data files only as the tool says.
#include <QAction>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "app/helyseg_form.h"
#include "app/maintenance_word.h"
#include "engine/common.h"
#include "engine/datafiles/find_file.h"
#include "engine/maintenance_edits.h"
#include "tests/app/app_world.h"
#include "tests/fixtures/point_numbers.h"

namespace {

namespace fs = std::filesystem;

// Region 1: the towns Kolozsvar, Torda (county 1) and Nagyszeben, a plain point P, roads
// Kolozsvar-Torda (class 2, 20.0 km) and Torda-Nagyszeben (class 3). Region 3: the town Szeged.
// Regions 1 and 3 shown, the maintenance mode on through the access word in the environment.
struct MaintenanceWorld {
  // Declared before Word, so the environment variable is set after this world is built and its
  // scope ends before this world is destroyed.
  AppWorld W;
  EnvironmentScope Word{MaintenanceWordVariable, "ABCDE"};
  // Point numbers within their own region. Pass them through G wherever the program wants a global
  // point.
  LocalPoint Kolozsvar = 0, Torda = 0, Nagyszeben = 0, P = 0, Szeged = 0;
  TMainForm* Form = nullptr;

  MaintenanceWorld() {
    DataSetBuilder data;
    RegionBuilder& r1 = data.Region(1);
    r1.County("CJ", "Cluj");
    r1.County("SB", "Sibiu");
    SettlementDetails town;
    town.Class = 4;
    town.PostalCode = "400001";
    Kolozsvar = r1.Settlement(2000, 2000, {{'R', "Cluj"}, {'H', "Kolozsv\xC3\xA1r"}}, town);
    town.County = 1;
    Torda = r1.Settlement(3000, 2200, {{'R', "Turda"}, {'H', "Torda"}}, town);
    Nagyszeben = r1.Settlement(4000, 2600, {{'R', "Sibiu"}, {'H', "Nagyszeben"}}, town);
    P = r1.Point(3500, 2400);
    r1.Road(Kolozsvar, Torda, 200, 2);
    r1.Road(Torda, Nagyszeben, 150, 3);
    Szeged = data.Region(3).Settlement(6000, 2000, {{'H', "Szeged"}}, town);
    data.Write(W.Dir.Path());
    const std::string config =
        "zoma.ini\r\n1\r\n5\r\n1\r\n2\r\nTrue\r\n2\r\nFalse\r\n1\r\nTrue\r\n1\r\nFalse\r\n1\r\nFalse\r\n1\r\n"
        "False\r\n1\r\n";
    WriteBytes(W.Dir / "ZOMA.CFG", std::vector<uint8_t>(config.begin(), config.end()));
    W.Services.MaintenanceWord = InstalledMaintenanceWord();
    W.Services.Parameters = {"abcde"};
    W.Dialogs.Add(AcceptDialog());
    Form = &W.Start();
  }
  TTerkep& Map() const { return *Form->MapControl; }
  GlobalPoint G(int region, LocalPoint p) const { return Map().Region(region).GlobalOf(p); }
  std::vector<uint8_t> Bytes(int region, RegionFile file) const {
    return ReadBytes(*FindFileNoCase(W.Dir.Path(), Map().Region(region).FileNames[static_cast<size_t>(file)]));
  }
  std::vector<uint8_t> Crossings() const { return ReadBytes(*FindFileNoCase(W.Dir.Path(), "atkelok.dat")); }
  void Route(GlobalPoint start, GlobalPoint end) {
    Map().Matrix.StartPoint = start;
    Map().Matrix.EndPoint = end;
  }
  void Trigger(const char* item) {
    W.Messages.Messages.clear();
    ASSERT_TRUE(Form->Action(item)->isVisible()) << item;
    Form->Action(item)->trigger();
  }
};

// Clicks item n of the dialog's radio group radTipus.
void ChooseItem(QDialog& dialog, int n) {
  // Items count from 0 in the order in which findChildren gives the buttons, so 3 is the fourth.
  auto* group = dialog.findChild<QGroupBox*>("radTipus");
  ASSERT_TRUE(group);
  group->findChildren<QRadioButton*>().at(n)->click();
}

template <class Widget>
Widget* Child(QDialog& dialog, const char* name) {
  // EXPECT is used because googletest's ASSERT macros need a function returning void. A missing
  // widget is reported by name and nullptr goes back to the caller.
  auto* widget = dialog.findChild<Widget*>(name);
  EXPECT_TRUE(widget) << name;
  return widget;
}

// Low byte first: the bytes 0x31 and 0x75 give 0x7531, which is 30001. Both offset and offset + 1
// must lie within the bytes.
uint16_t WordAt(const std::vector<uint8_t>& bytes, size_t offset) {
  return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

TEST(MaintenanceItems, CrossingIsAppendedOnOkOnly) {
  MaintenanceWorld m;
  ASSERT_TRUE(m.Form->Ready && EditMode);
  m.Route(m.G(1, m.Torda), m.G(3, m.Szeged));
  const std::vector<uint8_t> before = m.Crossings();
  m.W.Dialogs.Add(ClickButton("CancelBtn"));
  m.Trigger("mnuAtkel");
  EXPECT_EQ(m.Crossings(), before);
  m.W.Dialogs.Add([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Dialog");
    ChooseItem(d, 3);
    Child<QPushButton>(d, "OKBtn")->click();
  });
  m.Trigger("mnuAtkel");
  std::vector<uint8_t> expected = before;
  for (const int b : {1, 3, int{m.Torda.Value()}, 0, int{m.Szeged.Value()}, 0, 3})
    expected.push_back(static_cast<uint8_t>(b));
  EXPECT_EQ(m.Crossings(), expected);
  EXPECT_TRUE(m.W.MessageTexts().empty());
  // Two points of one region: refused after the dialog, nothing appended.
  m.Route(m.G(1, m.Torda), m.G(1, m.P));
  m.W.Dialogs.Add(ClickButton("OKBtn"));
  m.Trigger("mnuAtkel");
  EXPECT_EQ(m.W.MessageTexts(), std::vector<std::string>{TxtSameRegion});
  EXPECT_EQ(m.Crossings(), expected);
}

TEST(MaintenanceItems, MovePointTakesWhereTheMenuWasOpenedByTheMouse) {
  MaintenanceWorld m;
  const GlobalPoint p = m.G(1, m.P);
  m.Route(p, 0);
  const std::vector<uint8_t> before = m.Bytes(1, PointsFile);
  // Opened from the keyboard: no position, nothing moves.
  QContextMenuEvent keyboard(QContextMenuEvent::Keyboard, QPoint(10, 10), QPoint(10, 10));
  QCoreApplication::sendEvent(&m.Map(), &keyboard);
  if (m.Map().PopupMenu) m.Map().PopupMenu->hide();
  m.Trigger("mnuKoordMod");
  EXPECT_EQ(m.W.MessageTexts(), std::vector<std::string>{TxtNoMousePosition});
  EXPECT_EQ(m.Bytes(1, PointsFile), before);

  QContextMenuEvent mouse(QContextMenuEvent::Mouse, QPoint(300, 200), QPoint(300, 200));
  QCoreApplication::sendEvent(&m.Map(), &mouse);
  if (m.Map().PopupMenu) m.Map().PopupMenu->hide();
  m.Trigger("mnuKoordMod");
  EXPECT_TRUE(m.W.MessageTexts().empty());
  const auto x = static_cast<MapUnit>(m.Map().MapX(300)), y = static_cast<MapUnit>(m.Map().MapY(200));
  const std::vector<uint8_t> after = m.Bytes(1, PointsFile);
  const size_t at = (m.P.Value() - 1u) * 6;
  EXPECT_EQ(WordAt(after, at), x);
  EXPECT_EQ(WordAt(after, at + 2), y);
  std::vector<uint8_t> expected = before;
  std::copy(after.begin() + static_cast<long>(at), after.begin() + static_cast<long>(at) + 4,
            expected.begin() + static_cast<long>(at));
  EXPECT_EQ(after, expected);
  EXPECT_EQ(m.Map().Points[p].X, x);
  EXPECT_EQ(m.Map().NearestPoint(x, y, false), p);
}

TEST(MaintenanceItems, RoadDialogRefusesABadLengthAndWritesAGoodOne) {
  MaintenanceWorld m;
  m.Route(m.G(1, m.Nagyszeben), m.G(1, m.Torda));  // stored Torda-Nagyszeben
  const std::vector<uint8_t> before = m.Bytes(1, RoadsFile);
  // A bad length is refused on OK and the dialog stays open with the class as chosen; the
  // mended length is written with it.
  m.W.Dialogs.Add([](QDialog& d) {
    EXPECT_EQ(Child<QLineEdit>(d, "edtHossz")->text(), "150");
    ChooseItem(d, 1);
    Child<QLineEdit>(d, "edtHossz")->setText("300");
    Child<QPushButton>(d, "OKBtn")->click();
  });
  m.W.Dialogs.Add([&m](QDialog& d) {
    EXPECT_EQ(m.W.MessageTexts(), std::vector<std::string>{TxtBadLength});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Child<QLineEdit>(d, "edtHossz")->text(), "300");
    EXPECT_TRUE(d.findChild<QGroupBox*>("radTipus")->findChildren<QRadioButton*>().at(1)->isChecked());
    Child<QLineEdit>(d, "edtHossz")->setText("abc");
    Child<QPushButton>(d, "OKBtn")->click();
  });
  m.W.Dialogs.Add([](QDialog& d) {
    Child<QLineEdit>(d, "edtHossz")->setText("42");
    Child<QPushButton>(d, "OKBtn")->click();
  });
  m.Trigger("mnuUttipus");
  EXPECT_EQ(m.W.MessageTexts(), (std::vector<std::string>{TxtBadLength, TxtBadLength}));
  EXPECT_EQ(m.W.Dialogs.UnscriptedRuns, 0);
  std::vector<uint8_t> mended = before;
  mended[14] = 42;
  mended[15] = 1;
  EXPECT_EQ(m.Bytes(1, RoadsFile), mended);
  WriteBytes(*FindFileNoCase(m.W.Dir.Path(), m.Map().Region(1).FileNames[RoadsFile]), before);
  m.W.Dialogs.Add(ClickButton("CancelBtn"));
  m.Trigger("mnuUttipus");
  EXPECT_EQ(m.Bytes(1, RoadsFile), before);
  m.W.Dialogs.Add([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Uttipus");
    Child<QLineEdit>(d, "edtHossz")->setText("77");
    ChooseItem(d, 5);
    Child<QPushButton>(d, "OKBtn")->click();
  });
  m.Trigger("mnuUttipus");
  std::vector<uint8_t> expected = before;
  expected[14] = 77;
  expected[15] = InSettlementRoadClass;
  EXPECT_EQ(m.Bytes(1, RoadsFile), expected);
  // Opened again, the road of class 10 shows "Telepules".
  m.W.Dialogs.Add([](QDialog& d) {
    auto buttons = d.findChild<QGroupBox*>("radTipus")->findChildren<QRadioButton*>();
    EXPECT_TRUE(buttons.at(5)->isChecked());
    d.reject();
  });
  m.Trigger("mnuUttipus");
  m.Route(m.G(1, m.Kolozsvar), m.G(1, m.P));
  m.Trigger("mnuUttipus");
  EXPECT_EQ(m.W.MessageTexts(), std::vector<std::string>{TxtNoRoad});
}

TEST(MaintenanceItems, SettlementDialogRemovesOrChoosesTheCentre) {
  MaintenanceWorld m;
  const GlobalPoint torda = m.G(1, m.Torda);
  m.Route(torda, 0);
  const std::vector<uint8_t> before = m.Bytes(1, SettlementsFile);
  // Settlement records take 20 bytes and count from 0, so Torda's begins at byte 20.
  const size_t at = 20 * 1;  // Torda is settlement record 1
  m.W.Dialogs.Add([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Telepules");
    EXPECT_EQ(Child<QLabel>(d, "lblNev")->text(), "Torda");
    EXPECT_EQ(Child<QLineEdit>(d, "edtIrany")->text(), "400001");
    // The list row is the county number, counted from 0: row 1 is the second county, Sibiu.
    EXPECT_EQ(Child<QListWidget>(d, "lstMegye")->currentRow(), 1);
    EXPECT_EQ(Child<QPushButton>(d, "btnKozp")->text(), "UjKozpont");
    ChooseItem(d, 2);
    Child<QLineEdit>(d, "edtSzam")->setText("264");
    Child<QPushButton>(d, "OKBtn")->click();
  });
  m.Trigger("mnuTekep");
  EXPECT_TRUE(m.W.MessageTexts().empty());
  std::vector<uint8_t> after = m.Bytes(1, SettlementsFile);
  std::vector<uint8_t> expected = before;
  // The class goes to offset 2. The text typed into edtSzam goes to offset 4 as a length byte, 3,
  // followed by its characters. All other bytes must stay, so the edit may not disturb the county
  // or the postal code.
  expected[at + 2] = 2;
  expected[at + 4] = 3;
  expected[at + 5] = '2';
  expected[at + 6] = '6';
  expected[at + 7] = '4';
  EXPECT_EQ(after, expected);
  EXPECT_EQ(m.Map().Points[torda].Class, 2);

  // A new centre from the place search, which opens on the first name after "Nincs ...":
  // Sibiu (Nagyszeben), settlement record 2. The dialog shows a centre's name in the region's
  // first language, Romanian.
  m.W.Dialogs.Add([](QDialog& d) { Child<QPushButton>(d, "btnKozp")->click(); });
  // Three scripts serve the one trigger below, in this order: the settlement dialog asks for a new
  // centre, the place search is confirmed, and the settlement dialog comes back with the new name
  // and is confirmed. The file is compared after all three.
  m.W.Dialogs.Add(ClickButton("btnOk"));
  m.W.Dialogs.Add([](QDialog& d) {
    EXPECT_EQ(Child<QLabel>(d, "lblKozp")->text(), "Sibiu");
    Child<QPushButton>(d, "OKBtn")->click();
  });
  m.Trigger("mnuTekep");
  after = m.Bytes(1, SettlementsFile);
  // The centre is the word at offset 18 and holds a settlement record number, not a point number:
  // 2 is stored as the bytes 2 and 0.
  EXPECT_EQ(WordAt(after, at + 18), 2);
  expected[at + 18] = 2;
  expected[at + 19] = 0;
  EXPECT_EQ(after, expected);

  // Removed and confirmed: 65535.
  m.W.Dialogs.Add([](QDialog& d) {
    EXPECT_EQ(Child<QLabel>(d, "lblKozp")->text(), "Sibiu");
    Child<QPushButton>(d, "btnNincsKozp")->click();
    Child<QPushButton>(d, "OKBtn")->click();
  });
  m.Trigger("mnuTekep");
  // 0xFFFF marks a settlement without a centre. Zero could not serve, since records count from 0
  // and it would name the first settlement.
  EXPECT_EQ(WordAt(m.Bytes(1, SettlementsFile), at + 18), 0xFFFF);

  // P is a plain point, so the tool refuses it with a message and needs no scripted dialog.
  m.Route(m.G(1, m.P), 0);
  m.Trigger("mnuTekep");
  EXPECT_EQ(m.W.MessageTexts(), std::vector<std::string>{TxtStartNotSettlement});
}

TEST(MaintenanceItems, AliasPointOfTheStartSettlement) {
  MaintenanceWorld m;
  const std::vector<uint8_t> before = m.Bytes(1, PointsFile);
  m.Route(m.G(1, m.P), m.G(1, m.Torda));
  m.Trigger("mnuSpecKer");
  EXPECT_EQ(m.W.MessageTexts(), std::vector<std::string>{TxtStartNotSettlement});
  m.Route(m.G(1, m.Kolozsvar), m.G(1, m.Torda));
  m.Trigger("mnuSpecKer");
  EXPECT_EQ(m.W.MessageTexts(), std::vector<std::string>{TxtEndIsSettlement});
  EXPECT_EQ(m.Bytes(1, PointsFile), before);
  m.Route(m.G(1, m.Torda), m.G(1, m.P));
  m.Trigger("mnuSpecKer");
  EXPECT_TRUE(m.W.MessageTexts().empty());
  std::vector<uint8_t> expected = before;
  const size_t at = (m.P.Value() - 1u) * 6 + 4;
  expected[at] = 30001 & 0xFF;
  expected[at + 1] = 30001 >> 8;
  EXPECT_EQ(m.Bytes(1, PointsFile), expected);
}

// The centre chosen in the place search lies in another region: OK refuses it and the dialog
// stays open with the other entries; removing the centre then stores them all.
TEST(MaintenanceItems, SettlementDialogRefusesACentreOfAnotherRegionAndStaysOpen) {
  MaintenanceWorld m;
  m.Route(m.G(1, m.Torda), 0);
  const std::vector<uint8_t> before = m.Bytes(1, SettlementsFile);
  const size_t at = 20 * 1;  // Torda is settlement record 1
  m.W.Dialogs.Add([](QDialog& d) {
    ChooseItem(d, 1);
    Child<QLineEdit>(d, "edtIrany")->setText("401");
    Child<QPushButton>(d, "btnKozp")->click();
  });
  m.W.Dialogs.Add([](QDialog& d) {
    auto& search = static_cast<THelysegForm&>(d);
    search.radOrszagClick(1);  // the second shown region, the Great Plain
    for (const char ch : std::string("SZEG")) search.TypeChar(ch);
    search.btnOkClick();
  });
  m.W.Dialogs.Add([](QDialog& d) {
    EXPECT_EQ(Child<QLabel>(d, "lblKozp")->text(), "Szeged");
    Child<QPushButton>(d, "OKBtn")->click();
  });
  m.W.Dialogs.Add([&m](QDialog& d) {
    EXPECT_EQ(m.W.MessageTexts(), std::vector<std::string>{TxtBadCentre});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Child<QLineEdit>(d, "edtIrany")->text(), "401");
    Child<QPushButton>(d, "btnNincsKozp")->click();
    Child<QPushButton>(d, "OKBtn")->click();
  });
  m.Trigger("mnuTekep");
  EXPECT_EQ(m.W.Dialogs.UnscriptedRuns, 0);
  std::vector<uint8_t> expected = before;
  expected[at + 2] = 1;
  expected[at + 8] = 3;
  expected[at + 9] = '4';
  expected[at + 10] = '0';
  expected[at + 11] = '1';
  std::fill_n(expected.begin() + static_cast<long>(at) + 12, 3, 0);  // the rest of the field cleared
  expected[at + 18] = 0xFF;
  expected[at + 19] = 0xFF;
  EXPECT_EQ(m.Bytes(1, SettlementsFile), expected);
}

// The roads file replaced by another copy while the road dialog is open (its roads in another
// order): the record that now stands where the road was is not overwritten.
TEST(MaintenanceItems, ARoadsFileReplacedWhileTheDialogIsOpenIsNotWritten) {
  MaintenanceWorld m;
  m.Route(m.G(1, m.Kolozsvar), m.G(1, m.Torda));  // record 0
  const fs::path roads = *FindFileNoCase(m.W.Dir.Path(), m.Map().Region(1).FileNames[RoadsFile]);
  std::vector<uint8_t> swapped = m.Bytes(1, RoadsFile);
  std::swap_ranges(swapped.begin(), swapped.begin() + 10, swapped.begin() + 10);
  m.W.Dialogs.Add([&](QDialog& d) {
    WriteBytes(m.W.Dir / "copy.dat", swapped);
    fs::rename(m.W.Dir / "copy.dat", roads);
    Child<QLineEdit>(d, "edtHossz")->setText("9");
    Child<QPushButton>(d, "OKBtn")->click();
  });
  m.Trigger("mnuUttipus");
  EXPECT_EQ(m.W.MessageTexts(), std::vector<std::string>{TxtRecordChanged});
  EXPECT_EQ(m.Bytes(1, RoadsFile), swapped);
}

// A file failure names the cause and the file as on disc; no crossing file is made anew.
TEST(MaintenanceItems, AMissingCrossingFileIsReportedAndNotMade) {
  MaintenanceWorld m;
  m.Route(m.G(1, m.Torda), m.G(3, m.Szeged));
  fs::remove(*FindFileNoCase(m.W.Dir.Path(), "atkelok.dat"));
  m.W.Dialogs.Add(ClickButton("OKBtn"));
  m.Trigger("mnuAtkel");
  EXPECT_EQ(m.W.MessageTexts(), std::vector<std::string>{std::string(TxtFileError) + "Atkelok.dat: " + TxtNoSuchFile});
  EXPECT_FALSE(FindFileNoCase(m.W.Dir.Path(), "atkelok.dat"));
}

}  // namespace

// The tool palette: its six picture buttons laid out from the centre button's picture, the
// hints of every language, each button running its command with the palette hidden and shown
// again at the same place (leaving the program: not again), closing and reopening it from the
// status bar, and its activation closing the scale list.
#include "app/tools_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <stdexcept>

#include "engine/lang_texts.h"
#include "platform/win/cp1250_qstring.h"
#include "tests/app/app_world.h"

namespace {

// Object names in layout order, left to right and then down, so index i here belongs to
// expected[i] in the layout test. The same names are the keys of the hints in the language texts.
const char* const ButtonNames[] = {"speNagyit", "speKicsi", "speUtak", "speKozep", "speBeallit", "speExit"};

// A palette without the main program. Owner and Cursor are declared before Form because Form is
// built from them, and the reverse order of destruction takes Form away while both still exist.
struct Palette {
  QWidget Owner;
  RecordingScreenCursor Cursor;
  TToolsForm Form{&Owner, Cursor, QRect(0, 0, 1280, 1024)};
  std::vector<std::string> Ran;  // the commands run, each with whether the palette was visible

  Palette() {
    // Visibility is read when the command runs, not when it is recorded, so the entry tells
    // whether the palette was already hidden at that moment.
    const auto record = [this](const char* name) {
      return [this, name] { Ran.push_back(std::string(name) + (Form.isVisible() ? " shown" : " hidden")); };
    };
    Form.Commands = {record("Nagyit"),    record("Kicsinyit"),   record("UtModosit"),
                     record("Kozeppont"), record("Beallitasok"), record("Kilepes")};
    Owner.show();
    Form.show();
  }
  // Gives nullptr when no button has that object name.
  QToolButton* Button(const char* name) { return Form.findChild<QToolButton*>(name); }
};

TEST(ToolsForm, SixPicturesLaidOutFromTheCentreButtonsPicture) {
  Palette p;
  // At the screen's right edge, measured with the width laid out (the built-in 104 would put
  // its right edge past the screen's).
  EXPECT_EQ(p.Form.pos(), QPoint(1280 - 110 - 5, 190));
  EXPECT_TRUE(p.Form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(p.Form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

  // 32 x 32 pictures: buttons 46 x 40 in two columns and three rows, 6 and 4 pixels apart.
  const QRect expected[] = {{6, 4, 46, 40},   {58, 4, 46, 40}, {6, 48, 46, 40},
                            {58, 48, 46, 40}, {6, 92, 46, 40}, {58, 92, 46, 40}};
  std::vector<QImage> pictures;
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(ButtonNames[i]);
    QToolButton* button = p.Button(ButtonNames[i]);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), expected[i]);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->parentWidget(), p.Form.pnlGombok);
    ASSERT_FALSE(button->icon().isNull());
    const QImage picture = button->icon().pixmap(button->iconSize()).toImage();
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) drawn += qAlpha(picture.pixel(x, y)) > 0;
    EXPECT_GT(drawn, 100);
    for (const QImage& other : pictures) EXPECT_NE(picture, other);
    pictures.push_back(picture);
  }
  EXPECT_EQ(p.Form.size(), QSize(110, 136));
  EXPECT_EQ(p.Form.pnlGombok->geometry(), QRect(0, 0, 110, 136));
  EXPECT_EQ(p.Form.minimumSize(), p.Form.maximumSize());  // a single border: not sizeable
  // The built-in hints, before any language; the route button has none.
  EXPECT_EQ(p.Button("speNagyit")->toolTip(), "Nagyit");
  EXPECT_EQ(p.Button("speExit")->toolTip(), "Kilepes a programbol");
  EXPECT_EQ(p.Button("speUtak")->toolTip(), "");
  EXPECT_TRUE(p.Form.testAttribute(Qt::WA_AlwaysShowToolTips));  // hints also over the main window

  // Another picture on the centre button resizes every button and the palette.
  struct Case {
    QSize Glyph, Button, Client;
  };
  for (const Case& c : {Case{{40, 24}, {54, 32}, {126, 112}}, Case{{16, 16}, {30, 24}, {78, 88}}}) {
    p.Form.speKozep->setIconSize(c.Glyph);
    p.Form.FormCreate();
    for (const char* name : ButtonNames) EXPECT_EQ(p.Button(name)->size(), c.Button) << name;
    EXPECT_EQ(p.Button("speExit")->geometry().bottomRight() + QPoint(7, 5),
              QPoint(c.Client.width(), c.Client.height()));
    EXPECT_EQ(p.Form.size(), c.Client);
  }
}

TEST(ToolsForm, StaysOnASmallScreen) {
  QWidget owner;
  RecordingScreenCursor cursor;
  TToolsForm form(&owner, cursor, QRect(0, 30, 100, 120));
  // The usual place would be x = 100 - 104 - 5 = -9 and y = 190, both outside this screen, which
  // ends at y = 150. The palette falls back to the screen's own top left corner, not to (0, 0).
  EXPECT_EQ(form.pos(), QPoint(0, 30));
}

TEST(ToolsForm, EachButtonRunsItsCommandHiddenAndComesBackInPlace) {
  struct Case {
    const char* Button;
    const char* Ran;
    bool ShownAfter;
  };
  const Case cases[] = {{"speNagyit", "Nagyit hidden", true},       {"speKicsi", "Kicsinyit hidden", true},
                        {"speUtak", "UtModosit hidden", true},      {"speKozep", "Kozeppont hidden", true},
                        {"speBeallit", "Beallitasok hidden", true}, {"speExit", "Kilepes hidden", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Button);
    // A new palette for each button, since the exit button leaves its palette hidden.
    Palette p;
    // Away from the starting place, so a palette that came back there would be noticed.
    p.Form.move(300, 250);
    QTest::mouseClick(p.Button(c.Button), Qt::LeftButton);
    // Comparing the whole list also shows that the click ran one command, once.
    EXPECT_EQ(p.Ran, std::vector<std::string>{c.Ran});
    EXPECT_EQ(p.Form.isVisible(), c.ShownAfter);
    EXPECT_EQ(p.Form.pos(), QPoint(300, 250));
  }
}

TEST(ToolsForm, AFailingCommandStillShowsThePaletteAgain) {
  Palette p;
  p.Form.Commands.Kozeppont = [] { throw std::runtime_error("no centre"); };
  // The handler is called directly because Qt does not support exceptions thrown through its event
  // delivery, which a simulated click would use. The exception must still reach the caller after
  // the palette is back.
  EXPECT_THROW(p.Form.speKozepClick(), std::runtime_error);
  EXPECT_TRUE(p.Form.isVisible());
}

TEST(ToolsForm, ShowingAgainKeepsThePlaceItWasHiddenAt) {
  Palette p;
  p.Form.move(420, 330);
  p.Form.hide();
  // A move made while hidden must not count: showing restores the place remembered at the hiding.
  p.Form.move(0, 0);  // where a window shown anew might land
  p.Form.show();
  EXPECT_EQ(p.Form.pos(), QPoint(420, 330));
}

// The palette of the started program.
class ProgramPalette : public ::testing::Test {
 protected:
  // The files and the dialog's answer have to be in place before Start, which reads the one and
  // uses the other. A failed assertion here makes the test body be skipped, so the tests can use
  // the palette without checking it.
  void SetUp() override {
    w.WriteData();
    w.WriteConfig(3);  // Slovak
    w.Dialogs.Add(AcceptDialog());
    w.Start();
    ASSERT_TRUE(w.Form->Ready);
    ASSERT_TRUE(w.Form->ToolsForm);
  }
  // Needs a palette that exists. After the exit command the pointer is null and this must not be
  // called.
  TToolsForm& Tools() { return *w.Form->ToolsForm; }
  AppWorld w;
};

TEST_F(ProgramPalette, ShowsItsButtonsWholeWithTheLanguagesHints) {
  TMainForm& form = *w.Form;
  EXPECT_TRUE(Tools().isVisible());
  // Where it is placed is the floating windows' placement's test; on the screen in any case.
  EXPECT_TRUE(QRect(0, 0, 1280, 1024).contains(Tools().frameGeometry()));
  for (int language : {3, 0, 1, 2}) {
    if (language != 3) ApplyLanguage(language, form.MapControl->Regions, form);
    for (const char* name : ButtonNames) {
      SCOPED_TRACE(std::string(name) + " in language " + std::to_string(language));
      const auto* button = Tools().findChild<QToolButton*>(name);
      ASSERT_NE(button, nullptr);
      EXPECT_TRUE(button->isVisible());
      EXPECT_TRUE(Tools().rect().contains(button->geometry()));
      const WindowText* hint = WindowTextsFor(language).Find(name, TextProperty::Hint);
      ASSERT_NE(hint, nullptr);
      EXPECT_EQ(button->toolTip(), Cp1250ToQString(hint->Text));
    }
  }
  EXPECT_EQ(Tools().speKozep->toolTip(), QString::fromUtf8("Mittelpunkt wählen"));
}

TEST_F(ProgramPalette, ButtonsRunTheMainWindowsCommandsWhileHidden) {
  TMainForm& form = *w.Form;
  // The dialogs the commands open, each noted with whether the palette was on the screen then.
  std::vector<std::string> seen;
  // A palette left on the screen adds a suffix, so a bare dialog name in the list means that it
  // was hidden while the dialog was open.
  const auto note = [&](const std::string& what) {
    seen.push_back(what + (Tools().isVisible() ? " under the palette" : ""));
  };
  struct Case {
    const char* Button;
    const char* Dialog;  // nullptr: none
    int Scale;
  };
  // The rows share one program and must stay in this order: the first leaves scale 6, the second
  // goes from there to 5, and the others must not change it.
  const Case cases[] = {{"speNagyit", nullptr, 6},
                        {"speKicsi", nullptr, 5},
                        {"speKozep", "HelysegForm", 5},
                        {"speUtak", "UtiPontokForm", 5},
                        {"speBeallit", "BeallitasForm", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Button);
    seen.clear();
    if (c.Dialog)
      w.Dialogs.Add([&](QDialog& d) {
        note(d.objectName().toStdString());
        // Rejected, so the command changes nothing and the next row starts from the same state.
        d.reject();
      });
    Tools().move(200, 300);
    QTest::mouseClick(Tools().findChild<QToolButton*>(c.Button), Qt::LeftButton);
    EXPECT_EQ(seen, c.Dialog ? std::vector<std::string>{c.Dialog} : std::vector<std::string>{});
    EXPECT_EQ(form.MapControl->ScaleIndex, c.Scale);
    EXPECT_TRUE(Tools().isVisible());
    EXPECT_EQ(Tools().pos(), QPoint(200, 300));
  }
  EXPECT_TRUE(w.Messages.Messages.empty());
}

TEST_F(ProgramPalette, ExitClosesTheProgramWithoutShowingThePaletteAgain) {
  TMainForm& form = *w.Form;
  QTest::mouseClick(Tools().speExit, Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  // The pointer is cleared at once, but the object may still be among the children: deleting it
  // inside its own button's click would destroy the button in the middle of its event. No event
  // loop runs here, so the pending deletion is carried out by hand below.
  EXPECT_EQ(form.ToolsForm, nullptr);
  const QList<TToolsForm*> left = form.findChildren<TToolsForm*>();
  for (const TToolsForm* palette : left) EXPECT_FALSE(palette->isVisible());
  // The palette goes once its click is over.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(form.findChildren<TToolsForm*>().isEmpty());
}

TEST_F(ProgramPalette, ClosingShowsTheStatusBarButtonWhichReopensItInPlace) {
  TMainForm& form = *w.Form;
  // Kept to show later that reopening brings back this same object and does not build a second
  // one.
  TToolsForm* palette = form.ToolsForm;
  EXPECT_FALSE(form.pnlTools->isVisible());
  palette->move(640, 400);
  palette->close();
  EXPECT_FALSE(palette->isVisible());
  EXPECT_TRUE(form.pnlTools->isVisible());

  form.imaToolsClick();
  EXPECT_EQ(form.ToolsForm, palette);
  EXPECT_TRUE(palette->isVisible());
  EXPECT_EQ(palette->pos(), QPoint(640, 400));
  EXPECT_FALSE(form.pnlTools->isVisible());
}

TEST_F(ProgramPalette, ActivatingItClosesTheScaleListAndResetsTheCursor) {
  TMainForm& form = *w.Form;
  form.lstSkala->show();
  // Set to something other than the default first, so the last check can tell a reset from a
  // cursor never touched.
  w.Cursor.Set(CursorId::HourGlass);
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&Tools(), &activate);
  EXPECT_FALSE(form.lstSkala->isVisible());
  EXPECT_EQ(w.Cursor.Current(), CursorId::Default);
}

}  // namespace

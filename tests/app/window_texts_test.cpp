// The language texts on the main window's controls, by object name: the built-in captions, a
// language, a value that changes no text, and the pop-up menu copying its main-menu twins.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>

#include "app/tools_form.h"
#include "app/utvonal_form.h"
#include "engine/lang_texts.h"
#include "mapview/hol_form.h"
#include "platform/win/cp1250_qstring.h"
#include "tests/app/app_world.h"

namespace {

QString Caption(const TMainForm& form, const char* name) { return form.Action(name)->text(); }

TEST(WindowTexts, BuiltInCaptionsBeforeAnyLanguage) {
  AppWorld w;
  TMainForm form(w.Services);
  EXPECT_EQ(Caption(form, "mnuFile"), "&Alap");
  EXPECT_EQ(Caption(form, "mnuKezdopont"), "Kezdo pont");
  EXPECT_EQ(Caption(form, "mnuLokalKezd"), "Kezd");
  EXPECT_EQ(Caption(form, "mnuAtkel"), "Atkelo");
  EXPECT_EQ(form.lblKozep->toolTip(), "Click");
  EXPECT_EQ(form.windowTitle(), "ZOMA 4.1");
}

TEST(WindowTexts, ALanguageCaptionsMenusHintsAndFloatingWindows) {
  AppWorld w;
  w.WriteData();
  w.WriteConfig(3);  // Slovak
  w.Dialogs.Add(AcceptDialog());
  TMainForm& form = w.Start();
  ASSERT_TRUE(form.Ready);
  EXPECT_EQ(Caption(form, "mnuTerkep"), "Mapa");
  EXPECT_EQ(Caption(form, "mnuGyors"), Cp1250ToQString("Najr\xFD"
                                                       "chlejs\xED"));
  EXPECT_EQ(Caption(form, "mnuGyorsabb"), Caption(form, "mnuGyors"));
  EXPECT_EQ(form.findChild<QWidget*>("imaTools")->toolTip(), "Prostriedky");
  EXPECT_EQ(form.UtvonalForm->windowTitle(), "Trasa");
  EXPECT_EQ(form.HolForm->windowTitle(), Cp1250ToQString("Viditeln\xE1 cast"));
  EXPECT_EQ(form.ToolsForm->windowTitle(), "Prostriedky");
  // The maintenance items and the "Click" hints keep their own texts in every language.
  EXPECT_EQ(Caption(form, "mnuAtkel"), "Atkelo");
  EXPECT_EQ(form.lblKozep->toolTip(), "Click");
  // The regions' names are the language's too.
  EXPECT_EQ(form.MapControl->Region(6).Name, "Slovensko");

  // German, then a value that changes no text: the pop-up items still copy their twins.
  ApplyLanguage(2, form.MapControl->Regions, form);
  EXPECT_EQ(Caption(form, "mnuLokalVeg"), Cp1250ToQString("&Zielort w\xE4hlen"));
  form.Action("mnuKezdopont")->setText("changed");
  ApplyLanguage(7, form.MapControl->Regions, form);
  EXPECT_EQ(Caption(form, "mnuTerkep"), "&Karte");
  EXPECT_EQ(Caption(form, "mnuLokalKezd"), "changed");
}

TEST(WindowTexts, TheLanguageCommandAppliesOnlyAnotherLanguage) {
  AppWorld w;
  w.WriteData();
  w.WriteConfig(1);
  w.Dialogs.Add(AcceptDialog());
  TMainForm& form = w.Start();
  ASSERT_TRUE(form.Ready);
  form.MapControl->HelpFile = "unchanged";
  w.Dialogs.Add([](QDialog& d) { d.accept(); });  // Hungarian again
  form.mnuNyelvClick();
  EXPECT_EQ(form.MapControl->HelpFile, "unchanged");

  w.Dialogs.Add([](QDialog& d) {
    d.findChild<QAbstractButton*>("radNyelv0")->click();
    d.reject();
  });
  form.mnuNyelvClick();
  EXPECT_EQ(form.MapControl->UiLanguage, 1);

  w.Dialogs.Add([](QDialog& d) {
    d.findChild<QAbstractButton*>("radNyelv0")->click();
    d.findChild<QAbstractButton*>("OKBtn")->click();
  });
  form.mnuNyelvClick();
  EXPECT_EQ(form.MapControl->UiLanguage, 0);
  EXPECT_EQ(form.MapControl->HelpFile, "Zoma_RO.HLP");
  EXPECT_EQ(Caption(form, "mnuFile"), "&Esentiale");
  EXPECT_EQ(Texts().MsgNoRoute, "NU AM GASIT NICI UN DRUM !");
}

}  // namespace

// The about box from the main menu: the logo scrolls up, rests 29 ticks when fully in view and
// comes round again; the tool window is hidden while the box is open and shown again however the
// box closes; INFO shows the introduction pages.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/nevjegy_form.h"
#include "app/tools_form.h"
#include "tests/app/commands_world.h"

namespace {

TEST(NevjegyForm, LogoScrollsRestsAndComesRound) {
  TNevjegyForm form(nullptr, nullptr);
  form.show();
  const int start = form.Panel2->height();
  ASSERT_EQ(form.LogoTop(), start);
  for (int i = 0; i < start; ++i) form.tmrOraTimer();
  EXPECT_EQ(form.LogoTop(), 0);
  EXPECT_EQ(form.PauseCounter, 1);
  for (int i = 0; i < 29; ++i) form.tmrOraTimer();  // resting
  EXPECT_EQ(form.LogoTop(), 0);
  EXPECT_EQ(form.PauseCounter, 0);
  for (int i = 0; i < form.imaZoma->height(); ++i) form.tmrOraTimer();
  EXPECT_EQ(form.LogoTop(), start) << "fully above: below the window again";
  EXPECT_TRUE(form.tmrOra->isActive());
  form.reject();
  EXPECT_FALSE(form.tmrOra->isActive());
}

class AboutBoxTest : public CommandsTest {};

TEST_F(AboutBoxTest, ToolWindowShownAgainHoweverTheBoxCloses) {
  ASSERT_NE(Form().ToolsForm, nullptr);
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Esc or the close box");
    Form().ToolsForm->show();
    w.Dialogs.Add([ok, this](QDialog& d) {
      auto& about = dynamic_cast<TNevjegyForm&>(d);
      EXPECT_FALSE(Form().ToolsForm->isVisible());
      EXPECT_EQ(about.windowTitle(), QStringLiteral("About..."));
      about.btnInfo->click();
      if (ok) {
        about.OKButton->click();
      } else {
        about.reject();
      }
    });
    w.Dialogs.Add(RejectDialog());  // the introduction pages
    w.Dialogs.Shown.clear();
    Form().Action("mnuAbout")->trigger();
    ASSERT_EQ(w.Dialogs.Shown.size(), 2u);
    EXPECT_EQ(w.Dialogs.Shown[0], "NevjegyForm");
    EXPECT_EQ(w.Dialogs.Shown[1], "SzovegForm");
    EXPECT_TRUE(Form().ToolsForm->isVisible());
    EXPECT_TRUE(w.Dialogs.ScriptUsedUp());
  }
}

}  // namespace

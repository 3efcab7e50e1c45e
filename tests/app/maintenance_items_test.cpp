// The maintenance items of the pop-up menu in the maintenance mode: their tools are not in this
// version, so each says so in the current language and leaves the map as it was.
#include <QAction>

#include "engine/common.h"
#include "tests/app/app_world.h"

namespace {

TEST(MaintenanceItems, EachSaysItsToolIsNotAvailableInTheCurrentLanguage) {
  AppWorld w;
  w.WriteData();
  w.WriteConfig(1);
  w.Services.MaintenanceWord = "ABCDE";
  w.Services.Parameters = {"abcde"};
  w.Dialogs.Add(AcceptDialog());
  TMainForm& form = w.Start();
  ASSERT_TRUE(form.Ready && EditMode);
  const struct {
    int Language;
    const char* Text;
  } languages[] = {
      {0, "Aceasta unealta nu este inca disponibila."},
      {1, "Ez az eszk\xF6z m\xE9g nem haszn\xE1lhat\xF3."},
      {2, "Dieses Werkzeug ist noch nicht verf\xFCgbar."},
      {3,
       "Tento n\xE1stroj zatia\xBE nie je k dispoz\xED"
       "cii."},
  };
  const uint32_t centre = form.MapControl->CentrePoint;
  for (const auto& language : languages) {
    form.MapControl->UiLanguage = language.Language;
    for (const char* item : {"mnuAtkel", "mnuKoordMod", "mnuUttipus", "mnuTekep", "mnuSpecKer"}) {
      SCOPED_TRACE(std::string(item) + " in language " + std::to_string(language.Language));
      ASSERT_TRUE(form.Action(item)->isVisible());
      w.Messages.Messages.clear();
      form.Action(item)->trigger();
      EXPECT_EQ(w.MessageTexts(), std::vector<std::string>{language.Text});
    }
  }
  EXPECT_EQ(form.MapControl->CentrePoint, centre);
}

}  // namespace

// The place-name entry by scripted keys on a small data set of its own (name_fixture.h): typing
// jumps to the first name with the text, the cursor keys step, Enter takes the top name, F4 the
// substring search, F2 and clicks the accent keyboard, F3 the language; AskFromTo asks both
// places and sets their regions.
#include "dos/name_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/screen_areas.h"
#include "tests/dos/name_fixture.h"
#include "tests/dos/scripted_screen.h"

namespace {

class NameEntryTest : public ScriptedScreenTest {
 protected:
  NameEntryResult Enter(const std::string& script, int mode = 1, int row = 1) {
    Play(script);
    return NameEntry(Names.Program, mode, "Honnan : ", 25, row);
  }
  PlaceNames Names;
};

TEST_F(NameEntryTest, TakesTheNameAtTheTopOfTheList) {
  struct Case {
    const char* Name;
    std::string Script;
    const char* Place;  // UTF-8
  };
  const std::string accentClick = ClickAt(320 + 8, 20 + 16 + 8);  // row 2, column 1: a acute
  const std::vector<Case> cases = {
      {"Enter at once: the first name of an enabled region", "key Enter", "Abádszalók"},
      {"the first name with the typed prefix", "type abo\nkey Enter", "Abony"},
      {"a disabled region's name is never found: the name before it", "type abr\nkey Enter", "Abony"},
      {"a letter that begins no name is refused", "type z\nkey Enter", "Abádszalók"},
      {"capitals are typed as small letters", "type AJ\nkey Enter", "Ajka"},
      {"Down at once: the start has stepped over the second name", "key Down\nkey Enter", "Abony"},
      {"a second Down passes the disabled Abrud", "key Down\nkey Down\nkey Enter", "Ajka"},
      {"Up after Down", "key Down\nkey Up\nkey Enter", "Abda"},
      {"PgDn stops on the last name", "key PgDn\nkey Enter", "Kisbak"},
      {"PgUp goes back to the first", "key PgDn\nkey PgUp\nkey Enter", "Abádszalók"},
      {"Home and End do nothing", "key Home\nkey End\nkey Enter", "Abádszalók"},
      {"an accented letter typed", "type bá\nkey Enter", "Bács"},
      {"F2 picks an accented letter from the keyboard", "type b\nkey F2\nkey Down\nkey Enter\nkey Enter", "Bács"},
      {"F2 then Esc types nothing", "type b\nkey F2\nkey Down\nkey Esc\nkey Enter", "Bak"},
      {"a click on the accent keyboard types its letter", "type b\n" + accentClick + "key Enter", "Bács"},
      {"Backspace, then a new letter", "type abo\nkey Backspace\nkey Backspace\ntype j\nkey Enter", "Ajka"},
      {"Left and a letter replace inside the text", "type bak\nkey Left\nkey Left\ntype á\nkey Enter", "Bács"},
      {"Left and Del delete inside the text", "type kis\nkey Left\nkey Left\nkey Del\nkey Enter", "Kisbak"},
      {"F4: the picked hit", "key F4\ntype bak\nkey Enter\nkey Down\nkey Enter", "Kisbak"},
      {"F4: Enter with two letters is not taken", "key F4\ntype ba\nkey Enter\ntype k\nkey Enter\nkey Enter", "Bak"},
      {"F4: Esc in the hit list gives an empty entry", "key F4\ntype bak\nkey Enter\nkey Esc\nkey Enter", "Abádszalók"},
      {"F4: no hits give an empty entry", "key F4\ntype xyz\nkey Enter\nkey Enter", "Abádszalók"},
      {"F4: Esc in the editor", "type bak\nkey F4\nkey Esc\nkey Enter", "Abádszalók"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    InitGraph();
    const NameEntryResult result = Enter(c.Script);
    EXPECT_EQ(result.Flag, EntryChosen);
    const auto [region, settlement] = Names.Place(c.Place);
    EXPECT_EQ(result.FoundRegion, region);
    EXPECT_EQ(result.Settlement, settlement);
  }
}

TEST_F(NameEntryTest, TheListShowsTheNamesOfEnabledRegionsFromTheCandidate) {
  const UiColourTable& colours = Names.Program.Colours.UiColours;
  Enter("type b\nwait\ndump list.png\nkey Esc");
  const Framebuffer& list = Played().Dumps().at(0).Pixels;
  const int x = ListBoxRect.X1 + 8, y = ListBoxRect.Y1 + 5;
  EXPECT_TRUE(FrameShowsText(list, x, y, "Bak", colours.FieldTextColour));
  EXPECT_TRUE(FrameShowsText(list, x, y + 11, PlaceNames::Data("Bács"), colours.FrameTextColour));  // no Bakony
  EXPECT_TRUE(FrameShowsText(list, x, y + 22, "Cece", colours.FrameTextColour));
  EXPECT_TRUE(FrameShowsText(list, x, y + 33, "Kisbak", colours.FrameTextColour));
  EXPECT_EQ(CountIn(list, colours.FrameTextColour, ListBoxRect.X1 + 1, y + 44, ListBoxRect.X2 - 1, ListBoxRect.Y2 - 1),
            0)
      << "nothing after the last name";
  EXPECT_TRUE(FrameShowsText(list, StatusLineRect.X1 + 4, StatusLineRect.Y1 + 5, PlaceNames::Data("Dunántúl"),
                             colours.FrameTextColour))
      << "the region of the first name";
  EXPECT_TRUE(
      FrameShowsText(list, InputRowRect(1).X1 + 5, InputRowRect(1).Y1 + 4, "Honnan : b", colours.FieldTextColour));
}

TEST_F(NameEntryTest, EscAndTheLanguageEndTheEntryWithTheirFlags) {
  NameEntryResult result = Enter("type ab\nkey Esc");
  EXPECT_EQ(result.Flag, EntryLeft);
  EXPECT_EQ(result.Settlement, -1);

  // F3, the German item of the language dialog (225, MaxY - 60) clicked, Enter (the dialog reads
  // the mouse once more after its last key).
  result = Enter("key F3\n" + ClickAt(245, MaxY - 60 + 6 + 20 + 3) + "key Enter\nwait");
  EXPECT_EQ(result.Flag, EntryLanguageChanged);
  EXPECT_EQ(result.Settlement, -1);
  EXPECT_EQ(Names.Program.State.CurrentUiLanguage, 3);

  // Cancelled with Esc, the entry goes on.
  result = Enter("key F3\nkey Esc\nkey Enter");
  EXPECT_EQ(result.Flag, EntryChosen);
  EXPECT_EQ(Names.Program.State.CurrentUiLanguage, 3);

  // The map browser's search: F3 opens nothing, so Enter takes the name.
  result = Enter("key F3\nkey Enter", NameEntryWithoutLanguage, 2);
  EXPECT_EQ(result.Flag, EntryChosen);
  EXPECT_EQ(result.Settlement, Names.Place("Abádszalók").second);
}

TEST_F(NameEntryTest, AskFromToChoosesBothPlacesAndTheirRegions) {
  Play("type aj\nkey Enter\ntype ce\nkey Enter");
  FromTo places = AskFromTo(Names.Program);
  EXPECT_EQ(places.Flag, EntryChosen);
  EXPECT_EQ(places.Start, Names.Place("Ajka").second);
  EXPECT_EQ(places.Destination, Names.Place("Cece").second);
  EXPECT_EQ(Names.Program.State.StartRegion, 3);
  EXPECT_EQ(Names.Program.State.DestinationRegion, 2);

  Play("type aj\nkey Enter\nkey Esc");
  places = AskFromTo(Names.Program);
  EXPECT_EQ(places.Flag, EntryLeft);
  EXPECT_EQ(places.Destination, -1);

  // A confirmed language change in the destination field asks both places again.
  Play("type ce\nkey Enter\nkey F3\nkey Enter\nwait");
  EXPECT_EQ(AskFromTo(Names.Program).Flag, EntryLanguageChanged);
}

}  // namespace

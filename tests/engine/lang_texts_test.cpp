/*
 * Checks how a user interface language number selects texts: 0 Romanian, 1 and 4 Hungarian, 2
 * German, 3 Slovak, and nothing for other numbers. ApplyLanguageTexts rewrites the global Texts(),
 * from which the displayed names of the name languages follow, while window texts and region names
 * are looked up directly by number. ApplyLanguage does all of it in one call, for a list of
 * regions and a window sink. Because Texts() is shared by the whole program, the outcome of a call
 * with an invalid number depends on the language applied before it.
 */
#include "engine/lang_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/lang_window_texts.h"
#include "engine/region_table.h"
#include "engine/t_orszag.h"

namespace {

// Expected texts are code page 1250 bytes written out by hand.
class LangTextsTest : public ::testing::Test {
 protected:
  // Texts() outlives a test, so it is emptied before and after. LanguageAboveFourChangesNoText
  // relies on starting without any language applied.
  void SetUp() override { Texts() = LangTexts{}; }
  void TearDown() override { Texts() = LangTexts{}; }
};

// The six regions with their name languages, as the region set-up creates them.
std::vector<TOrszag> MakeRegions() {
  // The list counts from 0, so regions[5] is the region that RegionDisplayName calls 6.
  std::vector<TOrszag> regions(RegionCount);
  for (size_t i = 0; i < regions.size(); ++i) {
    for (char letter : RegionSetups[i].Languages) {
      TNyelv language;
      language.LanguageLetter = letter;
      regions[i].Languages.push_back(language);
    }
  }
  return regions;
}

// Keeps the addresses it is given, not copies, so a test can check that the very table of a
// language was passed on. The tables must therefore outlive the sink.
class RecordingSink : public WindowTextSink {
 public:
  void ApplyWindowTexts(const WindowTexts& texts) override { Received.push_back(&texts); }
  std::vector<const WindowTexts*> Received;
};

TEST_F(LangTextsTest, GlobalTextsByLanguage) {
  struct Case {
    const char* Name;
    int UiLanguage;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    std::string (*Text)(const LangTexts&);
    std::string_view Expected;
  };
  // Some literals are split after a hex escape, because the escape takes in every hex digit that
  // follows: in "\xDF" "e" the e would otherwise become part of the number.
  const Case cases[] = {
      {"Romanian message with breves", 0, [](const LangTexts& t) { return t.MsgMaxZoom; },
       "Aceasta este m\xE3rirea maxim\xE3!"},
      {"Romanian language name", 0, [](const LangTexts& t) { return t.LanguageNames[0]; }, "Rom\xE2n\xE3"},
      {"Hungarian route header", 1, [](const LangTexts& t) { return t.TxtRouteHeader; },
       "HELYS\xC9G                     KM ID\xD4   FOGY. \xDATN\xC9V "},
      {"Hungarian area-code label", 1, [](const LangTexts& t) { return t.TxtInfoAreaCode; },
       "   H\xEDv\xF3sz\xE1m    : "},
      {"German base-map message keeps its access mark", 2, [](const LangTexts& t) { return t.MsgBaseMap; },
       "\xDC&bersicht!"},
      {"German road class with sharp s", 2, [](const LangTexts& t) { return t.RoadClassNames[2]; },
       "Europastra\xDF"
       "e"},
      {"German city", 2, [](const LangTexts& t) { return t.SettlementClassNames[4]; }, "Gro\xDFstadt"},
      {"Slovak county road has no default name", 3, [](const LangTexts& t) { return t.DefaultRoadNameCounty; }, ""},
      {"Slovak postal-code label", 3, [](const LangTexts& t) { return t.TxtInfoPostalCode; },
       "   Smerovacie c\xEDslo: "},
      {"Slovak motorway padded to 11", 3, [](const LangTexts& t) { return t.RoadClassNames[1]; }, "Dialnica   "},
      {"Slovak statistics header", 3, [](const LangTexts& t) { return t.TxtStatHeader; },
       "TYP          KM   CAS   VYDAVKY "},
  };
  for (const Case& c : cases) {
    // Each language is applied over the one before, so a text that is empty in the new language
    // must also replace what was there.
    ApplyLanguageTexts(c.UiLanguage);
    EXPECT_EQ(c.Text(Texts()), c.Expected) << c.Name;
  }
}

TEST_F(LangTextsTest, RoadClassNamesArePaddedToTwelveExceptTwoSlovak) {
  for (int uiLanguage = 0; uiLanguage <= 3; ++uiLanguage) {
    ApplyLanguageTexts(uiLanguage);
    for (size_t k = 0; k < 6; ++k) {
      // Code page 1250 has one byte per character, so size() is the width in columns. Slovak class
      // 1 is "Dialnica" with three spaces, 8 + 3 = 11.
      const size_t expected = uiLanguage == 3 && (k == 1 || k == 5) ? 11 : 12;
      EXPECT_EQ(Texts().RoadClassNames[k].size(), expected) << "language " << uiLanguage << " class " << k;
    }
  }
}

TEST_F(LangTextsTest, LanguageFourIsHungarian) {
  ApplyLanguageTexts(1);
  const LangTexts hungarian = Texts();
  // Applying Romanian in between makes sure the Hungarian texts come from language 4 and are not
  // left over from language 1.
  ApplyLanguageTexts(0);
  ApplyLanguageTexts(4);
  EXPECT_EQ(Texts(), hungarian);
  // Equal data pointers mean that both numbers share one table, not two equal ones.
  EXPECT_EQ(WindowTextsFor(4).Items.data(), WindowTextsFor(1).Items.data());
  EXPECT_EQ(RegionDisplayName(4, 6), "Szlov\xE1kia - Felvid\xE9k");
}

TEST_F(LangTextsTest, LanguageAboveFourChangesNoText) {
  // Before any valid language every text, and so every name-language name, is empty.
  ApplyLanguageTexts(5);
  EXPECT_EQ(Texts(), LangTexts{});
  EXPECT_EQ(NameLanguageDisplayName('H'), "");

  ApplyLanguageTexts(2);
  const LangTexts german = Texts();
  // One past the last language, the largest byte value and a negative number.
  for (int uiLanguage : {5, 255, -1}) {
    ApplyLanguageTexts(uiLanguage);
    EXPECT_EQ(Texts(), german) << uiLanguage;
    EXPECT_TRUE(WindowTextsFor(uiLanguage).Items.empty()) << uiLanguage;
    EXPECT_EQ(RegionDisplayName(uiLanguage, 1), std::nullopt) << uiLanguage;
    // Unlike the two lookups above, this one falls back to the texts currently applied, so the
    // German name remains.
    EXPECT_EQ(NameLanguageDisplayName(uiLanguage, 'R'), "Rum\xE4nisch") << uiLanguage;
  }
}

TEST_F(LangTextsTest, WindowTextsByLanguage) {
  struct Case {
    int UiLanguage;
    std::string_view Control;
    TextProperty Property;
    std::string_view Expected;
  };
  const Case cases[] = {
      {0, "speKicsi", TextProperty::Hint, "Micsoreaz\xE3"},
      {0, "mnuNyomtat", TextProperty::Caption, "Lis&tare"},
      {1, "mnuKezdopont", TextProperty::Caption, "&Kezd\xF4pont"},
      {1, "imaHol", TextProperty::Hint, "L\xE1that\xF3 r\xE9sz"},
      {2, "mnuSkala", TextProperty::Caption, "M&a\xDFstab"},
      {2, "mnuRovid", TextProperty::Caption, "K\xFCrzeste Route "},
      {3, "mnuGyors", TextProperty::Caption,
       "Najr\xFD"
       "chlejs\xED"},
      {3, "HolForm", TextProperty::Caption, "Viditeln\xE1 cast"},
      {3, "ToolsForm", TextProperty::Caption, "Prostriedky"},
  };
  for (const Case& c : cases) {
    // Find gives a null pointer when the control has no such text, hence the ASSERT before it is
    // read.
    const WindowText* text = WindowTextsFor(c.UiLanguage).Find(c.Control, c.Property);
    ASSERT_NE(text, nullptr) << c.Control;
    EXPECT_EQ(text->Text, c.Expected) << c.UiLanguage << " " << c.Control;
  }
  // Every language sets the same controls, and the main-menu twins of the pop-up items among them.
  const WindowTexts& hungarian = WindowTextsFor(1);
  for (int uiLanguage : {0, 2, 3}) {
    const WindowTexts& other = WindowTextsFor(uiLanguage);
    // Must be an ASSERT: the loop below indexes both lists with the same i. It also requires the
    // same order, not just the same set of controls.
    ASSERT_EQ(other.Items.size(), hungarian.Items.size());
    for (size_t i = 0; i < other.Items.size(); ++i) {
      EXPECT_EQ(other.Items[i].Control, hungarian.Items[i].Control);
      EXPECT_EQ(other.Items[i].Property, hungarian.Items[i].Property);
    }
  }
  // A caption is stored only under the main-menu twin; an entry under the pop-up name as well
  // would be a second copy to keep in step.
  for (const auto& [popup, twin] : PopupMenuTwins) {
    EXPECT_NE(hungarian.Find(twin, TextProperty::Caption), nullptr) << twin;
    EXPECT_EQ(hungarian.Find(popup, TextProperty::Caption), nullptr) << popup;
  }
  // Maintenance items are only built in.
  const WindowText* builtIn = BuiltInWindowTexts().Find("mnuKoordMod", TextProperty::Caption);
  ASSERT_NE(builtIn, nullptr);
  EXPECT_EQ(builtIn->Text, "Koordin\xE1taModosit\xE1sa");
  // Maintenance items must stay out of the language tables, so switching language leaves their
  // built-in caption alone.
  EXPECT_EQ(WindowTextsFor(3).Find("mnuKoordMod", TextProperty::Caption), nullptr);
}

TEST_F(LangTextsTest, ApplyLanguageSetsRegionsAndWindows) {
  std::vector<TOrszag> regions = MakeRegions();
  RecordingSink sink;
  ApplyLanguage(3, regions, sink);
  EXPECT_EQ(Texts().MsgNoRoute, "Nenasiel som ziadnu cestu!");
  EXPECT_EQ(regions[0].Name, "Sedmohradsko- B\xE1n\xE1t");
  EXPECT_EQ(regions[5].Name, "Slovensko");
  // The languages of a region keep the order of RegionSetups, so index 2 of the first region is G,
  // German, named here in Slovak.
  EXPECT_EQ(regions[0].Languages[2].Name, "Nemecky");
  EXPECT_EQ(regions[5].Languages[0].Name, "Slovensky");
  EXPECT_EQ(regions[5].Languages[1].Name, "Madiarsky");
  ASSERT_EQ(sink.Received.size(), 1u);
  EXPECT_EQ(sink.Received[0], &WindowTextsFor(3));

  // Above four: region names stay, name-language names are set again from the current texts,
  // and the windows still get their call (with nothing to change) for the pop-up captions.
  regions[4].Languages[1].Name = "stale";
  ApplyLanguage(7, regions, sink);
  EXPECT_EQ(regions[5].Name, "Slovensko");
  EXPECT_EQ(regions[4].Languages[1].Name, "Madiarsky");
  // The sink must be called even for an invalid number, and then with an empty table, not a null
  // one.
  ASSERT_EQ(sink.Received.size(), 2u);
  EXPECT_TRUE(sink.Received[1]->Items.empty());
}

}  // namespace

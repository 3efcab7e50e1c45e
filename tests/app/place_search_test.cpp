/*
 * Checks the place picker's search on small data sets that PlaceWorld writes to a temporary folder
 * and loads. A search object first gets its indexes opened and its mode set, and in region mode
 * also a region and a language slot. SearchPrefix then gives an optional position, Window turns a
 * position into rows with one selected, and the helpers reduce the window to a name to compare.
 * Row names are code page 1250 text, so expected UTF-8 literals are converted before comparing.
 * Later tests damage the files or the loaded map, or hide regions, to see where reading stops and
 * what is passed over.
 */
#include "app/place_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ce_text.h"
#include "engine/datafiles/cp1250_unicode.h"
#include "engine/datafiles/master_index_record.h"
#include "engine/datafiles/settlement_record.h"
#include "engine/region_table.h"
#include "tests/app/place_world.h"
#include "tests/fixtures/point_numbers.h"

namespace {

// Trailing spaces are cut so that padding in a row's name does not enter the comparison. The text
// stays in code page 1250.
std::vector<std::string> Names(const std::vector<PlaceRow>& rows) {
  std::vector<std::string> names;
  for (const PlaceRow& row : rows) names.push_back(TrimTrailingSpaces(row.Name));
  return names;
}

// An empty window gives a marker that shows up in the failure text. A Selected outside the rows
// makes at() throw; a negative one becomes a huge size_t in the cast and throws as well.
std::string SelectedName(const PlaceWindow& window) {
  if (window.Rows.empty()) return "<empty>";
  return TrimTrailingSpaces(window.Rows.at(static_cast<size_t>(window.Selected)).Name);
}

// The name the prefix search lands on, as the dialog shows it after refilling.
std::string Found(PlaceSearch& search, const std::string& utf8Prefix) {
  // The prefix stays set while the window is filled below, and the window may use it to pick the
  // selected row.
  search.SetPrefix(Utf8ToCp1250(utf8Prefix));
  const auto position = search.SearchPrefix();
  if (!position) return "<none>";
  return SelectedName(search.Window(*position));
}

// The slot counts from 1 within the region and is no fixed language number: slot 1 is Romanian in
// region 1 but Hungarian in region 2.
PlaceSearch RegionSearch(const PlaceWorld& world, int region, int slot) {
  PlaceSearch search(world.Map, world.Dir.Path());
  search.OpenAllIndexes();
  search.SetMode(PlaceSearchMode::Region);
  search.SelectRegion(region);
  search.SelectLanguage(slot);
  return search;
}

}  // namespace

TEST(PlaceSearch, PrefixSearchLandsOnTheFirstNameInTheLanguagesOrder) {
  PlaceWorld world;
  PlaceSearch hungarian = RegionSearch(world, 2, 1);  // Orosháza, Öcsöd, Pécs, Tata
  PlaceSearch romanian = RegionSearch(world, 1, 1);   // Alba Iulia, Cluj, Sibiu, Turda
  struct Case {
    const char* Edge;
    PlaceSearch* Search;
    const char* Prefix;
    const char* Expected;
  };
  // The last romanian miss traced: Cluj is the one name under C and sorts before "Cz", so the
  // search goes on to the next letter that has names, S, and lands on Sibiu.
  const Case cases[] = {
      {"O sorts before Ö", &hungarian, "o", "Orosháza"},
      {"Ö has its own place after O", &hungarian, "Ö", "Öcsöd"},
      {"lower-case accented prefix is upper-cased", &hungarian, "ö", "Öcsöd"},
      {"no name under S: the next letter with names", &hungarian, "S", "Tata"},
      {"prefix past every name of its letter", &romanian, "Cz", "Sibiu"},
      {"exact name", &romanian, "Turda", "Turda"},
  };
  // Found returns code page 1250 text, so the expected name is converted too; plain ASCII names
  // come through unchanged.
  for (const Case& c : cases) EXPECT_EQ(Found(*c.Search, c.Prefix), Utf8ToCp1250(c.Expected)) << c.Edge;
  // An empty prefix gives no position at all, not the first record.
  romanian.SetPrefix("");
  EXPECT_FALSE(romanian.SearchPrefix().has_value());
}

TEST(PlaceSearch, RegionWindowAroundThePosition) {
  PlaceWorld small(100);
  PlaceSearch whole = RegionSearch(small, 4, 1);
  ASSERT_EQ(whole.Count(), 100u);
  // While a prefix is set it decides the selected row: position 70 is asked for below, yet A050,
  // the first name that begins with A05, is selected.
  whole.SetPrefix("A05");
  const PlaceWindow all = whole.Window(70);
  EXPECT_EQ(all.Rows.size(), 100u) << "an index of 100 names is listed whole";
  EXPECT_EQ(SelectedName(all), "A050") << "and the prefix picks the row";

  PlaceWorld large(1000);
  PlaceSearch search = RegionSearch(large, 4, 1);
  ASSERT_EQ(search.Count(), 1000u);
  struct Case {
    // One past the record it selects, so 500 selects record 499. Position 0 has no record before
    // it and selects the first.
    size_t Position;
    std::string First, Selected;
  };
  // A long index is cut to 101 rows. Position 500 starts 50 records earlier and shows A450 to
  // A550. Near the end the window keeps its size and stops moving: 950, 1000 and 5000 all show
  // A899 to A999. A position past the count selects the last name.
  for (const Case& c : {Case{0, "A000", "A000"}, Case{500, "A450", "A499"}, Case{950, "A899", "A949"},
                        Case{1000, "A899", "A999"}, Case{5000, "A899", "A999"}}) {
    const PlaceWindow window = search.Window(c.Position);
    ASSERT_EQ(window.Rows.size(), 101u) << c.Position;
    EXPECT_EQ(TrimTrailingSpaces(window.Rows.front().Name), c.First) << c.Position;
    EXPECT_EQ(SelectedName(window), c.Selected) << c.Position;
  }
  search.SetPrefix("Z");
  EXPECT_EQ(search.SearchPrefix(), 1000u) << "no later letter has names: the scan runs to the last record";
  // A500 is the first match and has record number 500, so the position is 501.
  search.SetPrefix("A5");
  EXPECT_EQ(search.SearchPrefix(), 501u) << "the position is one past the record found";
}

TEST(PlaceSearch, AllRegionsSkipsHiddenRegions) {
  PlaceWorld world(0, /*showRegion2=*/false);
  PlaceSearch search(world.Map, world.Dir.Path());
  search.OpenAllIndexes();
  search.SetMode(PlaceSearchMode::AllRegions);
  // Region 1 has four Romanian, four Hungarian and three German names, 11 in all, which is few
  // enough for one window to list them whole.
  const PlaceWindow window = search.Window(0);
  EXPECT_EQ(Names(window.Rows), (std::vector<std::string>{"Alba Iulia", "Cluj", Utf8ToCp1250("Gyulafehérvár"),
                                                          "Hermannstadt", "Klausenburg", Utf8ToCp1250("Kolozsvár"),
                                                          "Nagyszeben", "Sibiu", "Thorenburg", "Torda", "Turda"}))
      << "master order, none of region 2's names";
  for (const PlaceRow& row : window.Rows) EXPECT_EQ(row.Region, 1);
  // In master order the first shown name after the hidden Pécs is Sibiu.
  EXPECT_EQ(Found(search, "Pé"), "Sibiu") << "Pécs of the hidden region is passed over";
  EXPECT_EQ(Found(search, "Kolo"), Utf8ToCp1250("Kolozsvár"));
}

TEST(PlaceSearch, AllRegionsWindowKeepsFullRowsAroundThePosition) {
  PlaceWorld world(300);
  PlaceSearch search(world.Map, world.Dir.Path());
  search.OpenAllIndexes();
  search.SetMode(PlaceSearchMode::AllRegions);
  search.SetPrefix("A150");
  const auto position = search.SearchPrefix();
  ASSERT_TRUE(position.has_value());
  const PlaceWindow window = search.Window(*position);
  // A150 has 150 numbered names before it and 149 after it, so neither end of the list cuts the
  // window: 50 rows, the selected one, and 50 more. The selected row is therefore number 50,
  // counted from 0.
  EXPECT_EQ(window.Rows.size(), 101u);
  EXPECT_EQ(window.Selected, 50);
  EXPECT_EQ(SelectedName(window), "A150");
}

TEST(PlaceSearch, SyllableSearchOverShownRegions) {
  PlaceWorld world;
  PlaceSearch search(world.Map, world.Dir.Path());
  search.OpenAllIndexes();
  search.SetMode(PlaceSearchMode::Syllable);
  // The syllable may stand anywhere in the name, and upper case finds mixed case: KlausENBurg and
  // ThorENBurg match.
  const SyllableHits hits = search.SearchSyllable("ENB");
  EXPECT_EQ(Names(hits.Rows), (std::vector<std::string>{"Klausenburg", "Thorenburg"}));
  EXPECT_FALSE(hits.TooMany);
  // The match ignores case for accented letters as well, and here it finds the start of a name.
  EXPECT_EQ(Names(search.SearchSyllable(Utf8ToCp1250("ÖCS")).Rows), (std::vector<std::string>{Utf8ToCp1250("Öcsöd")}));
  EXPECT_TRUE(search.SearchSyllable("XYZ").Rows.empty());

  PlaceWorld many(100);
  PlaceSearch limit(many.Map, many.Dir.Path());
  limit.OpenAllIndexes();
  limit.SetMode(PlaceSearchMode::Syllable);
  // All names A000 to A099 hold "A0", exactly 100 hits. TooMany is set although there is no 101st,
  // so it means that the limit was reached, not that more names exist.
  const SyllableHits hundred = limit.SearchSyllable("A0");
  EXPECT_EQ(hundred.Rows.size(), 100u);
  EXPECT_TRUE(hundred.TooMany) << "the 100th hit stops the scan";
}

TEST(PlaceSearch, DetailsAndPointOfASettlement) {
  PlaceWorld world;
  PlaceSearch search = RegionSearch(world, 1, 1);
  // The fields are the name, the settlement's number in its region, the region and the language
  // slot.
  const PlaceRow cluj{"Cluj", world.ClujSettlement, 1, 1};
  const PlaceDetails details = search.Details(cluj);
  EXPECT_EQ(details.RegionName, "Region 1");
  EXPECT_EQ(details.PostalCode, "400001");
  EXPECT_EQ(details.CountyCode, "CJ");
  // The other names leave out the language of the row itself, and each carries its language letter
  // in front.
  EXPECT_EQ(details.OtherNames, (std::vector<std::string>{Utf8ToCp1250("H : Kolozsvár"), "G : Klausenburg"}));
  // The name is cut short and matches no record, so the result shows that the slot, here 2 for
  // Hungarian, decides which language is left out.
  const PlaceDetails fromHungarian = search.Details({"Kolozsv", world.ClujSettlement, 1, 2});
  EXPECT_EQ(fromHungarian.OtherNames, (std::vector<std::string>{"R : Cluj", "G : Klausenburg"}));
  // The settlement keeps a point number local to its region; PointOf gives the global one.
  EXPECT_EQ(search.PointOf(cluj), world.Map.Region(1).GlobalOf(world.ClujPoint));

  // The letters depend on the selected language and are listed in lower case, while the checks
  // below accept either case.
  EXPECT_EQ(search.SpecialLetters(), (std::vector<char>{'\xE3', '\xE2', '\xEE', '\xBA', '\xFE'}))
      << "ă â î ş ţ of the Romanian alphabet";
  EXPECT_TRUE(search.AcceptsTypedChar('c'));
  EXPECT_TRUE(search.AcceptsTypedChar('\xE3')) << "a typed accented letter counts as its upper case";
  EXPECT_TRUE(search.AcceptsTypedChar('\xC3'));
  EXPECT_FALSE(search.AcceptsTypedChar('\xE1')) << "á is no letter of the Romanian alphabet";
}

TEST(PlaceSearch, ThePrefixHoldsEachLetterAsTheSearchReadsIt) {
  PlaceWorld world;
  // The language is Romanian, whose alphabet has no á, yet the prefix takes it below. AddToPrefix
  // does not filter by alphabet; that question belongs to AcceptsTypedChar.
  PlaceSearch search = RegionSearch(world, 1, 1);
  struct Case {
    const char* Edge;
    const char* Typed;  // UTF-8, one character after another
    const char* Prefix;
  };
  const Case cases[] = {
      {"plain letters upper-cased", "kol", "KOL"},           {"an accented letter as its upper case", "á", "Á"},
      {"Slovak ľ as the l the data writes", "šaľa", "ŠALA"}, {"ć as the c the data writes", "ć", "C"},
      {"the program's own upper case: ß stays", "ß", "ß"},
  };
  for (const Case& c : cases) {
    search.ClearPrefix();
    // The text is converted first so that one char is one letter: in UTF-8 the š of "šaľa" would
    // arrive as two bytes.
    for (const char ch : Utf8ToCp1250(c.Typed)) search.AddToPrefix(ch);
    EXPECT_EQ(search.Prefix(), Utf8ToCp1250(c.Prefix)) << c.Edge;
    // Setting the prefix whole must give the same text as typing it letter by letter.
    search.SetPrefix(Utf8ToCp1250(c.Typed));
    EXPECT_EQ(search.Prefix(), Utf8ToCp1250(c.Prefix)) << c.Edge << ", set whole";
  }

  // Every character reads the same once more, so a prefix read twice is still the prefix.
  for (int byte = 0; byte < 256; ++byte) {
    // The count constructor makes a one-character string even for byte 0, which a C string would
    // end at.
    const std::string once = PlaceSearch::SearchText(std::string(1, static_cast<char>(byte)));
    EXPECT_EQ(PlaceSearch::SearchText(once), once) << "byte " << byte;
  }

  // Has to be longer than MaxPrefix, or the limit would not be reached.
  const std::string typed(30, 'a');
  search.ClearPrefix();
  for (const char ch : typed) search.AddToPrefix(ch);
  EXPECT_EQ(search.Prefix(), std::string(PlaceSearch::MaxPrefix, 'A')) << "a full prefix takes no more";
  search.SetPrefix(typed);
  EXPECT_EQ(search.Prefix().size(), PlaceSearch::MaxPrefix);
  search.RemoveLastLetter();
  EXPECT_EQ(search.Prefix().size(), PlaceSearch::MaxPrefix - 1);
  search.ClearPrefix();
  // Removing from an empty prefix leaves it empty.
  search.RemoveLastLetter();
  EXPECT_EQ(search.Prefix(), "");
}

TEST(PlaceSearch, BadRecordsEndTheReadWithoutCrashing) {
  PlaceWorld world;
  // A settlement past its file, and one without a map point.
  PlaceSearch search = RegionSearch(world, 1, 1);
  // Region 1 has four settlements, so number 999 lies far past the end of its file.
  const PlaceRow pastFile{"X", 999, 1, 1};
  EXPECT_EQ(search.Details(pastFile).PostalCode, "");
  EXPECT_FALSE(search.PointOf(pastFile).has_value());
  auto settlement = ReadRecordFile<SettlementRecord>(world.Dir.Path(), RegionFileNames(1)[SettlementsFile]);
  settlement.at(world.ClujSettlement).PointIndex = NoneWord;
  WriteRecordFile(world.Dir.Path(), RegionFileNames(1)[SettlementsFile], settlement);
  // A new search object reads the settlement file as just rewritten.
  PlaceSearch reopened = RegionSearch(world, 1, 1);
  EXPECT_FALSE(reopened.PointOf({"Cluj", world.ClujSettlement, 1, 1}).has_value());

  // A master record naming a record past its index ends the window there.
  auto master = ReadRecordFile<MasterIndexRecord>(world.Dir.Path(), MasterIndexFileName);
  // Records 2 and 3 are changed next, so the index must hold at least four.
  ASSERT_GT(master.size(), 3u);
  master.at(2).NameIndex = 5000;
  master.at(3).RegionSlot = 77;  // no such region: passed over as not shown
  WriteRecordFile(world.Dir.Path(), MasterIndexFileName, master);
  PlaceSearch all(world.Map, world.Dir.Path());
  all.OpenAllIndexes();
  all.SetMode(PlaceSearchMode::AllRegions);
  // Records 0 and 1 are listed; record 2 names entry 5000 and ends the read.
  EXPECT_EQ(all.Window(0).Rows.size(), 2u);
  // The syllable scan meets the same record, so it can find no more than the two names before it.
  EXPECT_LE(all.SearchSyllable("A").Rows.size(), 2u);

  // A letter start past the index ends the prefix search.
  world.Map.Region(1).Language(1).LetterStart.fill(60000);
  // The letter starts come from the loaded map, where every letter now points at record 60000 of
  // an index with four names.
  PlaceSearch pastIndex = RegionSearch(world, 1, 1);
  pastIndex.SetPrefix("C");
  EXPECT_FALSE(pastIndex.SearchPrefix().has_value());
}

TEST(PlaceSearch, NeighbourIsTheNextListedName) {
  // Region 4's names A000..A299, each followed in the master index by a name of hidden region 5;
  // hidden region 1's names come after them all.
  PlaceWorld world(300, /*showRegion2=*/false, /*hiddenBetween=*/true);
  // Hidden after the regions were loaded: the search goes by Shown, not by what is loaded.
  world.Map.Region(1).Shown = false;
  PlaceSearch region = RegionSearch(world, 4, 1);
  PlaceSearch all(world.Map, world.Dir.Path());
  all.OpenAllIndexes();
  all.SetMode(PlaceSearchMode::AllRegions);
  struct Case {
    const char* Edge;
    PlaceSearch* Search;
    const char* From;
    int Step;
    const char* Expected;
  };
  const Case cases[] = {
      {"region: next record", &region, "A150", 1, "A151"},
      {"region: previous record", &region, "A150", -1, "A149"},
      {"region: before the first record", &region, "A000", -1, "<none>"},
      {"region: after the last record", &region, "A299", 1, "<none>"},
      {"all regions: next, over a hidden region's record", &all, "A150", 1, "A151"},
      {"all regions: previous, over a hidden region's record", &all, "A150", -1, "A149"},
      {"all regions: before the first listed name", &all, "A000", -1, "<none>"},
      {"all regions: after the last listed name, only hidden records follow", &all, "A299", 1, "<none>"},
  };
  for (const Case& c : cases) {
    c.Search->SetPrefix(c.From);
    const auto from = c.Search->SearchPrefix();
    ASSERT_TRUE(from.has_value()) << c.Edge;
    // With the prefix left set, the window for the neighbour could still select the prefix's own
    // name, A150 in place of A151. Cleared, the position alone decides.
    c.Search->ClearPrefix();
    const PlaceWindow window = c.Search->Window(*from);
    ASSERT_EQ(SelectedName(window), c.From) << c.Edge;
    // Refers into window, which has to live until the last use of row below.
    const PlaceRow& row = window.Rows.at(static_cast<size_t>(window.Selected));
    // The way back: the position made from a row must select that same row.
    EXPECT_EQ(SelectedName(c.Search->Window(c.Search->PositionOf(row))), c.From) << c.Edge;
    const auto next = c.Search->NeighbourPosition(row, c.Step);
    EXPECT_EQ(next ? SelectedName(c.Search->Window(*next)) : "<none>", c.Expected) << c.Edge;
  }
}

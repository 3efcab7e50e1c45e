// From gazetteer places to settlements: classes, names per region language, duplicates, city
// districts, administrative centres and area codes.
#include "tools/sampledata/settlement_selection.h"

#include <gtest/gtest.h>

#include "tools/sampledata/data_charset_text.h"

namespace {

// The last field decides who gets the county's area code. Where it is false, as in Cluj, a plain
// village gets the code too; where it is true, as in Hajdú-Bihar, the tests expect it at the
// county seat only.
std::vector<GazetteerCounty> Counties() {
  return {{"RO", "CJ", "Cluj", "264", false},
          {"RO", "B", "București", "21", false},
          {"HU", "HB", "Hajdú-Bihar", "52", true},
          {"SK", "KI", "Košice", "55", true}};
}

// Places far enough apart (0.1 degree of latitude, about 11 km) not to be taken for duplicates.
GazetteerPlace Place(std::string country, std::string county, std::string feature, int population, std::string name,
                     int slot, std::string commune = "") {
  // The longitude is fixed, so only the slot separates places: slot 3 lies at latitude 46.3.
  // Places given the same slot share one point until a test shifts them. The two empty strings
  // leave the Hungarian and German names unset; a test that needs them fills them in afterwards.
  return {country, county, commune, feature, population, 46.0 + 0.1 * slot, 22.0, name, "", ""};
}

// Looks a settlement up by its first, native name only, so a place known by a second name is not
// found. The result points into the set and is good only as long as the set lives. It is null when
// the selection dropped the place, which some tests expect.
const SampleSettlement* Find(const SettlementSet& set, const std::string& utf8Name) {
  for (const auto& s : set.Settlements)
    if (s.Names[0] == Utf8ToDataCharset(utf8Name)) return &s;
  return nullptr;
}

// All cases go through a single selection, so each needs a name and a position of its own;
// otherwise one could be merged into another. Country matters as well as size: 3,500 people give a
// commune in Hungary but a village in Romania.
TEST(SettlementSelection, ClassComesFromRankAndPopulation) {
  struct Case {
    const char* name;
    std::string country, county, feature;
    int population;
    uint8_t expected;
  } cases[] = {
      {"a capital is a city whatever its size", "RO", "B", "PPLC", 50, City},
      {"a county seat of 50,000 is a city", "RO", "CJ", "PPLA", 60000, City},
      {"a smaller county seat is a town", "RO", "CJ", "PPLA", 30000, Town},
      {"100,000 make a city", "RO", "CJ", "PPL", 100000, City},
      {"20,000 make a town", "RO", "CJ", "PPL", 25000, Town},
      {"7,000 make a small town", "RO", "CJ", "PPL", 8000, SmallTown},
      {"a commune seat is a commune", "RO", "CJ", "PPLA2", 2000, Commune},
      {"3,000 make a commune in Hungary", "HU", "HB", "PPL", 3500, Commune},
      {"but not in Romania", "RO", "CJ", "PPL", 3500, Village},
      {"a district seat in Slovakia", "SK", "KI", "PPLA3", 900, Commune},
      {"the rest are villages", "HU", "HB", "PPL", 600, Village},
  };
  std::vector<GazetteerPlace> places;
  int slot = 0;
  // The comma makes both expressions the loop's body, and the slot grows only after the place has
  // used it for its name and its latitude.
  for (const Case& c : cases)
    places.push_back(Place(c.country, c.county, c.feature, c.population, "Place " + std::to_string(slot), slot)),
        ++slot;
  const SettlementSet set = SelectSettlements(places, Counties());
  // Counting from 0 again rebuilds the same names, so the check does not depend on the order in
  // which the selection returns settlements.
  slot = 0;
  for (const Case& c : cases) {
    const SampleSettlement* s = Find(set, "Place " + std::to_string(slot++));
    // Stops the test before a null pointer is read; a wrong class below only marks its case and
    // lets the others run.
    ASSERT_NE(s, nullptr) << c.name;
    EXPECT_EQ(s->Class, c.expected) << c.name;
  }
}

// Later names follow the region's language order, and a gap ends the list: Turda has a German name
// but no Hungarian one, so it keeps one name. The places carry no region, so the expected 6 and 3
// come from the selection itself.
TEST(SettlementSelection, NamesFillTheRegionsLanguagesInOrder) {
  std::vector<GazetteerPlace> places = {
      Place("RO", "CJ", "PPLA", 300000, "Cluj-Napoca", 0), Place("RO", "CJ", "PPL", 900, "Vultureni", 1),
      Place("RO", "CJ", "PPL", 900, "Turda", 2), Place("SK", "KI", "PPLA", 200000, "Košice", 3),
      Place("HU", "HB", "PPLA", 200000, "Debrecen", 4)};
  places[0].NameHu = "Kolozsvár", places[0].NameDe = "Klausenburg";
  places[1].NameHu = "Borsaújfalu";
  places[2].NameDe = "Thorenburg";  // no Hungarian name: the German one cannot be the second
  places[3].NameHu = "Kassa";
  // The differing spelling shows where the native name comes from: Debrecen must still be found
  // under its plain name.
  places[4].NameHu = "Debrecen2";  // Alföld names only in Hungarian, its native language
  const SettlementSet set = SelectSettlements(places, Counties());
  EXPECT_EQ(Find(set, "Cluj-Napoca")->NameCount(), 3);
  // Only names with accented letters need converting here; plain ASCII such as Klausenburg is
  // compared as it stands.
  EXPECT_EQ(Find(set, "Cluj-Napoca")->Names[1], Utf8ToDataCharset("Kolozsvár"));
  EXPECT_EQ(Find(set, "Cluj-Napoca")->Names[2], "Klausenburg");
  EXPECT_EQ(Find(set, "Vultureni")->NameCount(), 2);
  EXPECT_EQ(Find(set, "Turda")->NameCount(), 1);
  EXPECT_EQ(Find(set, "Košice")->Names[1], "Kassa");
  EXPECT_EQ(Find(set, "Debrecen")->NameCount(), 1);
  EXPECT_EQ(Find(set, "Košice")->Region, 6);
  EXPECT_EQ(Find(set, "Debrecen")->Region, 3);
}

// Seven places become four settlements: Sector 1 turns into a district of the capital, and the
// second entries of București and Valea disappear.
TEST(SettlementSelection, DuplicatesAndDistrictsAreNotSettlements) {
  std::vector<GazetteerPlace> places = {
      Place("RO", "B", "PPLC", 1800000, "București", 0),
      Place("RO", "B", "PPLX", 300000, "Sector 1", 0),  // a part of the capital
      Place("RO", "B", "PPLA2", 0, "Bucuresti", 0),     // its seat entry again, without people
      Place("RO", "CJ", "PPL", 800, "Valea", 3),
      Place("RO", "CJ", "PPL", 700, "Valea", 3),        // one place twice
      Place("RO", "CJ", "PPLA2", 0, "Câmpulung", 6),    // no people given, nothing beside it
      Place("RO", "CJ", "PPLX", 900, "Sub Coastă", 9),  // a part far from any large city
  };
  // Shifts of 0.03 and 0.01 degree, about 3 km and 1 km, make near neighbours that do not share
  // the exact point.
  places[1].Latitude += 0.03;
  places[2].Latitude += 0.01;
  places[4].Longitude += 0.01;
  const SettlementSet set = SelectSettlements(places, Counties());
  ASSERT_EQ(set.Settlements.size(), 4u);
  EXPECT_EQ(Find(set, "București")->Districts.size(), 1u);
  EXPECT_EQ(Find(set, "Bucuresti"), nullptr);
  // Of the entries with 800 and 700 people, the first and larger one stays.
  EXPECT_EQ(Find(set, "Valea")->Population, 800);
  EXPECT_NE(Find(set, "Câmpulung"), nullptr);
  EXPECT_NE(Find(set, "Sub Coastă"), nullptr);
}

// The shared commune code 55000 ties the village to its seat. AdminCentre is an index into the
// set's settlements, with -1 for the seat itself and for a village whose seat is not listed.
TEST(SettlementSelection, VillagesBelongToTheirCommuneSeat) {
  const std::vector<GazetteerPlace> places = {
      Place("RO", "CJ", "PPLA2", 2500, "Feleacu", 0, "55000"), Place("RO", "CJ", "PPL", 600, "Gheorgheni", 1, "55000"),
      Place("RO", "CJ", "PPL", 600, "Sărădiș", 2, "55999"),  // its commune's seat is not listed
  };
  const SettlementSet set = SelectSettlements(places, Counties());
  const SampleSettlement* seat = Find(set, "Feleacu");
  const SampleSettlement* village = Find(set, "Gheorgheni");
  // Must hold before the cast below, where -1 would become a huge index.
  ASSERT_GE(village->AdminCentre, 0);
  EXPECT_EQ(&set.Settlements[static_cast<size_t>(village->AdminCentre)], seat);
  EXPECT_EQ(seat->AdminCentre, -1);
  EXPECT_EQ(Find(set, "Sărădiș")->AdminCentre, -1);
}

TEST(SettlementSelection, AreaCodesOfWholeCountiesOrOfSeatsOnly) {
  const std::vector<GazetteerPlace> places = {Place("RO", "CJ", "PPL", 600, "Apahida", 0),
                                              Place("HU", "HB", "PPLA", 200000, "Debrecen", 1),
                                              Place("HU", "HB", "PPL", 5000, "Nyíradony", 2)};
  const SettlementSet set = SelectSettlements(places, Counties());
  EXPECT_EQ(Find(set, "Apahida")->AreaCode, "264");
  EXPECT_EQ(Find(set, "Debrecen")->AreaCode, "52");
  EXPECT_EQ(Find(set, "Nyíradony")->AreaCode, "") << "Hungarian dialling areas do not follow counties";
}

}  // namespace

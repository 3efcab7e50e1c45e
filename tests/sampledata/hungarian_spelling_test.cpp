// The Hungarian names of the places of Romania and Slovakia in the extract follow Hungarian
// spelling: the long vowels of the well-known name parts (Felső-, Mező-, Csík-, -víz, Szent-
// with a saint's name) are written long, and no word ends in a short ö or ü, as the gazetteer
// often has them (Felsösofalva, Csikszentmiklós, Szépviz).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/sampledata/utf32.h"
#include "tools/sampledata/gazetteer.h"

namespace {

// Lower case of the Hungarian alphabet.
std::u32string Lower(std::u32string text) {
  static const std::u32string upper = U"ÁÉÍÓÖŐÚÜŰ", lower = U"áéíóöőúüű";
  for (char32_t& c : text) {
    if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
    const size_t at = upper.find(c);
    if (at != std::u32string::npos) c = lower[at];
  }
  return text;
}

// Without accents, letter for letter.
std::u32string Plain(std::u32string lower) {
  static const std::u32string accented = U"áéíóöőúüű", plain = U"aeiooouuu";
  for (char32_t& c : lower) {
    const size_t at = accented.find(c);
    if (at != std::u32string::npos) c = plain[at];
  }
  return lower;
}

// Name parts that begin a word, end one, or follow "szent", as Hungarian writes them.
const std::vector<std::u32string> Beginnings = {
    U"felső",   U"alsó",    U"közép",   U"mező",   U"erdő",   U"elő",     U"csík",   U"gyergyó", U"kézdi",
    U"székely", U"szász",   U"oláh",    U"német",  U"új",     U"görgény", U"nyárád", U"küküllő", U"homoród",
    U"kászon",  U"szilágy", U"szatmár", U"gyimes", U"szepes", U"garam",   U"ipoly",  U"vág",     U"sóvár"};
const std::vector<std::u32string> Endings = {U"újfalu", U"víz",     U"vár",   U"váralja", U"háza",
                                             U"bánya",  U"mező",    U"erdő",  U"fürdő",   U"keresztúr",
                                             U"völgy",  U"újváros", U"vásár", U"rév"};
const std::vector<std::u32string> Saints = {U"györgy", U"márton",  U"miklós", U"mihály", U"király",  U"lászló",
                                            U"péter",  U"iván",    U"istván", U"tamás",  U"jános",   U"pál",
                                            U"lélek",  U"kereszt", U"andrás", U"anna",   U"domokos", U"egyház"};

// What breaks the rules in one Hungarian name, empty when nothing does.
std::string SpellingFault(std::string_view utf8) {
  const std::u32string name = Lower(Utf32(utf8));
  size_t start = 0;
  while (start < name.size()) {
    size_t end = name.find_first_of(U" -", start);
    if (end == std::u32string::npos) end = name.size();
    const std::u32string word = name.substr(start, end - start), plain = Plain(word);
    start = end + 1;
    if (word.empty()) continue;
    for (const auto& part : Beginnings)
      if (plain.starts_with(Plain(part)) && !word.starts_with(part)) return "a word beginning like a name part";
    for (const auto& part : Endings)
      if (plain.ends_with(Plain(part)) && !word.ends_with(part)) return "a word ending like a name part";
    for (size_t at = plain.find(U"szent"); at != std::u32string::npos; at = plain.find(U"szent", at + 1))
      for (const auto& saint : Saints)
        if (plain.compare(at + 5, saint.size(), Plain(saint)) == 0 && word.compare(at + 5, saint.size(), saint) != 0)
          return "a saint's name after szent";
    if (word.back() == U'ö' || word.back() == U'ü') return "a short ö or ü at a word's end";
  }
  return {};
}

TEST(HungarianSpelling, TheRulesCatchTheGazetteersSpellings) {
  for (const char* wrong :
       {"Erdöszentgyörgy", "Mezöharasztos", "Felsösofalva", "Felsöoroszi", "Mezörücs", "Elöpatak", "Szépviz",
        "Csikszentmiklós", "Csíkszentmihaly", "Szinervaraljá", "Gőrgeny", "Oroszinezö", "Ujfalu", "Tiszacsernyö"})
    EXPECT_FALSE(SpellingFault(wrong).empty()) << wrong;
  for (const char* right :
       {"Erdőszentgyörgy", "Csíkszereda", "Szinérváralja", "Kökös", "Bögöz", "Görgényszentimre", "Barcánfalva",
        "Tiszacsernyő", "Kolozsvár", "Székelyudvarhely", "Nagyszentmiklós", "Kézdivásárhely", "Lőcse"})
    EXPECT_EQ(SpellingFault(right), "") << right;
}

TEST(HungarianSpelling, TheExtractsHungarianNamesFollowTheRules) {
  const auto places = ReadGazetteerPlaces(std::filesystem::path(ZOMA_GAZETTEER_DIR) / "settlements.tsv");
  size_t checked = 0;
  for (const GazetteerPlace& p : places) {
    if (p.Country == "HU" || p.NameHu.empty()) continue;
    ++checked;
    const std::string fault = SpellingFault(p.NameHu);
    EXPECT_EQ(fault, "") << p.Country << " " << p.Name << ": " << p.NameHu;
  }
  EXPECT_GT(checked, 1000u);
}

// Names the gazetteer has wrong in ways no rule sees: a castle's name for a town, another
// place's name, a garbled or shortened one.
TEST(HungarianSpelling, NamesTheGazetteerHasWrong) {
  struct Case {
    const char *country, *native, *hungarian;
  } cases[] = {
      {"RO", "Lipova", "Lippa"},
      {"RO", "Întorsura Buzăului", "Bodzaforduló"},
      {"SK", "Čierny Balog", "Feketebalog"},
      {"SK", "Čierna nad Tisou", "Tiszacsernyő"},
      {"SK", "Levoča", "Lőcse"},
      {"RO", "Seini", "Szinérváralja"},
      {"RO", "Târgu Lăpuş", "Magyarlápos"},
      {"SK", "Topoľčany", "Nagytapolcsány"},
      {"RO", "Bacău", "Bákó"},
      {"RO", "Galaţi", "Galac"},
      {"RO", "Faraoani", "Forrófalva"},
  };
  const auto places = ReadGazetteerPlaces(std::filesystem::path(ZOMA_GAZETTEER_DIR) / "settlements.tsv");
  for (const Case& c : cases) {
    bool found = false;
    for (const GazetteerPlace& p : places)
      if (p.Country == c.country && p.Name == c.native && p.NameHu == c.hungarian) found = true;
    EXPECT_TRUE(found) << c.native << ": " << c.hungarian;
  }
}

}  // namespace

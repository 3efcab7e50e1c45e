// Names a reader from the region expects: the Hungarian and German names of well-known towns of
// Transylvania and Slovakia, native names only in their alphabet's letters, and no district or
// duplicate entry standing in for a town.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/ce_text.h"
#include "tests/sampledata/utf32.h"
#include "tests/sampledata/written_set.h"
#include "tools/sampledata/data_charset_text.h"
#include "tools/sampledata/gazetteer.h"

namespace {

// The names of each settlement of a region in its languages' order, keyed by the native name
// (several settlements may share one).
std::multimap<std::string, std::vector<std::string>> NamesOfRegion(int region) {
  const WrittenRegion& r = WrittenSet().Regions[static_cast<size_t>(region - 1)];
  std::map<uint16_t, std::vector<std::string>> bySettlement;
  for (size_t k = 0; k < r.NameIndexes.size(); ++k)
    for (const NameRecord& n : r.NameIndexes[k]) {
      auto& names = bySettlement[n.Settlement()];
      names.resize(r.NameIndexes.size());
      names[k] = n.PlainName();
    }
  std::multimap<std::string, std::vector<std::string>> out;
  for (auto& [s, names] : bySettlement) out.emplace(names[0], names);
  return out;
}

TEST(LocalNames, WellKnownTownsHaveTheirHungarianAndGermanNames) {
  struct Case {
    int region;
    const char *native, *hungarian, *german;  // german "" where the region has none or none is set
  } cases[] = {
      {1, "Cluj-Napoca", "Kolozsvár", "Klausenburg"},
      {1, "Braşov", "Brassó", "Kronstadt"},
      {1, "Timişoara", "Temesvár", "Temeswar"},
      {1, "Sfântu Gheorghe", "Sepsiszentgyörgy", "Sankt Georgen"},
      {1, "Turda", "Torda", "Thorenburg"},
      {1, "Dej", "Dés", "Desch"},
      {1, "Deva", "Déva", "Diemrich"},
      {1, "Mediaş", "Medgyes", "Mediasch"},
      {1, "Sebeş", "Szászsebes", "Mühlbach"},
      {1, "Sibiu", "Nagyszeben", "Hermannstadt"},
      {1, "Reghin", "Szászrégen", "Sächsisch-Regen"},
      {1, "Sânmartin", "Csíkszentmárton", ""},
      {1, "Valea Lungă", "Hosszúaszó", "Langenthal"},
      {1, "Căpâlniţa", "Kápolnásfalu", ""},
      {1, "Caransebeş", "Karánsebes", "Karansebesch"},
      {1, "Arad", "Arad", ""},
      {1, "Orăştie", "Szászváros", "Broos"},
      {1, "Râşnov", "Barcarozsnyó", "Rosenau"},
      {1, "Huedin", "Bánffyhunyad", "Heynod"},
      {1, "Sovata", "Szováta", ""},
      {1, "Baraolt", "Barót", ""},
      {1, "Sânnicolau Mare", "Nagyszentmiklós", "Großsanktnikolaus"},
      // Towns and villages of the Saxon seats and the Banat.
      {1, "Codlea", "Feketehalom", "Zeiden"},
      {1, "Rupea", "Kőhalom", "Reps"},
      {1, "Cisnădie", "Nagydisznód", "Heltau"},
      {1, "Agnita", "Szentágota", "Agnetheln"},
      {1, "Reşiţa", "Resicabánya", "Reschitz"},
      {1, "Jimbolia", "Zsombolya", "Hatzfeld"},
      {1, "Târgu Mureş", "Marosvásárhely", "Neumarkt am Mieresch"},
      {1, "Miercurea Ciuc", "Csíkszereda", "Szeklerburg"},
      {1, "Prejmer", "Prázsmár", "Tartlau"},
      {1, "Biertan", "Berethalom", "Birthälm"},
      {1, "Hunedoara", "Vajdahunyad", "Eisenmarkt"},
      {1, "Viscri", "Szászfehéregyháza", "Deutsch-Weißkirch"},
      {1, "Buneşti", "Szászbuda", "Bodendorf"},
      {1, "Lipova", "Lippa", "Lippa"},
      {6, "Komárno", "Révkomárom", ""},
      {6, "Štúrovo", "Párkány", ""},
      {6, "Košice", "Kassa", ""},
      {6, "Bratislava", "Pozsony", ""},
      {6, "Prešov", "Eperjes", ""},
      {6, "Trnava", "Nagyszombat", ""},
      {6, "Fiľakovo", "Fülek", ""},
  };
  std::map<int, std::multimap<std::string, std::vector<std::string>>> regions;
  for (const Case& c : cases) {
    auto& names = regions.try_emplace(c.region, NamesOfRegion(c.region)).first->second;
    const std::string native = Utf8ToDataCharset(c.native);
    auto [first, last] = names.equal_range(native);
    bool found = false;
    for (auto it = first; it != last && !found; ++it) {
      const auto& n = it->second;
      found = n.size() > 1 && n[1] == Utf8ToDataCharset(c.hungarian) &&
              (n.size() < 3 || n[2] == Utf8ToDataCharset(c.german));
    }
    EXPECT_TRUE(found) << c.native << ": " << c.hungarian << " / " << c.german;
  }
}

// Romanian, Hungarian and Slovak native names use only their alphabet's letters (the gazetteer
// has "Şeíca Mare", and a Hungarian name as a Slovak place's native name).
TEST(LocalNames, NativeNamesUseOnlyTheirAlphabetsLetters) {
  const std::map<std::string, std::u32string> letters = {
      {"RO", Utf32("aăâbcdefghiîjklmnopqrsșştțţuvwxyzAĂÂBCDEFGHIÎJKLMNOPQRSȘŞTȚŢUVWXYZ")},
      {"HU", Utf32("aábcdeéfghiíjklmnoóöőpqrstuúüűvwxyzAÁBCDEÉFGHIÍJKLMNOÓÖŐPQRSTUÚÜŰVWXYZ")},
      {"SK", Utf32("aáäbcčdďeéfghiíjklĺľmnňoóôpqrŕsštťuúvwxyýzžAÁÄBCČDĎEÉFGHIÍJKLĹĽMNŇOÓÔPQRŔSŠTŤUÚVWXYÝZŽ")},
  };
  const auto places = ReadGazetteerPlaces(std::filesystem::path(ZOMA_GAZETTEER_DIR) / "settlements.tsv");
  for (const GazetteerPlace& p : places)
    for (char32_t c : Utf32(p.Name)) {
      const bool letter = letters.at(p.Country).find(c) != std::u32string::npos;
      const bool mark = c < 0x80 && !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));  // digits, blanks, -.
      EXPECT_TRUE(letter || mark) << p.Country << " " << p.Name;
    }
}

TEST(LocalNames, NoDistrictOrDuplicateEntryStandsForATown) {
  std::set<std::string> natives;
  for (int region = 1; region <= RegionCount; ++region)
    for (const auto& [native, names] : NamesOfRegion(region)) natives.insert(DosToWinText(native));
  for (const char* absent :
       {"Budapest XVII. kerület", "Reghin-Sat", "Parádsasvár", "Jarovce", "Devínska Nová Ves", "Kavečany",
        "Spisska Sobota", "Starý Smokovec", "Tatranská Lomnica", "Târgu-Mureş", "Miercurea-Ciuc"})
    EXPECT_FALSE(natives.count(DosToWinText(Utf8ToDataCharset(absent)))) << absent;
  for (const char* present : {"Reghin", "Vysoké Tatry", "Poprad", "Târgu Mureş", "Miercurea Ciuc"})
    EXPECT_TRUE(natives.count(DosToWinText(Utf8ToDataCharset(present)))) << present;
}

}  // namespace

// The information lines of a point, read from a small data set: one name and several, an alias
// point, a village's centre, and files that are missing, short or point past their ends.
#include "engine/place_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/datafiles/record_file.h"
#include "engine/lang_texts.h"
#include "engine/map_engine.h"
#include "tests/fixtures/file_bytes.h"
#include "tests/fixtures/point_numbers.h"
#include "tests/fixtures/temp_dir.h"
#include "tools/dataset/data_set_builder.h"

namespace {

using Lines = std::vector<std::string>;

// Region 1 (languages R, H, G): Cluj, a city with three names, and Someseni, a village with two
// whose centre is Cluj. Region 2 (H only): Szentendre, a town with one name, an alias point of
// it, Pomaz, a village centred on it, Csobanka, a village without a centre, and a plain point.
struct InfoWorld {
  TempDir Dir;
  // Needs Dir to be built first, and by the reverse order of destruction ends before the directory
  // does.
  ProgramDirScope Scope{Dir.Path()};
  DataSetBuilder Data;
  MapEngine Engine;
  LocalPoint Cluj, Someseni, Szentendre, Alias, Pomaz, Csobanka, Plain;

  InfoWorld() {
    RegionBuilder& r1 = Data.Region(1);
    const uint8_t cj = r1.County("CJ", "Cluj");
    // The builder takes names in UTF-8, where the accented letter is the two bytes C3 A1; the
    // expected lines further down hold it as the single byte E1.
    Cluj = r1.Settlement(2000, 2000, {{'R', "Cluj"}, {'H', "Kolozsv\xC3\xA1r"}, {'G', "Klausenburg"}},
                         {4, cj, "64", "400000", std::nullopt});
    Someseni = r1.Settlement(2100, 2000, {{'R', "Someseni"}, {'H', "Szamosfalva"}}, {0, cj, "64", "400001", Cluj});
    RegionBuilder& r2 = Data.Region(2);
    // Takes the first place in the counties file, so Pest is number 1 rather than 0 and a reader
    // that ignored the number would show the wrong county. With two counties stored, 2 is the
    // first number beyond the file.
    r2.County("XX", "Other");
    const uint8_t pe = r2.County("PE", "Pest");
    Szentendre = r2.Settlement(500, 500, {{'H', "Szentendre"}}, {3, pe, "26", "2000", std::nullopt});
    // An alias gets a point number of its own but no settlement record: Szentendre, Pomaz and
    // Csobanka are settlements 0, 1 and 2, while their points are 1, 3 and 4.
    Alias = r2.Alias(Szentendre, 510, 505);
    Pomaz = r2.Settlement(520, 520, {{'H', "Pom\xC3\xA1z"}}, {0, pe, "26", "2013", Szentendre});
    Csobanka = r2.Settlement(530, 520, {{'H', "Csob\xC3\xA1nka"}}, {0, pe, "26", "2014", std::nullopt});
    // Must stay the last point of region 2, because one fault case shortens the points file by
    // exactly this record.
    Plain = r2.Point(540, 540);
  }

  // Writes the data set and loads regions 1 and 2 in the Hungarian texts.
  void Start() {
    ApplyLanguageTexts(1);
    Data.Write(Dir.Path());
    Engine.InitRegions();
    // Follows InitRegions, since it works on the regions set up there; the region names are part
    // of the expected lines.
    ApplyRegionTexts(1, Engine.Regions);
    for (TOrszag& region : Engine.Regions) region.Shown = false;
    Engine.Region(1).Shown = Engine.Region(2).Shown = true;
    // A failed ASSERT leaves only Start, not the test that called it, so the test would go on with
    // an engine that is not fully loaded.
    ASSERT_TRUE(Engine.LoadShownRegions());
  }
  // Gives a usable number only after Start, because a region gets its place in the global
  // numbering when it loads.
  GlobalPoint Global(int region, LocalPoint p) const { return Engine.Region(region).GlobalOf(p); }
  std::string FileName(int region, RegionFile file) const { return Engine.Region(region).FileNames[file]; }
  std::filesystem::path FilePath(int region, RegionFile file) const { return Dir / FileName(region, file); }
  // Rewrites the stored settlement record of a settlement's own point.
  void ChangeSettlement(int region, LocalPoint p, const std::function<void(SettlementRecord&)>& change) {
    // The settlement number is looked up from the point because the two differ once aliases or
    // plain points come in between. The record is copied from the builder, changed and written
    // over the one in the file, so all other fields keep their values and the builder's own data
    // stays as it was. The engine is already loaded at this time; the change shows up because the
    // lines are read from the files at each request.
    const uint16_t s = Data.Region(region).SettlementOf(p);
    SettlementRecord record = Data.Region(region).Settlements[s];
    change(record);
    RewriteRecord(Dir.Path(), FileName(region, SettlementsFile), s, record);
  }
  PlaceInfoLines Info(int region, LocalPoint p) const { return BuildPlaceInfoLines(Engine, Global(region, p)); }
};

std::function<std::string(const InfoWorld&)> FileOf(int region, RegionFile file) {
  // The name is worked out when the function is called, since the case tables are built before the
  // world whose file names it asks for. Both arguments are captured by value and so outlive this
  // call.
  return [=](const InfoWorld& w) { return w.FileName(region, file); };
}

// The lines of Szentendre, a town of region 2 with one name.
Lines SzentendreLines(const InfoWorld& w) {
  const LangTexts& t = Texts();
  // The order of the lines counts, as the tests compare whole lists. A settlement with one name
  // has no TxtInfoSettlement line in front of it.
  return {w.Engine.Region(2).Name,
          "   H : Szentendre",
          t.TxtInfoClass + t.SettlementClassNames[3],
          t.TxtInfoOther,
          t.TxtInfoCounty + "PE",
          t.TxtInfoAreaCode + "26",
          t.TxtInfoPostalCode + "2000"};
}

TEST(PlaceInfoTest, LinesOfSettlementsWithOneNameAndWithSeveral) {
  InfoWorld w;
  w.Start();
  const LangTexts& t = Texts();
  // The expected lines are put together from Texts(), so empty or foreign texts could go unnoticed
  // in them; this one literal pins down the language, the column spacing and the single-byte
  // letters.
  EXPECT_EQ(t.TxtInfoClass + t.SettlementClassNames[3], "Oszt\xE1ly   : V\xE1ros");
  // Used twice: as Cluj's own names and as the names of Someseni's centre.
  const Lines cluj = {"   R : Cluj", "   H : Kolozsv\xE1r", "   G : Klausenburg"};
  const struct {
    const char* Name;
    int Region;
    LocalPoint Point;
    Lines Expected;
  } cases[] = {
      {"one name: the native letter, no settlement label", 2, w.Szentendre, SzentendreLines(w)},
      {"alias point -> its settlement", 2, w.Alias, SzentendreLines(w)},
      {"three names under the settlement label",
       1,
       w.Cluj,
       {w.Engine.Region(1).Name, t.TxtInfoSettlement, cluj[0], cluj[1], cluj[2],
        t.TxtInfoClass + t.SettlementClassNames[4], t.TxtInfoOther, t.TxtInfoCounty + "CJ", t.TxtInfoAreaCode + "64",
        t.TxtInfoPostalCode + "400000"}},
      {"village: its centre's names without the label",
       1,
       w.Someseni,
       {w.Engine.Region(1).Name, t.TxtInfoSettlement, "   R : Someseni", "   H : Szamosfalva",
        t.TxtInfoClass + t.SettlementClassNames[0], t.TxtInfoOther, t.TxtInfoCounty + "CJ", t.TxtInfoAreaCode + "64",
        t.TxtInfoPostalCode + "400001", t.TxtInfoAdminCentre, cluj[0], cluj[1], cluj[2]}},
      {"village with a one-name centre",
       2,
       w.Pomaz,
       {w.Engine.Region(2).Name, "   H : Pom\xE1z", t.TxtInfoClass + t.SettlementClassNames[0], t.TxtInfoOther,
        t.TxtInfoCounty + "PE", t.TxtInfoAreaCode + "26", t.TxtInfoPostalCode + "2013", t.TxtInfoAdminCentre,
        "   H : Szentendre"}},
      {"village with centre 65535: no centre lines",
       2,
       w.Csobanka,
       {w.Engine.Region(2).Name, "   H : Csob\xE1nka", t.TxtInfoClass + t.SettlementClassNames[0], t.TxtInfoOther,
        t.TxtInfoCounty + "PE", t.TxtInfoAreaCode + "26", t.TxtInfoPostalCode + "2014"}},
      {"plain point: its region only", 2, w.Plain, {w.Engine.Region(2).Name}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const PlaceInfoLines info = w.Info(c.Region, c.Point);
    // The message after << is evaluated only when the check fails, which is just when Failure
    // holds a value to read.
    EXPECT_FALSE(info.Failure.has_value()) << info.Failure->what();
    EXPECT_EQ(info.Lines, c.Expected);
  }
}

TEST(PlaceInfoTest, AnUnreadableCountyOrCentreLeavesItsLineOut) {
  // Has to come before the table, whose Gone strings are built from the current texts; Start
  // applies the same language again later.
  ApplyLanguageTexts(1);
  const LangTexts& t = Texts();
  const struct {
    const char* Name;
    std::function<void(InfoWorld&)> Break;
    LocalPoint InfoWorld::*Point;
    std::string Gone;  // the one line of the unbroken data that is left out
  } cases[] = {
      {"county beyond the counties file",
       [](InfoWorld& w) { w.ChangeSettlement(2, w.Szentendre, [](SettlementRecord& s) { s.County = 2; }); },
       &InfoWorld::Szentendre, t.TxtInfoCounty + "PE"},
      {"counties file missing", [](InfoWorld& w) { std::filesystem::remove(w.FilePath(2, CountiesFile)); },
       &InfoWorld::Szentendre, t.TxtInfoCounty + "PE"},
      {"class outside 0..4",
       [](InfoWorld& w) { w.ChangeSettlement(2, w.Szentendre, [](SettlementRecord& s) { s.Class = 7; }); },
       &InfoWorld::Szentendre, t.TxtInfoClass + t.SettlementClassNames[3]},
      {"centre beyond the settlements file: its label stays, its name goes",
       [](InfoWorld& w) { w.ChangeSettlement(2, w.Pomaz, [](SettlementRecord& s) { s.AdminCentre = 29999; }); },
       &InfoWorld::Pomaz, "   H : Szentendre"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    InfoWorld w;
    w.Start();
    // Taken from the same world before the damage, so the expected list is the real one less a
    // single line, and any other line that changes is noticed.
    const PlaceInfoLines before = w.Info(2, w.*c.Point);
    ASSERT_FALSE(before.Failure.has_value());
    c.Break(w);
    const PlaceInfoLines info = w.Info(2, w.*c.Point);
    ASSERT_FALSE(info.Failure.has_value()) << info.Failure->what();
    Lines expected = before.Lines;
    // std::erase returns how many lines it removed. Exactly one makes sure that Gone was really
    // among the lines, so a mistyped text cannot let a case pass.
    ASSERT_EQ(std::erase(expected, c.Gone), 1u);
    EXPECT_EQ(info.Lines, expected);
  }
}

TEST(PlaceInfoTest, FileFaultsFailWithTheirKind) {
  const struct {
    const char* Name;
    std::function<void(InfoWorld&)> Break;
    int Region;
    LocalPoint InfoWorld::*Point;
    // A function rather than a string, because the name index file is known only from the engine's
    // region data once the world is set up.
    std::function<std::string(const InfoWorld&)> File;  // the file the failure names
    DataErrorKind Kind;
  } cases[] = {
      {"settlements file cut inside the record",
       [](InfoWorld& w) {
         // Pomaz is settlement 1, so this keeps the whole record of settlement 0 and 7 bytes of
         // the next one: the record begins inside the file but cannot be read in full.
         TruncateFile(w.FilePath(2, SettlementsFile),
                      w.Data.Region(2).SettlementOf(w.Pomaz) * SettlementRecord::Size + 7);
       },
       2, &InfoWorld::Pomaz, FileOf(2, SettlementsFile), DataErrorKind::Truncated},
      {"points file shorter than when it loaded",
       [](InfoWorld& w) { TruncateFile(w.FilePath(2, PointsFile), (w.Plain.Value() - 1u) * PointRecord::Size); }, 2,
       &InfoWorld::Plain, FileOf(2, PointsFile), DataErrorKind::Truncated},
      {"variants file cut after the first variant",
       [](InfoWorld& w) { TruncateFile(w.FilePath(1, VariantsFile), NameVariant::Size); }, 1, &InfoWorld::Cluj,
       FileOf(1, VariantsFile), DataErrorKind::Truncated},
      {"variants file missing, one-name settlement too",
       [](InfoWorld& w) { std::filesystem::remove(w.FilePath(2, VariantsFile)); }, 2, &InfoWorld::Szentendre,
       FileOf(2, VariantsFile), DataErrorKind::Missing},
      {"name index missing",
       [](InfoWorld& w) { std::filesystem::remove(w.Dir / w.Engine.Region(1).Language(3).IdxFileName); }, 1,
       &InfoWorld::Cluj, [](const InfoWorld& w) { return w.Engine.Region(1).Language(3).IdxFileName; },
       DataErrorKind::Missing},
      {"point of a settlement past the file",
       [](InfoWorld& w) {
         // The point keeps its position and now refers to settlement 29999, one below 30000, where
         // alias references begin. The failure therefore names the settlements file, which lacks
         // that record, and not the points file that was changed. An unknown centre costs only a
         // line, but without its own settlement a point has nothing to show.
         RewriteRecord(w.Dir.Path(), w.FileName(2, PointsFile), w.Plain.Value() - 1u, PointRecord{540, 540, 29999});
       },
       2, &InfoWorld::Plain, FileOf(2, SettlementsFile), DataErrorKind::Truncated},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    InfoWorld w;
    w.Start();
    // Comes after Start, so the load itself succeeds and the fault is met only when the lines are
    // built.
    c.Break(w);
    const PlaceInfoLines info = w.Info(c.Region, w.*c.Point);
    // Has to be an ASSERT, as the next lines read through Failure.
    ASSERT_TRUE(info.Failure.has_value());
    EXPECT_EQ(info.Failure->Kind, c.Kind);
    EXPECT_EQ(info.Failure->File, c.File(w));
    // A failure gives no partial result, even where the region's name could have been shown.
    EXPECT_TRUE(info.Lines.empty());
  }
}

TEST(PlaceInfoTest, APointNoLoadedRegionHoldsFails) {
  InfoWorld w;
  w.Start();
  // Seven points are loaded, 2 in region 1 and 5 in region 2, so the numbers tried are the unused
  // 0, then 8 just past the last point, and the largest 16-bit value.
  for (GlobalPoint p :
       {GlobalPoint{0}, GlobalPoint(static_cast<uint16_t>(w.Engine.PointCount.Value() + 1)), GlobalPoint{65535}}) {
    SCOPED_TRACE(p);
    const PlaceInfoLines info = BuildPlaceInfoLines(w.Engine, p);
    ASSERT_TRUE(info.Failure.has_value());
    // The number is refused as such, which is a different kind from the Missing and Truncated of
    // the file faults.
    EXPECT_EQ(info.Failure->Kind, DataErrorKind::OutOfRange);
    EXPECT_TRUE(info.Lines.empty());
  }
}

}  // namespace

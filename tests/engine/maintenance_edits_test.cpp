// The maintenance edits on copies of a small data set: every edit and every refusal compared
// byte for byte against the files before it, so an edit that touches one byte too many, or a
// refusal that writes anything, shows as a difference.
#include "engine/maintenance_edits.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/common.h"
#include "engine/datafiles/find_file.h"
#include "engine/lang_texts.h"
#include "engine/map_engine.h"
#include "tests/fixtures/file_bytes.h"
#include "tests/fixtures/file_size_limit.h"
#include "tests/fixtures/point_numbers.h"
#include "tests/fixtures/temp_dir.h"
#include "tools/dataset/data_set_builder.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::vector<uint8_t>>;

// Region 1: towns A (county 1, centre none) and B (centre A), a plain point P and an alias
// point L of B; roads A-B (class 2, 12.0 km), B-P stored the other way round as P-B (class 10)
// in the last record. Region 2: the town C. Regions 1 and 2 loaded.
struct EditWorld {
  // The order of these members matters: Scope is built from the path of Dir, and since destruction
  // runs backwards, Map and Scope are gone before Dir is.
  TempDir Dir;
  ProgramDirScope Scope{Dir.Path()};
  MapEngine Map;
  // Numbers within a region, as the builder returned them. Edits take global numbers, so tests
  // pass these through G first.
  LocalPoint A, B, P, L, C;

  EditWorld() {
    ApplyLanguageTexts(1);
    DataSetBuilder data;
    RegionBuilder& r1 = data.Region(1);
    r1.County("CJ", "Cluj");
    r1.County("AB", "Alba");
    SettlementDetails town;
    town.Class = 3;
    town.AreaCode = "64";
    town.PostalCode = "400001";
    A = r1.Settlement(2000, 2000, {{'R', "Alfa"}, {'H', "Alfalu"}}, town);
    // Set only after A has been stored, so A itself has no centre while B gets A. The other fields
    // of town carry over to B and C, which is why they too have class 3.
    town.AdminCentre = A;
    town.County = 1;
    B = r1.Settlement(3000, 2000, {{'R', "Beta"}}, town);
    P = r1.Point(2500, 2500);
    L = r1.Alias(B, 3100, 2100);
    r1.Road(A, B, 120, 2);
    r1.Road(P, B, 30, 10);
    C = data.Region(2).Settlement(5000, 2000, {{'H', "Cece"}}, town);
    data.Write(Dir.Path());
    Map.InitRegions();
    // Leaves just regions 1 and 2 to be loaded, so the last point of the table belongs to one of
    // them; the refusal test relies on that to name a point outside every loaded region.
    for (TOrszag& region : Map.Regions) region.Shown = false;
    Map.Region(1).Shown = Map.Region(2).Shown = true;
    // An EXPECT because the fatal ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(Map.LoadShownRegions());
  }
  // Valid only once the regions are loaded, since the global number depends on where the region's
  // points were placed in the table.
  GlobalPoint G(int region, LocalPoint p) const { return Map.Region(region).GlobalOf(p); }
  // Finds the file whatever the case of its name on disc. The result is dereferenced at once, so
  // the file has to exist when this is called.
  fs::path File(int region, RegionFile file) const {
    return *FindFileNoCase(Dir.Path(), Map.Region(region).FileNames[static_cast<size_t>(file)]);
  }

  // Reads the whole folder rather than the edited file alone, so a write to the wrong file shows
  // up too.
  Files Snapshot() const {
    Files files;
    for (const auto& entry : fs::directory_iterator(Dir.Path()))
      files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
  }
  // "file@offset" of every byte that differs, and "file+N" for N bytes added at the end.
  static std::vector<std::string> Diff(const Files& before, const Files& after) {
    // Changes come out in the order of file name, then offset, and expected lists must follow it.
    // A file that is new in after makes at() throw and fails the test; a file that is gone from
    // after is not listed, so a test that cares compares the number of files as well.
    std::vector<std::string> changes;
    for (const auto& [name, bytes] : after) {
      const std::vector<uint8_t>& old = before.at(name);
      for (size_t i = 0; i < std::min(old.size(), bytes.size()); ++i)
        if (old[i] != bytes[i]) changes.push_back(name + "@" + std::to_string(i));
      if (bytes.size() != old.size()) changes.push_back(name + "+" + std::to_string(bytes.size() - old.size()));
    }
    return changes;
  }
};

// Writes a change in the same form as Diff, for building expected lists.
std::string At(const std::string& file, size_t offset) { return file + "@" + std::to_string(offset); }

TEST(MaintenanceEdits, MovePointWritesOnlyXAndYAndTheNextSearchSeesIt) {
  EditWorld w;
  // A global that outlives this test, hence the reset at the end. MovePoint itself does not depend
  // on it: the deep-folder test moves a point without setting it.
  EditMode = true;
  const Files before = w.Snapshot();
  // 0x0A0B = 2571 and 0x0C0D = 3085: both bytes of each word change.
  ASSERT_TRUE(MovePoint(w.Map, w.G(1, w.P), 0x0A0B, 0x0C0D).Done());
  const std::string points = w.File(1, PointsFile).filename().string();
  // A point record has six bytes: X, Y and the settlement reference, two bytes each. Points count
  // from 1, so point 3 would start at (3 - 1) * 6 = 12, with X in 12 and 13 and Y in 14 and 15.
  const size_t at = (w.P.Value() - 1u) * 6;
  EXPECT_EQ(EditWorld::Diff(before, w.Snapshot()),
            (std::vector<std::string>{At(points, at), At(points, at + 1), At(points, at + 2), At(points, at + 3)}));
  // The table in memory has to follow the file, because the search works without loading the
  // regions again.
  EXPECT_EQ(w.Map.Points[w.G(1, w.P)].X, 0x0A0B);
  EXPECT_EQ(w.Map.NearestPoint(0x0A0B, 0x0C0D, false), w.G(1, w.P));
  EditMode = false;
}

TEST(MaintenanceEdits, RefusalsWriteNothing) {
  EditWorld w;
  const GlobalPoint a = w.G(1, w.A), b = w.G(1, w.B), p = w.G(1, w.P), l = w.G(1, w.L), c = w.G(2, w.C);
  // One past the last loaded point, the smallest number that belongs to no region.
  const GlobalPoint beyond(static_cast<uint16_t>(w.Map.PointCount.Value() + 1));
  // CentrePoint takes a global point number, so a point of region 2 can be given here although the
  // centre must lie in the settlement's own region.
  SettlementEdit toOtherRegion;
  toOtherRegion.CentreChanged = true;
  toOtherRegion.CentrePoint = c.Value();
  SettlementEdit toPointZero = toOtherRegion;
  toPointZero.CentrePoint = 0;
  SettlementEdit toPlainPoint = toOtherRegion;
  toPlainPoint.CentrePoint = p.Value();
  // Looked up once, before any case runs; it stays valid because none of the cases may change the
  // file.
  const auto settlementOfA = *FindSettlement(w.Map, a).Settlement;
  // The lookups are in the table beside the edits because their Result is an EditResult too. The
  // lambdas capture by reference and run only in the loop below.
  const struct {
    const char* Name;
    std::function<EditResult()> Edit;
    const char* Message;
  } cases[] = {
      {"move point 0", [&] { return MovePoint(w.Map, 0_g, 1, 1); }, TxtNoStartPoint},
      {"move a point of no loaded region", [&] { return MovePoint(w.Map, beyond, 1, 1); }, TxtNoStartPoint},
      {"alias from start 0", [&] { return MakeAliasPoint(w.Map, 0_g, p); }, TxtNoStartPoint},
      {"alias to end 0", [&] { return MakeAliasPoint(w.Map, a, 0_g); }, TxtNoEndPoint},
      {"alias from a plain start", [&] { return MakeAliasPoint(w.Map, p, p); }, TxtStartNotSettlement},
      {"alias from an alias start", [&] { return MakeAliasPoint(w.Map, l, p); }, TxtStartNotSettlement},
      {"alias over a settlement's own point", [&] { return MakeAliasPoint(w.Map, a, b); }, TxtEndIsSettlement},
      {"alias across regions", [&] { return MakeAliasPoint(w.Map, a, c); }, TxtNotOneRegion},
      {"road with end 0", [&] { return FindRoad(w.Map, a, 0_g).Result; }, TxtNoEndPoint},
      {"road across regions", [&] { return FindRoad(w.Map, a, c).Result; }, TxtNotOneRegion},
      {"no such road", [&] { return FindRoad(w.Map, a, p).Result; }, TxtNoRoad},
      {"settlement at point 0", [&] { return FindSettlement(w.Map, 0_g).Result; }, TxtNoStartPoint},
      {"settlement at a plain point", [&] { return FindSettlement(w.Map, p).Result; }, TxtStartNotSettlement},
      {"settlement at an alias point", [&] { return FindSettlement(w.Map, l).Result; }, TxtStartNotSettlement},
      {"centre of another region", [&] { return WriteSettlement(w.Map, a, settlementOfA, toOtherRegion); },
       TxtBadCentre},
      {"centre point 0", [&] { return WriteSettlement(w.Map, a, settlementOfA, toPointZero); }, TxtBadCentre},
      {"centre at a plain point", [&] { return WriteSettlement(w.Map, a, settlementOfA, toPlainPoint); }, TxtBadCentre},
      {"crossing from start 0", [&] { return AddCrossing(w.Map, 0_g, c, 2); }, TxtNoStartPoint},
      {"crossing to end 0", [&] { return AddCrossing(w.Map, a, 0_g, 2); }, TxtNoEndPoint},
      {"crossing within one region", [&] { return AddCrossing(w.Map, a, b, 2); }, TxtSameRegion},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    // A new snapshot per case, so a stray write is reported under the case that made it and not
    // under the ones after it.
    const Files before = w.Snapshot();
    EXPECT_EQ(test.Edit().Message, test.Message);
    EXPECT_EQ(EditWorld::Diff(before, w.Snapshot()), std::vector<std::string>{});
  }
  // A refused settlement edit must not reach the point table in memory either.
  EXPECT_EQ(w.Map.Points[a].Class, 3);
}

TEST(MaintenanceEdits, MakeAliasWritesOnlyTheEndPointsSettlementRef) {
  EditWorld w;
  // Covers both kinds of end point that are allowed: a plain point, and one that is already an
  // alias and moves from B to A.
  for (const LocalPoint end : {w.P, w.L}) {
    const Files before = w.Snapshot();
    ASSERT_TRUE(MakeAliasPoint(w.Map, w.G(1, w.A), w.G(1, end)).Done());
    const std::string points = w.File(1, PointsFile).filename().string();
    const std::vector<uint8_t> after = ReadBytes(w.File(1, PointsFile));
    // The settlement reference is the last word of the six-byte record, after X and Y.
    const size_t at = (end.Value() - 1u) * 6 + 4;
    // The word is stored low byte first. An alias is told from the settlement's own point by the
    // 30000 added to the record number; A's own point holds plain 0.
    EXPECT_EQ(after[at] | (after[at + 1] << 8), 30000);  // settlement record 0 is A's
    // Accepts a change in one byte or in both, because the old value may share a byte with the new
    // one: an alias of record 1, 30001 or 0x7531, turns into 0x7530 and changes its low byte
    // alone.
    for (const std::string& change : EditWorld::Diff(before, w.Snapshot()))
      EXPECT_TRUE(change == At(points, at) || change == At(points, at + 1)) << change;
  }
}

TEST(MaintenanceEdits, RoadIsFoundEitherWayRoundAndOnlyLengthAndClassChange) {
  EditWorld w;
  const std::string roads = w.File(1, RoadsFile).filename().string();
  // The road P-B is the last record and is asked for as B-P.
  const RoadLookup found = FindRoad(w.Map, w.G(1, w.B), w.G(1, w.P));
  ASSERT_TRUE(found.Road);
  // Records count from 0, so this is the second road.
  EXPECT_EQ(found.Road->Record, 1u);
  // The dialog's item number and the stored class differ here: class 10 is item 5.
  EXPECT_EQ(RoadItemOfClass(found.Road->Road.Class), 5);
  const Files before = w.Snapshot();
  ASSERT_TRUE(WriteRoad(*found.Road, 255, ClassOfRoadItem(4)).Done());
  // Bytes 14 and 15 are the length and class of record 1. The end points are not among the
  // changes, so the road keeps its stored direction although it was asked for the other way round.
  EXPECT_EQ(EditWorld::Diff(before, w.Snapshot()), (std::vector<std::string>{At(roads, 14), At(roads, 15)}));
  const RoadLookup again = FindRoad(w.Map, w.G(1, w.P), w.G(1, w.B));
  EXPECT_EQ(again.Road->Road.Length, 255);
  EXPECT_EQ(again.Road->Road.Class, 4);
  // Zero is a valid length, as the other end of the range that 255 tested above.
  ASSERT_TRUE(WriteRoad(*again.Road, 0, ClassOfRoadItem(5)).Done());
  EXPECT_EQ(FindRoad(w.Map, w.G(1, w.B), w.G(1, w.P)).Road->Road.Class, InSettlementRoadClass);
}

TEST(MaintenanceEdits, RoadItemsAndTypedLengths) {
  // Classes 0 to 4 must survive the trip to an item and back unchanged.
  for (int c = 0; c <= 4; ++c) EXPECT_EQ(ClassOfRoadItem(RoadItemOfClass(static_cast<uint8_t>(c))), c);
  EXPECT_EQ(RoadItemOfClass(10), 5);
  EXPECT_EQ(ClassOfRoadItem(5), 10);
  // Classes without an item give -1 instead of being mapped to a neighbouring one.
  for (uint8_t c : {5, 6, 9, 11}) EXPECT_EQ(RoadItemOfClass(c), -1);
  // A length is a whole number that fits in one byte. Spaces around it are accepted; a sign, a
  // decimal comma, letters or empty text give no value, and so does a number too long for any
  // integer type, which must not wrap round or throw.
  const struct {
    const char* Text;
    std::optional<uint8_t> Length;
  } lengths[] = {{"0", 0},
                 {"255", 255},
                 {" 42 ", 42},
                 {"256", std::nullopt},
                 {"300", std::nullopt},
                 {"-1", std::nullopt},
                 {"", std::nullopt},
                 {"12,5", std::nullopt},
                 {"abc", std::nullopt},
                 {"99999999999999999999", std::nullopt}};
  for (const auto& test : lengths) EXPECT_EQ(ParseRoadLength(test.Text), test.Length) << test.Text;
}

TEST(MaintenanceEdits, SettlementEditChangesOnlyItsFieldsAndKeepsUntouchedTexts) {
  EditWorld w;
  const fs::path file = w.File(1, SettlementsFile);
  const std::string name = file.filename().string();
  // Junk in the unused tail of B's area code (record 1, bytes 4..7, "64" in 5..6): an unchanged
  // code keeps it.
  std::vector<uint8_t> bytes = ReadBytes(file);
  // Settlement records have 20 bytes, so record 1 starts at 20 and this is byte 27, the last of
  // the area code field.
  bytes[20 + 7] = 0x5A;
  WriteBytes(file, bytes);
  const GlobalPoint b = w.G(1, w.B);
  const SettlementLookup found = FindSettlement(w.Map, b);
  ASSERT_TRUE(found.Settlement);
  EXPECT_EQ(found.Settlement->Record, 1u);
  // AdminCentre holds a settlement record number, not a point number: 0 is A.
  EXPECT_EQ(found.Settlement->Settlement.AdminCentre, 0);

  SettlementEdit same;  // no county chosen, the centre untouched, class 4
  same.Class = 4;
  same.AreaCode = "64";
  same.PostalCode = "400001";
  // Taken after the junk byte was written, so that byte does not count as a change.
  Files before = w.Snapshot();
  ASSERT_TRUE(WriteSettlement(w.Map, b, *found.Settlement, same).Done());
  // Offset 22 is byte 2 of record 1, the class. The area code was given with the same text, and
  // rewriting it would have shown up as a change at 27.
  EXPECT_EQ(EditWorld::Diff(before, w.Snapshot()), std::vector<std::string>{At(name, 22)});
  EXPECT_EQ(w.Map.Points[b].Class, 4);

  SettlementEdit removed = same;
  removed.County = 0;
  removed.PostalCode = "1234567";  // six kept
  removed.CentreChanged = true;
  // Minus one removes the centre, which is stored as 0xFFFF. Point 0 does not mean that; it is
  // refused as a bad centre.
  removed.CentrePoint = -1;
  before = w.Snapshot();
  // The settlement is looked up again because the edit above changed its class, and
  // WriteSettlement refuses a record that no longer matches the one it was shown.
  ASSERT_TRUE(WriteSettlement(w.Map, b, *FindSettlement(w.Map, b).Settlement, removed).Done());
  const SettlementRecord written = FindSettlement(w.Map, b).Settlement->Settlement;
  EXPECT_EQ(written.County, 0);
  EXPECT_EQ(written.PostalCode, "123456");
  EXPECT_EQ(written.AdminCentre, 0xFFFF);
  for (const std::string& change : EditWorld::Diff(before, w.Snapshot())) {
    // Skips the file name and the "@", then subtracts the start of record 1. The bytes allowed to
    // change are 3 for the county, 8 to 14 for the postal code with its length byte, and 18 on for
    // the centre.
    const size_t offset = std::stoul(change.substr(name.size() + 1)) - 20;
    EXPECT_TRUE(offset == 3 || (offset >= 8 && offset <= 14) || offset >= 18) << change;
  }
  // The area code stayed "64" through this edit too, so its unused byte is still the one written
  // at the start.
  EXPECT_EQ(ReadBytes(file)[20 + 7], 0x5A);

  SettlementEdit centreA = same;
  centreA.CentreChanged = true;
  centreA.CentrePoint = w.G(1, w.L).Value();  // an alias point of B names B
  ASSERT_TRUE(WriteSettlement(w.Map, b, *FindSettlement(w.Map, b).Settlement, centreA).Done());
  // The alias was resolved to its settlement, so what is stored is B's record number, 1.
  EXPECT_EQ(FindSettlement(w.Map, b).Settlement->Settlement.AdminCentre, 1);
}

TEST(MaintenanceEdits, AdminCentreAndCountiesAsTheDialogShowsThem) {
  EditWorld w;
  // The last argument is a settlement record number in region 1, so 0 asks for A.
  const std::optional<AdminCentreView> centre = ReadAdminCentre(w.Map, 1, 0);
  ASSERT_TRUE(centre);
  EXPECT_EQ(centre->Point, w.G(1, w.A));
  EXPECT_EQ(centre->Name, "Alfa");
  // Info joins the postal code and the county's code with a colon.
  EXPECT_EQ(centre->Info, "400001:CJ");
  // 0xFFFF stands for no centre, so there is nothing to show.
  EXPECT_FALSE(ReadAdminCentre(w.Map, 1, 0xFFFF));
  EXPECT_FALSE(ReadAdminCentre(w.Map, 1, 77));  // beyond the file
  // The lines keep the order of the file, CJ before AB, and are not sorted; a line's place can
  // therefore stand for the county's number.
  EXPECT_EQ(ReadCountyLines(w.Map, 1), (std::vector<std::string>{"CJ:Cluj", "AB:Alba"}));
}

TEST(MaintenanceEdits, FilesInADeepFolderAreFoundByTheirWholePath) {
  EditWorld w;
  const fs::path deep = w.Dir.Path() / std::string(60, 'd') / std::string(60, 'e');
  fs::create_directories(deep);
  // The deep folder lies inside the folder being copied, so the check for regular files keeps its
  // parent directory out of the copy.
  for (const auto& entry : fs::directory_iterator(w.Dir.Path()))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), deep / entry.path().filename());
  // From here on the edits work in the copy, although the map was loaded from the folder above it.
  ProgramDirScope scope(deep);
  // Makes sure the path really is long, since a short one would let the test pass without proving
  // anything.
  ASSERT_GT(ProgramDir.size(), 120u);
  EXPECT_TRUE(ReadAdminCentre(w.Map, 1, 0));
  EXPECT_EQ(ReadCountyLines(w.Map, 1).size(), 2u);
  ASSERT_TRUE(MovePoint(w.Map, w.G(1, w.P), 7, 8).Done());
  // The low byte of X, read from the copy. w.File supplies only the name here, as its own path
  // leads to the upper folder.
  EXPECT_EQ(ReadBytes(deep / w.File(1, PointsFile).filename())[(w.P.Value() - 1u) * 6], 7);
}

TEST(MaintenanceEdits, AppendedCrossingJoinsTheRegionsAtTheNextLoad) {
  EditWorld w;
  const GlobalPoint b = w.G(1, w.B), c = w.G(2, w.C);
  // Shows that the regions are not joined at first, so the adjacency after the reload can only
  // come from the new crossing.
  EXPECT_FALSE(w.Map.Matrix.AreAdjacent(b, c));
  const Files before = w.Snapshot();
  ASSERT_TRUE(AddCrossing(w.Map, b, c, 3).Done());
  const std::string crossings = FindFileNoCase(w.Dir.Path(), "atkelok.dat")->filename().string();
  // Seven bytes added to one file and no existing byte changed.
  EXPECT_EQ(EditWorld::Diff(before, w.Snapshot()), std::vector<std::string>{crossings + "+7"});
  const std::vector<uint8_t> bytes = ReadBytes(w.Dir / crossings);
  const std::vector<uint8_t> record(bytes.end() - 7, bytes.end());
  // The record holds the two region numbers, the two points as words with the low byte first, and
  // the class. The points are numbers within their regions, not the global ones passed to
  // AddCrossing.
  EXPECT_EQ(record, (std::vector<uint8_t>{1, 2, static_cast<uint8_t>(w.B.Value()), 0, static_cast<uint8_t>(w.C.Value()),
                                          0, 3}));

  // A fresh load of the data set joins the regions through it, and a route runs across it.
  MapEngine reloaded;
  reloaded.InitRegions();
  // The same two regions are loaded as in w, so the global numbers b and c still mean the same
  // points here.
  for (TOrszag& region : reloaded.Regions) region.Shown = false;
  reloaded.Region(1).Shown = reloaded.Region(2).Shown = true;
  reloaded.Settings.SetDefaults();
  ASSERT_TRUE(reloaded.LoadShownRegions());
  EXPECT_TRUE(reloaded.Matrix.AreAdjacent(b, c));
  // Starting at A makes the route use an ordinary road to B before it takes the crossing to C.
  reloaded.Matrix.StartPoint = w.G(1, w.A);
  reloaded.Matrix.EndPoint = c;
  reloaded.Matrix.WaypointCount = 0;
  reloaded.ComputeRoute();
  ASSERT_TRUE(reloaded.Matrix.RouteValid);
  // The last entry of the route is the end point's number with a minus sign in front, so the route
  // did reach C.
  EXPECT_EQ(reloaded.Route.Kod.back(), "-" + std::to_string(c.Value()));
}

TEST(MaintenanceEdits, AFailedFileLeavesThePointTableAsItWas) {
  EditWorld w;
  const GlobalPoint p = w.G(1, w.P);
  const MapPoint before = w.Map.Points[p];
  // Leaves three of the six bytes: X and the first half of Y.
  TruncateFile(w.File(1, PointsFile), (w.P.Value() - 1u) * 6 + 3);  // P's record cut in half
  const EditResult result = MovePoint(w.Map, p, 1, 1);
  // rfind with position 0 tests whether the message begins with the text; the cause that follows
  // is left open.
  EXPECT_EQ(result.Message.rfind(TxtFileError, 0), 0u) << result.Message;
  // The table in memory may change only after the file has been written, otherwise map and disc
  // would disagree after a failure.
  EXPECT_EQ(w.Map.Points[p].X, before.X);
  EXPECT_EQ(w.Map.Points[p].Y, before.Y);
  fs::remove(w.File(1, SettlementsFile));
  const SettlementEdit edit{};
  // Built by hand, because with the settlements file removed there is nothing to look it up in.
  FoundSettlement found{"e_telep.dat", 1, 0, {}};
  EXPECT_FALSE(WriteSettlement(w.Map, w.G(1, w.A), found, edit).Done());
  EXPECT_EQ(w.Map.Points[w.G(1, w.A)].Class, 3);
}

// A roads or settlements file replaced while the dialog was open (records in another order, or
// fewer of them): the edit meant for the record shown goes into no other record.
TEST(MaintenanceEdits, AnEditGoesOnlyIntoTheRecordTheDialogShowed) {
  EditWorld w;
  // Exchanges records 0 and 1 in place, so the file keeps its size and stays readable while each
  // record number now leads to the other record. The file must hold at least two records.
  const auto swapFirstTwo = [](const fs::path& file, size_t size) {
    std::vector<uint8_t> bytes = ReadBytes(file);
    std::swap_ranges(bytes.begin(), bytes.begin() + static_cast<long>(size), bytes.begin() + static_cast<long>(size));
    WriteBytes(file, bytes);
  };
  // Looked up before the swap: the result names record 0, where the road P-B will stand
  // afterwards.
  const RoadLookup road = FindRoad(w.Map, w.G(1, w.A), w.G(1, w.B));
  ASSERT_TRUE(road.Road);
  swapFirstTwo(w.File(1, RoadsFile), RoadRecord::Size);
  const SettlementLookup settlement = FindSettlement(w.Map, w.G(1, w.B));
  ASSERT_TRUE(settlement.Settlement);
  swapFirstTwo(w.File(1, SettlementsFile), SettlementRecord::Size);
  SettlementEdit edit;
  edit.Class = 1;
  Files before = w.Snapshot();
  // The write has to compare the record on disc with the one that was shown; the record number
  // alone would put the length of A-B into P-B.
  EXPECT_EQ(WriteRoad(*road.Road, 99, 0).Message, TxtRecordChanged);
  EXPECT_EQ(WriteSettlement(w.Map, w.G(1, w.B), *settlement.Settlement, edit).Message, TxtRecordChanged);
  EXPECT_EQ(EditWorld::Diff(before, w.Snapshot()), std::vector<std::string>{});
  EXPECT_EQ(w.Map.Points[w.G(1, w.B)].Class, 3);

  // Cuts the file down to record 0. Record 1 is then past the end, which is reported as a file
  // error and not as a changed record.
  TruncateFile(w.File(1, SettlementsFile), SettlementRecord::Size);
  before = w.Snapshot();
  EXPECT_EQ(WriteSettlement(w.Map, w.G(1, w.B), *settlement.Settlement, edit).Message,
            std::string(TxtFileError) + w.File(1, SettlementsFile).filename().string() + ": " + TxtBeyondTheEnd);
  EXPECT_EQ(EditWorld::Diff(before, w.Snapshot()), std::vector<std::string>{});
}

// Each failure names its cause and the file as it is named on disc (here in capitals).
TEST(MaintenanceEdits, FileFailuresNameTheCauseAndTheFileAsOnDisc) {
  EditWorld w;
  // The errors below still carry the lower-case name, so the message has to look up the real one.
  fs::rename(w.File(1, SettlementsFile), w.Dir / "E_TELEP.DAT");
  fs::copy_file(w.Dir / "E_TELEP.DAT", w.Dir / "readonly.dat");
  // Both EACCES cases carry the same error number; only the permission bits of the file tell a
  // read-only file from a missing permission.
  fs::permissions(w.Dir / "readonly.dat", fs::perms::owner_read | fs::perms::group_read);
  // The errors are put together by hand, so a full disc or a used-up quota need not be produced.
  const struct {
    const char* Name;
    DataError Error;
    std::string Text;
  } cases[] = {
      {"disc full", {"e_telep.dat", 1, DataErrorKind::WriteFailed, ENOSPC}, TxtDiscFull},
      {"quota used up", {"e_telep.dat", 1, DataErrorKind::WriteFailed, EDQUOT}, TxtDiscFull},
      {"size limit", {"e_telep.dat", 1, DataErrorKind::WriteFailed, EFBIG}, TxtSizeLimit},
      {"read-only disc", {"e_telep.dat", 1, DataErrorKind::WriteFailed, EROFS}, TxtReadOnlyDisc},
      {"writable file, no permission", {"e_telep.dat", 1, DataErrorKind::WriteFailed, EACCES}, TxtNoPermission},
      {"read-only file", {"READONLY.DAT", 1, DataErrorKind::WriteFailed, EACCES}, TxtReadOnlyFile},
      {"record beyond the end", {"e_telep.dat", 9, DataErrorKind::Truncated}, TxtBeyondTheEnd},
      {"missing", {"h9_telep.dat", -1, DataErrorKind::Missing, ENOENT}, TxtNoSuchFile},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    // A file that is not on disc has no other spelling to show, so its name stays as the error
    // gave it.
    const std::string disc = test.Error.File == "e_telep.dat"    ? "E_TELEP.DAT"
                             : test.Error.File == "READONLY.DAT" ? "readonly.dat"
                                                                 : test.Error.File;
    EXPECT_EQ(FileFailureText(test.Error), std::string(TxtFileError) + disc + ": " + test.Text);
  }
  // EIO has no text of its own and gets the general one with a detail in brackets. Only the
  // beginning is compared, as the detail is not fixed here.
  const std::string other = FileFailureText(DataError("e_telep.dat", 1, DataErrorKind::WriteFailed, EIO));
  EXPECT_EQ(other.rfind(std::string(TxtFileError) + "E_TELEP.DAT: " + TxtWriteError + " (", 0), 0u) << other;
}

// The crossing file moved away, or a link to nothing: a message, and no new file that would hide
// the real one when it comes back. A disk that fills up part-way leaves the file as it was.
TEST(MaintenanceEdits, ACrossingIsAppendedToTheExistingFileOnly) {
  EditWorld w;
  const GlobalPoint b = w.G(1, w.B), c = w.G(2, w.C);
  const fs::path crossings = *FindFileNoCase(w.Dir.Path(), "atkelok.dat");
  fs::rename(crossings, w.Dir / "away.dat");
  // With no file to take the spelling from, the message shows the program's own, with a capital A.
  const std::string missing = std::string(TxtFileError) + "Atkelok.dat: " + TxtNoSuchFile;
  // Taken with the file already moved away, so a new crossing file would count as a difference.
  Files before = w.Snapshot();
  EXPECT_EQ(AddCrossing(w.Map, b, c, 3).Message, missing);
  // The folder now has an entry of the right name that leads nowhere; it must be reported just
  // like no entry at all.
  fs::create_symlink("gone/atkelok.dat", w.Dir / "atkelok.dat");
  EXPECT_EQ(AddCrossing(w.Map, b, c, 3).Message, missing);
  // The link goes before the next snapshot, which would otherwise try to read through it.
  fs::remove(w.Dir / "atkelok.dat");
  EXPECT_EQ(EditWorld::Diff(before, w.Snapshot()), std::vector<std::string>{});
  // Diff does not list files that are gone, so their number is compared separately.
  EXPECT_EQ(w.Snapshot().size(), before.size());

  fs::rename(w.Dir / "away.dat", w.Dir / "ATKELOK.DAT");
  before = w.Snapshot();
  const size_t size = before.at("ATKELOK.DAT").size();
  // The limit leaves room for one of the record's seven bytes, so the write fails part-way and not
  // at its start.
  const auto message = RunWithFileSizeLimit(size + 1, [&] {
    return AddCrossing(w.Map, b, c, 3).Message == std::string(TxtFileError) + "ATKELOK.DAT: " + TxtSizeLimit;
  });
  EXPECT_EQ(message, true);
  // The byte that did fit must have been taken off again, or the file would end in a piece of a
  // record.
  EXPECT_EQ(EditWorld::Diff(before, w.Snapshot()), std::vector<std::string>{});
}

}  // namespace

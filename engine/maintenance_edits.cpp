/*
 * Corrects single records of the region files and serves the lookups that the maintenance dialogs
 * need. A global point leads to its loaded region, from there to a file name and a record number,
 * and the record's raw bytes are then patched at fixed offsets and rewritten. Roads and
 * settlements take two steps: a Find call hands out the record with a copy of its bytes, and the
 * matching Write call reads the record again and goes on only if the bytes are still the same.
 * Exceptions from the file layer are caught in each edit and come back as message texts.
 */
#include "engine/maintenance_edits.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/ce_text.h"
#include "engine/common.h"
#include "engine/datafiles/byte_io.h"
#include "engine/datafiles/county_record.h"
#include "engine/datafiles/crossing_record.h"
#include "engine/datafiles/find_file.h"
#include "engine/datafiles/name_choice.h"
#include "engine/datafiles/name_record.h"
#include "engine/datafiles/name_variant.h"
#include "engine/datafiles/point_record.h"
#include "engine/datafiles/record_file.h"
#include "engine/map_engine.h"

namespace {

namespace fs = std::filesystem;

EditResult Refused(const char* message) { return {message}; }

// The record's bytes as stored; the reading file is closed again before any write.
template <class R>
std::array<uint8_t, R::Size> ReadRecordBytes(const std::string& name, size_t n) {
  std::array<uint8_t, R::Size> bytes{};
  RawRecordFile file(ProgramDir, name, R::Size, std::nullopt);
  file.Read(n, 1, bytes);
  return bytes;
}

// A DataError knows its file and kind and gets the full message; any other exception contributes
// only its own what() text.
EditResult FileFailure(const std::exception& error) {
  if (const auto* dataError = dynamic_cast<const DataError*>(&error)) return {FileFailureText(*dataError)};
  return {std::string(TxtFileError) + error.what()};
}

// Why a file could not be opened or written, from the system's error.
std::string WriteFailureCause(const DataError& error, const std::optional<fs::path>& file) {
  switch (error.SystemError) {
    case ENOENT: return TxtNoSuchFile;
    case EROFS: return TxtReadOnlyDisc;
    case ENOSPC:
    case EDQUOT: return TxtDiscFull;
    case EFBIG: return TxtSizeLimit;
    case EACCES:
    case EPERM: {
      // A file without any write permission is one made read-only; otherwise the folder or the
      // file's owner stands in the way.
      std::error_code ec;
      // The error_code overload keeps a failing status call from throwing while another failure is
      // being reported. Mode 0444 has no write bit and gives the read-only text; mode 0644 on
      // somebody else's file has one and gives the no-permission text, as does a file that was not
      // found.
      const fs::perms perms = file ? fs::status(*file, ec).permissions() : fs::perms::unknown;
      const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
      return !ec && perms != fs::perms::unknown && (perms & write) == fs::perms::none ? TxtReadOnlyFile
                                                                                      : TxtNoPermission;
    }
    case 0: return TxtWriteError;
    default: return std::string(TxtWriteError) + " (" + std::generic_category().message(error.SystemError) + ")";
  }
}

const std::string& FileOf(const MapEngine& map, int region, RegionFile file) {
  return map.Region(region).FileNames[static_cast<size_t>(file)];
}

size_t PointRecordOf(const MapEngine& map, int region, GlobalPoint p) { return map.Region(region).RecordOf(p); }

// A text field rewritten only when its text changes, so an unchanged field keeps its stored tail.
template <size_t N>
void PutChangedText(std::array<uint8_t, N>& bytes, size_t offset, size_t k, const std::string& cp1250Text) {
  // Cutting and converting come before the comparison, so both sides have the stored form. With k
  // = 3 the input "12345" becomes "123", and a field already holding "123" is left alone.
  const std::string stored = WinToDosText(cp1250Text.substr(0, k));
  if (GetShortString(bytes, offset, k) != stored) PutShortString(bytes, offset, k, stored);
}

// The AdminCentre word an edit stores: none when the centre stays; Refused when the chosen point
// is no settlement point of the region (a point of another region, or none, 0, would name a
// settlement record of the wrong file). Throws DataError.
struct CentreChoice {
  std::optional<uint16_t> Word;
  bool Refused = false;
};
CentreChoice ChosenCentre(const MapEngine& map, int region, const SettlementEdit& edit) {
  if (!edit.CentreChanged) return {};
  if (edit.CentrePoint == -1) return {NoneWord};
  // The sign is tested before the cast, so a negative number never becomes a point number. A point
  // in no loaded region gives an empty optional, which differs from every region and is refused
  // too.
  if (edit.CentrePoint <= 0 || LoadedRegionOf(map, static_cast<GlobalPoint>(edit.CentrePoint)) != region)
    return {std::nullopt, true};
  RecordFile<PointRecord> points(ProgramDir, FileOf(map, region, PointsFile), std::nullopt);
  // The word to store is a settlement record number, not a point number; ReadAdminCentre later
  // reads the settlements file with it.
  const std::optional<uint16_t> settlement =
      points.Read(PointRecordOf(map, region, static_cast<GlobalPoint>(edit.CentrePoint))).Settlement();
  if (!settlement) return {std::nullopt, true};
  return {settlement};
}

}  // namespace

std::string FileFailureText(const DataError& error) {
  // The path found here also serves WriteFailureCause, which looks at the file's permissions. When
  // no file matches, the name from the error is shown as it stands.
  const std::optional<fs::path> file = FindFileNoCase(ProgramDir, error.File);
  const std::string name = file ? file->filename().string() : error.File;
  std::string cause;
  switch (error.Kind) {
    case DataErrorKind::Missing: cause = TxtNoSuchFile; break;
    case DataErrorKind::Truncated:
    case DataErrorKind::OutOfRange: cause = TxtBeyondTheEnd; break;
    case DataErrorKind::WriteFailed: cause = WriteFailureCause(error, file); break;
  }
  return std::string(TxtFileError) + name + ": " + cause;
}

std::optional<int> LoadedRegionOf(const MapEngine& map, GlobalPoint p) {
  if (p == GlobalPoint{0}) return std::nullopt;
  // Only loaded regions are asked, in rising order, and the first one that holds the point wins.
  for (int r = 1; r <= RegionCount; ++r) {
    const TOrszag& region = map.Region(r);
    if (region.Loaded && region.Holds(p)) return r;
  }
  return std::nullopt;
}

// Only the point's own record and table entry change; the lengths and shape points of the roads
// that meet there stay as they were.
EditResult MovePoint(MapEngine& map, GlobalPoint start, MapUnit x, MapUnit y) {
  const std::optional<int> region = LoadedRegionOf(map, start);
  if (!region) return Refused(TxtNoStartPoint);
  try {
    const std::string& name = FileOf(map, *region, PointsFile);
    const size_t record = PointRecordOf(map, *region, start);
    auto bytes = ReadRecordBytes<PointRecord>(name, record);
    PutWord(bytes, 0, x);
    PutWord(bytes, 2, y);
    RewriteRawRecord(ProgramDir, name, record, bytes);
  } catch (const std::exception& error) {
    return FileFailure(error);
  }
  map.Points[start].X = x;
  map.Points[start].Y = y;
  return {};
}

EditResult MakeAliasPoint(MapEngine& map, GlobalPoint start, GlobalPoint end) {
  const std::optional<int> region = LoadedRegionOf(map, start);
  if (!region) return Refused(TxtNoStartPoint);
  const std::optional<int> endRegion = LoadedRegionOf(map, end);
  if (!endRegion) return Refused(TxtNoEndPoint);
  // A SettlementRef counts records in the region's own settlements file, so it would name a
  // different settlement from another region's point.
  if (*endRegion != *region) return Refused(TxtNotOneRegion);
  try {
    const std::string& name = FileOf(map, *region, PointsFile);
    const auto startBytes = ReadRecordBytes<PointRecord>(name, PointRecordOf(map, *region, start));
    const PointRecord startPoint = PointRecord::Decode(startBytes);
    // Only a settlement's own point names a settlement record that an alias can point to.
    if (startPoint.KindOfPoint() != PointKind::Own) return Refused(TxtStartNotSettlement);
    const size_t endRecord = PointRecordOf(map, *region, end);
    auto endBytes = ReadRecordBytes<PointRecord>(name, endRecord);
    // Overwriting the reference of a settlement's own point would cut that settlement off from its
    // point.
    if (PointRecord::Decode(endBytes).KindOfPoint() == PointKind::Own) return Refused(TxtEndIsSettlement);
    // A start point with SettlementRef 12 puts 30012 into the end point's word at offset 4. The
    // point table in memory is not touched here.
    PutWord(endBytes, 4, static_cast<uint16_t>(startPoint.SettlementRef + AliasBase));
    RewriteRawRecord(ProgramDir, name, endRecord, endBytes);
  } catch (const std::exception& error) {
    return FileFailure(error);
  }
  return {};
}

RoadLookup FindRoad(const MapEngine& map, GlobalPoint start, GlobalPoint end) {
  const std::optional<int> region = LoadedRegionOf(map, start);
  if (!region) return {std::nullopt, Refused(TxtNoStartPoint)};
  const std::optional<int> endRegion = LoadedRegionOf(map, end);
  if (!endRegion) return {std::nullopt, Refused(TxtNoEndPoint)};
  if (*endRegion != *region) return {std::nullopt, Refused(TxtNotOneRegion)};
  // Road records hold the region's local point numbers, so both ends are converted before the
  // search.
  const LocalPoint s = map.Region(*region).LocalOf(start), e = map.Region(*region).LocalOf(end);
  try {
    RecordFile<RoadRecord> roads(ProgramDir, FileOf(map, *region, RoadsFile), std::nullopt);
    const std::vector<RoadRecord> all = roads.ReadAll();
    for (size_t i = 0; i < all.size(); ++i) {
      const RoadRecord& road = all[i];
      // A road stored from 7 to 3 is found for 3 and 7 in either order. The first match in file
      // order wins, so a second road between the same points is not reached. The raw bytes go
      // along with the decoded record because WriteRoad compares bytes.
      if ((road.From == s && road.To == e) || (road.From == e && road.To == s))
        return {FoundRoad{roads.Name(), *region, i, road, ReadRecordBytes<RoadRecord>(roads.Name(), i)}, {}};
    }
  } catch (const std::exception& error) {
    return {std::nullopt, FileFailure(error)};
  }
  return {std::nullopt, Refused(TxtNoRoad)};
}

// Works on the file alone: no map is passed in, so a road graph already loaded keeps the old
// length and class.
EditResult WriteRoad(const FoundRoad& road, uint8_t length, uint8_t roadClass) {
  try {
    auto bytes = ReadRecordBytes<RoadRecord>(road.FileName, road.Record);
    // The file may have been replaced while the dialog was open: the edit is for the road shown.
    if (bytes != road.Bytes) return Refused(TxtRecordChanged);
    bytes[4] = length;
    bytes[5] = roadClass;
    RewriteRawRecord(ProgramDir, road.FileName, road.Record, bytes);
  } catch (const std::exception& error) {
    return FileFailure(error);
  }
  return {};
}

// Classes above 10 give -1 as well, so a caller must be ready for a road that matches no item.
int RoadItemOfClass(uint8_t roadClass) {
  if (roadClass <= 4) return roadClass;
  return roadClass == InSettlementRoadClass ? 5 : -1;
}

// Expects an item 0..5. The -1 of "no item" would be cast to class 255, so callers rule it out
// first.
uint8_t ClassOfRoadItem(int item) { return item == 5 ? InSettlementRoadClass : static_cast<uint8_t>(item); }

std::optional<uint8_t> ParseRoadLength(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up by the number: " 45 " gives 45, while "4 5", "-1", "+5", "256"
  // and an empty text give nothing. A number too large for unsigned is caught through the error
  // code.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 255) return std::nullopt;
  return static_cast<uint8_t>(value);
}

SettlementLookup FindSettlement(const MapEngine& map, GlobalPoint start) {
  const std::optional<int> region = LoadedRegionOf(map, start);
  if (!region) return {std::nullopt, Refused(TxtNoStartPoint)};
  try {
    RecordFile<PointRecord> points(ProgramDir, FileOf(map, *region, PointsFile), std::nullopt);
    const PointRecord point = points.Read(PointRecordOf(map, *region, start));
    // Only an own point's SettlementRef is directly a record number of the settlements file; an
    // alias carries AliasBase on top of it.
    if (point.KindOfPoint() != PointKind::Own) return {std::nullopt, Refused(TxtStartNotSettlement)};
    RecordFile<SettlementRecord> settlements(ProgramDir, FileOf(map, *region, SettlementsFile), std::nullopt);
    const SettlementRecord settlement = settlements.Read(point.SettlementRef);
    return {FoundSettlement{settlements.Name(), *region, point.SettlementRef, settlement,
                            ReadRecordBytes<SettlementRecord>(settlements.Name(), point.SettlementRef)},
            {}};
  } catch (const std::exception& error) {
    return {std::nullopt, FileFailure(error)};
  }
}

EditResult CheckSettlementEdit(const MapEngine& map, const FoundSettlement& found, const SettlementEdit& edit) {
  try {
    // Runs the same choice as WriteSettlement and drops the resulting word, so the two cannot
    // disagree about the rule. It only reads.
    if (ChosenCentre(map, found.Region, edit).Refused) return Refused(TxtBadCentre);
  } catch (const std::exception& error) {
    return FileFailure(error);
  }
  return {};
}

// The start point must be the one that found was looked up with; this is not checked, and the
// point table entry of start receives the class.
EditResult WriteSettlement(MapEngine& map, GlobalPoint start, const FoundSettlement& found,
                           const SettlementEdit& edit) {
  try {
    // The centre is settled again here, because the word is needed and the points file is read
    // afresh. A refusal comes before any byte is changed.
    const CentreChoice centre = ChosenCentre(map, found.Region, edit);
    if (centre.Refused) return Refused(TxtBadCentre);
    auto bytes = ReadRecordBytes<SettlementRecord>(found.FileName, found.Record);
    // The file may have been replaced while the dialog was open: the edit is for the one shown.
    if (bytes != found.Bytes) return Refused(TxtRecordChanged);
    bytes[2] = edit.Class;
    // Without a chosen county byte 3 keeps its stored value; in the same way the word at offset 18
    // stays when the centre was not changed.
    if (edit.County) bytes[3] = *edit.County;
    PutChangedText(bytes, 4, 3, edit.AreaCode);
    PutChangedText(bytes, 8, 6, edit.PostalCode);
    if (centre.Word) PutWord(bytes, 18, *centre.Word);
    RewriteRawRecord(ProgramDir, found.FileName, found.Record, bytes);
  } catch (const std::exception& error) {
    return FileFailure(error);
  }
  // A start number beyond the table is passed over quietly, and the edit still counts as done
  // because the file has been written.
  if (start.Value() < map.Points.size()) map.Points[start].Class = edit.Class;
  return {};
}

std::optional<AdminCentreView> ReadAdminCentre(const MapEngine& map, int region, uint16_t adminCentre) {
  // Values from AliasBase upwards, the 65535 of "no centre" among them, are not settlement record
  // numbers and are turned away before any file is opened.
  if (adminCentre >= AliasBase) return std::nullopt;
  const TOrszag& r = map.Region(region);
  try {
    RecordFile<SettlementRecord> settlements(ProgramDir, r.FileNames[SettlementsFile], std::nullopt);
    const SettlementRecord centre = settlements.Read(adminCentre);
    AdminCentreView view;
    // PointIndex counts from 0 and local points from 1, so PointIndex 0 is local point 1.
    view.Point = r.GlobalOf(LocalPoint(static_cast<uint16_t>(centre.PointIndex + 1)));
    RecordFile<NameVariant> variants(ProgramDir, r.FileNames[VariantsFile], std::nullopt);
    const NameChoice choice =
        ChooseSettlementName(centre, r.NativeLetter, r.NativeLetter, static_cast<int>(r.Languages.size()),
                             LetterMatch::Exact, [&](uint16_t n) { return variants.Read(n); });
    // The chosen number is looked up in the name file of the region's first language, so the
    // centre's name does not follow the user-interface language.
    RecordFile<NameRecord> names(ProgramDir, r.Language(1).IdxFileName, std::nullopt);
    view.Name = DecodeNameRecord(names.Read(choice.NameRecordNumber));
    RecordFile<CountyRecord> counties(ProgramDir, r.FileNames[CountiesFile], std::nullopt);
    // Both parts are converted from the stored code page; postal code 1234 and county code AB give
    // "1234:AB".
    view.Info = DosToWinText(centre.PostalCode) + ":" + DosToWinText(counties.Read(centre.County).Code);
    return view;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::vector<std::string> ReadCountyLines(const MapEngine& map, int region) {
  std::vector<std::string> lines;
  try {
    RecordFile<CountyRecord> counties(ProgramDir, map.Region(region).FileNames[CountiesFile], std::nullopt);
    // The lines keep file order, so line i belongs to county record i, the numbering that a
    // settlement's County byte uses. ReadAll finishes before the first line is added, so a read
    // failure leaves the list empty.
    for (const CountyRecord& county : counties.ReadAll()) lines.push_back(county.Code + ":" + county.Name);
  } catch (const std::exception&) {
  }
  return lines;
}

EditResult AddCrossing(const MapEngine& map, GlobalPoint start, GlobalPoint end, uint8_t roadClass) {
  const std::optional<int> a = LoadedRegionOf(map, start);
  if (!a) return Refused(TxtNoStartPoint);
  const std::optional<int> b = LoadedRegionOf(map, end);
  if (!b) return Refused(TxtNoEndPoint);
  // A crossing joins two regions; a road inside one region belongs in that region's own roads
  // file.
  if (*a == *b) return Refused(TxtSameRegion);
  CrossingRecord crossing;
  crossing.RegionA = static_cast<uint8_t>(*a);
  crossing.RegionB = static_cast<uint8_t>(*b);
  // Each end is stored as a local number of its own region, so it has meaning only together with
  // RegionA or RegionB.
  crossing.PointA = map.Region(*a).LocalOf(start);
  crossing.PointB = map.Region(*b).LocalOf(end);
  crossing.Class = roadClass;
  try {
    // Existing crossings are not searched, so adding the same pair twice appends two records.
    AppendRecord(ProgramDir, CrossingsFile, crossing);
  } catch (const std::exception& error) {
    return FileFailure(error);
  }
  return {};
}

#pragma once
// The maintenance mode's corrections of the region data files, written in place. Each edit reads
// the whole record, changes only its own fields in the record's bytes (every other byte, also
// the unused tail of a text field, stays as stored) and writes the record back at the same
// place; the crossing edit appends one record. The file is opened and closed inside the call,
// and what the edit changes in the point table changes only after the write succeeded.
//
// The edits work on the route's start and end point (global numbers). A point that is unset (0)
// or lies in no loaded region, and every other input the edit cannot carry out soundly, is a
// refusal: nothing is written and the result holds the message to show. The messages are the
// maintenance dialogs' fixed Hungarian texts (code page 1250).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/datafiles/data_error.h"
#include "engine/datafiles/point_types.h"
#include "engine/datafiles/road_record.h"
#include "engine/datafiles/settlement_record.h"

class MapEngine;

// Empty Message: done (or nothing to do). Otherwise nothing was written.
struct EditResult {
  std::string Message;
  bool Done() const { return Message.empty(); }
};

inline constexpr const char* TxtNoRoad = "Nincs Ut!!";
inline constexpr const char* TxtNoStartPoint = "Nincs kezdopont!";
inline constexpr const char* TxtNoEndPoint = "Nincs vegpont!";
inline constexpr const char* TxtNotOneRegion = "A ket pont nem egy orszagban van!";
inline constexpr const char* TxtSameRegion = "A ket pont egy orszagban van!";
inline constexpr const char* TxtStartNotSettlement = "A kezdopont nem telepules!";
inline constexpr const char* TxtEndIsSettlement = "A vegpont telepules!";
inline constexpr const char* TxtNoMousePosition = "Nincs egerpozicio!";
inline constexpr const char* TxtBadLength = "Hibas hossz! (0..255 tized km)";
inline constexpr const char* TxtBadCentre = "A kozpont nem ennek az orszagnak a telepulese!";
inline constexpr const char* TxtRecordChanged = "A rekord kozben megvaltozott a fajlban, nem irtam at!";
// A file failure: TxtFileError, the file as it is named on disc, ": " and the cause.
inline constexpr const char* TxtFileError = "Fajlhiba: ";
inline constexpr const char* TxtNoSuchFile = "nincs ilyen fajl";
inline constexpr const char* TxtBeyondTheEnd = "a rekord a fajl vegen tul van";
inline constexpr const char* TxtReadOnlyDisc = "csak olvashato lemez";
inline constexpr const char* TxtReadOnlyFile = "csak olvashato fajl";
inline constexpr const char* TxtNoPermission = "nincs irasi jog";
inline constexpr const char* TxtDiscFull = "megtelt a lemez";
inline constexpr const char* TxtSizeLimit = "elerte a fajlmeret-korlatot";
inline constexpr const char* TxtWriteError = "irasi hiba";  // followed by the system's text

// The message of a data file failure. The file is named as on disc in ProgramDir when it is
// there in another letter case.
std::string FileFailureText(const DataError& error);

// The loaded region 1..6 holding global point p; none for 0 or a point of no loaded region.
std::optional<int> LoadedRegionOf(const MapEngine& map, GlobalPoint p);

// Move point: the start point's X and Y := (x, y) map units, in the file and the point table.
EditResult MovePoint(MapEngine& map, GlobalPoint start, MapUnit x, MapUnit y);

// Make alias point: the end point's SettlementRef := the start's + 30000. The start must be a
// settlement's own point, the end a point of the same region that is not a settlement's own
// point (a plain point, or an alias being pointed elsewhere).
EditResult MakeAliasPoint(MapEngine& map, GlobalPoint start, GlobalPoint end);

// The road joining start and end, stored either way round: the first such record of the
// region's roads file.
inline constexpr uint8_t InSettlementRoadClass = 10;

struct FoundRoad {
  std::string FileName;  // the region's roads file
  int Region = 0;
  size_t Record = 0;
  RoadRecord Road;
  std::array<uint8_t, RoadRecord::Size> Bytes{};  // the record as stored when found
};
struct RoadLookup {
  std::optional<FoundRoad> Road;
  EditResult Result;  // the refusal, or TxtNoRoad, when Road is empty
};
RoadLookup FindRoad(const MapEngine& map, GlobalPoint start, GlobalPoint end);
// Length (tenths of a km) and Class of the found road's record. Refused with TxtRecordChanged
// when the record no longer holds what was found (the file replaced meanwhile).
EditResult WriteRoad(const FoundRoad& road, uint8_t length, uint8_t roadClass);

// The road dialog's items: classes 0..4 are items 0..4, class 10 (inside a settlement) item 5;
// classes 5..9 have no item (-1). ClassOfRoadItem is the way back.
int RoadItemOfClass(uint8_t roadClass);
uint8_t ClassOfRoadItem(int item);
// A typed length in tenths of a km: a whole number 0..255, blanks around it allowed.
std::optional<uint8_t> ParseRoadLength(std::string_view text);

// The settlement of the start point, which must be a settlement's own point.
struct FoundSettlement {
  std::string FileName;  // the region's settlements file
  int Region = 0;
  size_t Record = 0;
  SettlementRecord Settlement;
  std::array<uint8_t, SettlementRecord::Size> Bytes{};  // the record as stored when found
};
struct SettlementLookup {
  std::optional<FoundSettlement> Settlement;
  EditResult Result;
};
SettlementLookup FindSettlement(const MapEngine& map, GlobalPoint start);

// What the settlement dialog hands back on OK.
struct SettlementEdit {
  uint8_t Class = 0;
  std::optional<uint8_t> County;  // none: no line chosen, the county stays
  std::string AreaCode;           // code page 1250, up to 3 kept
  std::string PostalCode;         // code page 1250, up to 6 kept
  bool CentreChanged = false;
  int CentrePoint = -1;  // global point of the new centre, -1 none
};
// Whether the edit can be written: a new centre must be a settlement point of the edited
// settlement's region (TxtBadCentre). The dialog asks this on OK and stays open on a refusal.
EditResult CheckSettlementEdit(const MapEngine& map, const FoundSettlement& found, const SettlementEdit& edit);
// Writes the edit into the found settlement's record and, after that succeeded, the new class
// into the point table. Refused as CheckSettlementEdit refuses, and with TxtRecordChanged when
// the record no longer holds what was found.
EditResult WriteSettlement(MapEngine& map, GlobalPoint start, const FoundSettlement& found, const SettlementEdit& edit);

// The administrative centre as the settlement dialog shows it: its own point (global), its name
// in the region's first language, and its postal code and county code joined by a colon. None
// for 65535 or any failure while reading it.
struct AdminCentreView {
  GlobalPoint Point;
  std::string Name, Info;  // code page 1250
};
std::optional<AdminCentreView> ReadAdminCentre(const MapEngine& map, int region, uint16_t adminCentre);
// The region's counties, one line each: Code + ":" + Name, as stored.
std::vector<std::string> ReadCountyLines(const MapEngine& map, int region);

// Appends a crossing of the given class from the start to the end point, which must lie in two
// different loaded regions. The road graph joins it at the next loading of the crossings.
EditResult AddCrossing(const MapEngine& map, GlobalPoint start, GlobalPoint end, uint8_t roadClass);

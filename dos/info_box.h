#pragma once
// The information box of a settlement (F5 on the map): a 180 x 72 pixel panel in the middle of
// an area, without labels. Its lines, from (bx + 5, by + 5) 10 pixels apart, in FrameTextColour
// on PanelColour and clipped to the box:
//   1..3  the names in the order of the settlement's name variants (the fourth line is for a
//         fourth name, which no region has, and carries the postal code)
//   4     the PostalCode
//   5     a village's administrative centre, in the display language
//   6     the county's Code, and at bx + 65 the telephone AreaCode
// The settlement's region is CurrentRegion.
#include <array>
#include <optional>
#include <string>

#include "engine/datafiles/county_record.h"
#include "engine/datafiles/settlement_record.h"

struct DosProgram;
struct DosState;

inline constexpr size_t InfoBoxNames = 4;

// The settlement's names in the order of its name variants (one name: the native one), each as
// stored with its trailing blanks; the rest 25 blanks. A settlement claiming more than four
// names has its first four shown. A variant or name record beyond its file is a DosRunError.
std::array<std::string, InfoBoxNames> SettlementNamesAllLanguages(DosState& state, const SettlementRecord& settlement);

// The county record of the settlement, or an empty one when its County lies beyond the file.
CountyRecord ReadCountyCode(const DosState& state, const SettlementRecord& settlement);

// The administrative centre of a village (Class 0), read from CurrentRegion's settlement file;
// none for a town, for AdminCentre 65535, for a number of 30000 or more (never a settlement
// record) and for one beyond the file.
std::optional<SettlementRecord> ReadAdminCentre(const DosState& state, const SettlementRecord& settlement);

// Shows the box in the middle of (x1, y1)-(x2, y2) until a key is pressed (both bytes of an
// extended key), then puts back what lay under it. Mode 2 is the map browser's call, which
// leaves no settlement file open; here every reader opens its file, so the mode changes nothing.
void ShowInfoBox(DosProgram& program, int x1, int y1, int x2, int y2, const SettlementRecord& settlement, int mode);

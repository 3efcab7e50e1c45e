#include "engine/place_info.h"

#include <memory>

#include "engine/ce_text.h"
#include "engine/common.h"
#include "engine/datafiles/county_record.h"
#include "engine/datafiles/name_variant.h"
#include "engine/datafiles/record_file.h"
#include "engine/lang_texts.h"
#include "engine/map_engine.h"

namespace {

// One region's files as the information reads them. The points, settlements and variants files
// are opened at once (a missing one fails even where it would not be read); a name index is
// opened when a name of its language is first read.
class RegionFiles {
 public:
  explicit RegionFiles(const TOrszag& region)
      : region_(region),
        points_(ProgramDir, region.FileNames[PointsFile]),
        settlements_(ProgramDir, region.FileNames[SettlementsFile]),
        variants_(ProgramDir, region.FileNames[VariantsFile]),
        indexes_(region.Languages.size()) {}

  PointRecord Point(size_t n) { return points_.Read(n); }
  SettlementRecord Settlement(size_t n) { return settlements_.Read(n); }

  // "   " + letter + " : " + name for each stored name of the settlement: its one native name,
  // or after the label line (when given) one line per name variant.
  void AddNames(const SettlementRecord& settlement, const std::string* label, std::vector<std::string>& lines) {
    if (settlement.NameCount == 1) {
      lines.push_back(NameLine(region_.NativeLetter, 0, settlement.NameRef));
      return;
    }
    if (label) lines.push_back(*label);
    for (size_t i = 0; i < settlement.NameCount; ++i) {
      const NameVariant variant = variants_.Read(settlement.NameRef + i);
      lines.push_back(NameLine(variant.LanguageLetter, LanguageOf(variant.LanguageLetter), variant.NameIndex));
    }
  }

 private:
  // The position of the region's language of that letter; the last language when none has it.
  size_t LanguageOf(char letter) const {
    for (size_t k = 0; k < region_.Languages.size(); ++k)
      if (region_.Languages[k].LanguageLetter == letter) return k;
    return region_.Languages.size() - 1;
  }

  std::string NameLine(char letter, size_t language, uint16_t record) {
    auto& index = indexes_[language];
    if (!index) index = std::make_unique<RecordFile<NameRecord>>(ProgramDir, region_.Languages[language].IdxFileName);
    return std::string("   ") + letter + " : " + TrimTrailingSpaces(DecodeNameRecord(index->Read(record)));
  }

  const TOrszag& region_;
  RecordFile<PointRecord> points_;
  RecordFile<SettlementRecord> settlements_;
  RecordFile<NameVariant> variants_;
  std::vector<std::unique_ptr<RecordFile<NameRecord>>> indexes_;  // by language position
};

// The county line, none when the counties file or the record cannot be read.
std::optional<std::string> CountyLine(const TOrszag& region, uint8_t county) {
  try {
    RecordFile<CountyRecord> counties(ProgramDir, region.FileNames[CountiesFile]);
    return Texts().TxtInfoCounty + DosToWinText(counties.Read(county).Code);
  } catch (const DataError&) {
    return std::nullopt;
  }
}

std::vector<std::string> ReadLines(const TOrszag& region, GlobalPoint p) {
  RegionFiles files(region);
  const PointRecord point = files.Point(region.RecordOf(p));
  std::vector<std::string> lines{region.Name};
  const std::optional<uint16_t> ref = point.Settlement();
  if (!ref) return lines;  // a plain point of the road network
  const SettlementRecord settlement = files.Settlement(*ref);
  const LangTexts& texts = Texts();
  files.AddNames(settlement, &texts.TxtInfoSettlement, lines);
  if (settlement.Class < texts.SettlementClassNames.size())
    lines.push_back(texts.TxtInfoClass + texts.SettlementClassNames[settlement.Class]);
  lines.push_back(texts.TxtInfoOther);
  if (auto county = CountyLine(region, settlement.County)) lines.push_back(*county);
  lines.push_back(texts.TxtInfoAreaCode + settlement.AreaCode);
  lines.push_back(texts.TxtInfoPostalCode + settlement.PostalCode);
  if (settlement.Class == 0 && settlement.AdminCentre < AliasBase) {
    lines.push_back(texts.TxtInfoAdminCentre);
    try {
      files.AddNames(files.Settlement(settlement.AdminCentre), nullptr, lines);
    } catch (const DataError&) {
      // The centre's lines stop where its record or a name could not be read.
    }
  }
  return lines;
}

}  // namespace

PlaceInfoLines BuildPlaceInfoLines(const MapEngine& map, GlobalPoint p) {
  const TOrszag& region = map.Region(map.RegionOfPoint(p));
  if (!region.Loaded || !region.Holds(p) || region.Languages.empty())
    return {{}, DataError(region.FileNames[PointsFile], p.Value(), DataErrorKind::OutOfRange)};
  try {
    return {ReadLines(region, p), std::nullopt};
  } catch (const DataError& error) {
    return {{}, error};
  }
}

// Loading regions into the point table and the road graph.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/ce_text.h"
#include "engine/common.h"
#include "engine/datafiles/crossing_record.h"
#include "engine/datafiles/data_error.h"
#include "engine/datafiles/name_choice.h"
#include "engine/datafiles/record_file.h"
#include "engine/datafiles/road_name_record.h"
#include "engine/lang_texts.h"
#include "engine/map_engine.h"

namespace {

template <class R>
const R& RecordAt(const std::vector<R>& records, size_t n, const std::string& file) {
  if (n >= records.size()) throw DataError(file, static_cast<int64_t>(n), DataErrorKind::Truncated);
  return records[n];
}

// A region's settlements, variants and its current and native name indexes, read whole so
// every name is looked up in memory.
struct NameSource {
  const TOrszag& Region;
  std::vector<SettlementRecord> Settlements;
  std::vector<NameVariant> Variants;
  std::vector<NameRecord> Current, Native;

  explicit NameSource(const TOrszag& region)
      : Region(region),
        Settlements(ReadRecordFile<SettlementRecord>(ProgramDir, region.FileNames[SettlementsFile])),
        Variants(ReadRecordFile<NameVariant>(ProgramDir, region.FileNames[VariantsFile])),
        Current(ReadRecordFile<NameRecord>(ProgramDir, region.CurrentNameLanguage().IdxFileName)),
        Native(ReadRecordFile<NameRecord>(ProgramDir, region.Language(1).IdxFileName)) {}

  // The display name of settlement s in the region's current language; a fallback to the
  // native name carries ":" and the native letter, and the whole is cut to 25 characters.
  std::string NameOf(uint16_t s) const {
    const SettlementRecord& settlement = RecordAt(Settlements, s, Region.FileNames[SettlementsFile]);
    const char wanted = Region.CurrentNameLanguage().LanguageLetter;
    const char native = Region.NativeLetter;
    NameChoice choice{};
    try {
      choice = ChooseSettlementName(settlement, wanted, native, Region.LanguageCount, LetterMatch::Exact,
                                    [&](uint16_t n) { return RecordAt(Variants, n, Region.FileNames[VariantsFile]); });
    } catch (const DataError& error) {
      // The chooser's own complaint is about the settlement's NameCount or NameRef: name that
      // record. A variant beyond its file is reported as it is.
      if (error.Kind != DataErrorKind::OutOfRange) throw;
      throw DataError(Region.FileNames[SettlementsFile], s, DataErrorKind::OutOfRange);
    }
    const bool inCurrent = !choice.Fallback && choice.IndexLetter == wanted;
    const auto& index = inCurrent ? Current : Native;
    const auto& indexName = inCurrent ? Region.CurrentNameLanguage().IdxFileName : Region.Language(1).IdxFileName;
    std::string name = TrimTrailingSpaces(DecodeNameRecord(RecordAt(index, choice.NameRecordNumber, indexName)));
    if (choice.Fallback) name += std::string(":") + native;
    if (name.size() > 25) name.resize(25);
    return name;
  }

  // The point's class and name: a settlement's own point gets its class, an alias point only
  // its settlement's name.
  void Describe(const PointRecord& point, MapPoint& out) const {
    const auto s = point.Settlement();
    if (!s) return;
    if (point.KindOfPoint() == PointKind::Own)
      out.Class = RecordAt(Settlements, *s, Region.FileNames[SettlementsFile]).Class;
    out.Name = NameOf(*s);
  }
};

// The smallest box holding every point of a region.
struct PointExtent {
  MapUnit MinX = NoneWord, MinY = NoneWord, MaxX = 0, MaxY = 0;
  void Add(MapUnit x, MapUnit y) {
    MinX = std::min(MinX, x);
    MinY = std::min(MinY, y);
    MaxX = std::max(MaxX, x);
    MaxY = std::max(MaxY, y);
  }
};

void SetPointExtent(TOrszag& region, const PointExtent& extent) {
  region.PointsMinX = extent.MinX;
  region.PointsMinY = extent.MinY;
  region.PointsMaxX = extent.MaxX;
  region.PointsMaxY = extent.MaxY;
}

// Moves the gauges every GaugeStep records, gauTolt every ten steps.
void StepGauges(EngineWindow& window, size_t counter, int step, bool moveTolt) {
  if (step <= 0 || counter % static_cast<size_t>(step) != 0) return;
  window.AdvanceGauge(Gauge::Rajzol, step);
  if (moveTolt && counter % (10 * static_cast<size_t>(step)) == 0) window.AdvanceGauge(Gauge::Tolt, 10 * step);
}

// The sanitizer build checks the road graph after every load, failed or not: a broken graph is
// a fault of this program, found where it was made rather than in a later search.
void CheckGraphAfterLoad([[maybe_unused]] const TMatrix& matrix) {
#ifdef ZOMA_CHECK_GRAPH
  if (const std::optional<std::string> fault = matrix.CheckGraph()) {
    std::fprintf(stderr, "road graph broken after a load: %s\n", fault->c_str());
    std::abort();
  }
#endif
}

}  // namespace

int MapEngine::LoadPoints(int r) {
  TOrszag& region = Region(r);
  Window->SetCentreLabel(Texts().TxtLoadingNames + region.Name);
  try {
    const NameSource names(region);
    RecordFile<PointRecord> file(ProgramDir, region.FileNames[PointsFile]);
    const size_t count = file.Count();
    if (static_cast<size_t>(region.Base.Value()) + count >= PointTableSize)
      throw DataError(region.FileNames[PointsFile], static_cast<int64_t>(count), DataErrorKind::OutOfRange);
    Window->SetGaugeMax(Gauge::Rajzol, static_cast<int>(count));
    Window->SetGaugeProgress(Gauge::Rajzol, 0);
    GaugeStep = 200;
    // Built aside and stored only once every point has been read.
    std::vector<MapPoint> loaded(count);
    PointExtent extent;
    size_t k = 1;
    for (size_t first = 0; first < count; first += 1000) {
      for (const PointRecord& record : file.ReadRun(first, 1000)) {
        MapPoint& point = loaded[k - 1];
        point.X = record.X;
        point.Y = record.Y;
        extent.Add(record.X, record.Y);
        names.Describe(record, point);
        ++k;
        StepGauges(*Window, k, GaugeStep, true);
      }
    }
    std::move(loaded.begin(), loaded.end(), Points.begin() + region.GlobalOf(LocalPoint{1}).Value());
    SetPointExtent(region, extent);
    Window->SetCursor(CursorShape::Default);
    return static_cast<int>(count);
  } catch (const DataError& error) {
    LoadError = error;
  } catch (const std::bad_alloc&) {
    LoadError.reset();
  }
  return -1;
}

bool MapEngine::LoadRoads(int r) {
  TOrszag& region = Region(r);
  Window->SetCursor(CursorShape::Hourglass);
  const TMatrix::Size before = Matrix.CurrentSize();
  try {
    RecordFile<RoadNameRecord> roadNameFile(ProgramDir, region.FileNames[RoadNamesFile], std::nullopt);
    const auto roadNames = roadNameFile.ReadExactly(0, std::min(roadNameFile.Count(), RoadNameTableSize));
    const auto shapes = ReadRecordFile<ShapePointRecord>(ProgramDir, region.FileNames[ShapesFile]);
    RecordFile<RoadRecord> file(ProgramDir, region.FileNames[RoadsFile]);
    const size_t count = file.Count();
    const auto pointCount = static_cast<uint32_t>(region.PointCount());
    Window->SetGaugeMax(Gauge::Rajzol, static_cast<int>(count));
    Window->SetGaugeProgress(Gauge::Rajzol, 0);
    GaugeStep = 200;
    size_t counter = 0;
    for (size_t first = 0; first < count; first += 1000) {
      for (RoadRecord road : file.ReadRun(first, 1000)) {
        // Both ends must be points of this region, else the road would join foreign points.
        const auto inRegion = [&](LocalPoint p) { return p.Value() >= 1 && p.Value() <= pointCount; };
        if (!inRegion(road.From) || !inRegion(road.To))
          throw DataError(region.FileNames[RoadsFile], static_cast<int64_t>(counter), DataErrorKind::OutOfRange);
        // A number beyond the road-number file is lost, not the region: the road has none.
        if (road.RoadNameIndex >= roadNames.size()) road.RoadNameIndex = NoRoadName;
        std::string_view number;
        if (road.RoadNameIndex != NoRoadName) number = roadNames[road.RoadNameIndex].Number;
        Matrix.AddRoad(region.GlobalOf(road.From), region.GlobalOf(road.To), road, DosToWinText(number), shapes);
        ++counter;
        StepGauges(*Window, counter, GaugeStep, true);
      }
    }
    return true;
  } catch (const DataError& error) {
    LoadError = error;
  } catch (const std::bad_alloc&) {
    LoadError.reset();
  }
  Matrix.RollBackTo(before);
  return false;
}

bool MapEngine::Load(int r) {
  TOrszag& region = Region(r);
  const int n = LoadPoints(r);
  if (n >= 0) {
    region.Last = region.GlobalOf(LocalPoint(static_cast<uint16_t>(n)));
    const bool loaded = LoadRoads(r);
    CheckGraphAfterLoad(Matrix);
    if (loaded) {
      region.Loaded = true;
      return true;
    }
  }
  // Not loaded: the region keeps no place in the numbering and no extent.
  region.Base = GlobalPoint(NoneWord);
  region.Last = GlobalPoint{0};
  SetPointExtent(region, PointExtent());
  return false;
}

bool MapEngine::ReloadNames(int r) {
  TOrszag& region = Region(r);
  // A region that is not loaded has no points in the table (its Base is 65535).
  if (!region.Loaded) return false;
  Window->SetCursor(CursorShape::Hourglass);
  Window->SetCentreLabel(Texts().TxtLoadingNames + region.Name);
  try {
    const NameSource names(region);
    const auto points = ReadRecordFile<PointRecord>(ProgramDir, region.FileNames[PointsFile]);
    // Only the points the region loaded with are renamed.
    const size_t count = std::min<size_t>(points.size(), static_cast<size_t>(region.PointCount()));
    Window->SetGaugeMax(Gauge::Rajzol, static_cast<int>(points.size()));
    Window->SetGaugeProgress(Gauge::Rajzol, 0);
    GaugeStep = 200;
    std::vector<std::string> renamed(count);
    for (size_t i = 0; i < count; ++i) {
      if (points[i].SettlementRef != NoneWord) {
        MapPoint described;
        names.Describe(points[i], described);
        renamed[i] = std::move(described.Name);
      } else {
        renamed[i] = Points[region.GlobalOf(LocalPoint(static_cast<uint16_t>(i + 1)))].Name;
      }
      StepGauges(*Window, i + 1, GaugeStep, false);
    }
    for (size_t i = 0; i < count; ++i)
      Points[region.GlobalOf(LocalPoint(static_cast<uint16_t>(i + 1)))].Name = std::move(renamed[i]);
    Window->SetCursor(CursorShape::Default);
    return true;
  } catch (const DataError& error) {
    LoadError = error;
  } catch (const std::bad_alloc&) {
    LoadError.reset();
  }
  return false;
}

int MapEngine::CountRecordsToLoad() const {
  try {
    size_t total = 0;
    for (const TOrszag& region : Regions) {
      if (!region.Shown || region.Loaded) continue;
      total += RecordFile<PointRecord>(ProgramDir, region.FileNames[PointsFile]).Count();
      total += RecordFile<RoadRecord>(ProgramDir, region.FileNames[RoadsFile]).Count();
    }
    return static_cast<int>(total);
  } catch (const DataError&) {
    return 10000;
  }
}

bool MapEngine::LoadShownRegions() {
  Window->SetCursor(CursorShape::Hourglass);
  for (int r = 1; r <= RegionCount; ++r) {
    TOrszag& region = Region(r);
    if (!region.Shown) continue;
    region.Base = PointCount;
    if (!Load(r)) return false;
    PointCount = region.Last;
  }
  LoadCrossings();
  // The configuration holds the centre region-local. A centre region that did not load gives
  // no point of its own: centre on the first loaded point instead, in the region that holds it,
  // so that the configuration saved at shut-down names that point.
  const TOrszag* centre = CentreRegion >= 1 && CentreRegion <= RegionCount ? &Region(CentreRegion) : nullptr;
  const LocalPoint configured = ConfigCentre.value_or(LocalPoint{0});
  ConfigCentre.reset();
  if (centre && centre->Loaded && configured.Value() >= 1 && configured.Value() <= centre->PointCount()) {
    CentrePoint = centre->GlobalOf(configured);
  } else {
    CentrePoint = GlobalPoint(PointCount.Value() > 0 ? 1 : 0);
    if (PointCount.Value() > 0) CentreRegion = RegionOfPoint(GlobalPoint{1});
  }
  Window->SetCursor(CursorShape::Default);
  return true;
}

bool MapEngine::LoadAddedRegions() {
  Window->SetCursor(CursorShape::Hourglass);
  Window->BeginAddedRegionsLoad(CountRecordsToLoad());
  for (int r = 1; r <= RegionCount; ++r) {
    TOrszag& region = Region(r);
    if (!region.Shown || region.Loaded) continue;
    region.Base = PointCount;
    if (!Load(r)) return false;
    PointCount = region.Last;
  }
  LoadCrossings();
  Window->EndAddedRegionsLoad();
  Window->SetCursor(CursorShape::Default);
  return true;
}

void MapEngine::LoadCrossings() {
  RecordFile<CrossingRecord> file(ProgramDir, CrossingsFileName);
  const auto crossings = file.ReadAll();
  for (const CrossingRecord& c : crossings) {
    if (c.RegionA < 1 || c.RegionA > RegionCount || c.RegionB < 1 || c.RegionB > RegionCount) continue;
    const TOrszag& a = Region(c.RegionA);
    const TOrszag& b = Region(c.RegionB);
    if (!a.Loaded || !b.Loaded) continue;
    // A point its region does not have would join a foreign point: that crossing is left out,
    // the others still join.
    if (c.PointA.Value() < 1 || c.PointA.Value() > a.PointCount() || c.PointB.Value() < 1 ||
        c.PointB.Value() > b.PointCount())
      continue;
    const GlobalPoint p = a.GlobalOf(c.PointA), q = b.GlobalOf(c.PointB);
    if (!Matrix.AreAdjacent(p, q))
      Matrix.AddRoad(p, q,
                     {.From = {},
                      .To = {},
                      .Length = 1,
                      .Class = c.Class,
                      .RoadNameIndex = NoRoadName,
                      .ShapeCount = 0,
                      .FirstShape = NoneWord},
                     "");
  }
  CheckGraphAfterLoad(Matrix);
}

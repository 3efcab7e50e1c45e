// The route computation: leg by leg from the start through the waypoints to the destination,
// the route list with its hidden point lists, and the statistics per road class.
#include <cmath>
#include <stdexcept>

#include "engine/common.h"
#include "engine/datafiles/old_format.h"
#include "engine/format_minutes.h"
#include "engine/lang_texts.h"
#include "engine/map_engine.h"
#include "engine/real48_rounding.h"

namespace {

const std::string RouteDashes(52, '-');
const std::string StatisticsDashes(32, '-');

// Position of a road class in the Settings arrays: 0 to 4 stand for themselves, 10 is entry 5, and
// other classes share entry 0.
int SettingsEntry(uint8_t roadClass) {
  if (roadClass <= 4) return roadClass;
  return roadClass == 10 ? 5 : 0;
}

// A division by a speed of 0 or below is an error of the listing, as it was of the old run time.
long double PerSpeed(const TBeallitas& settings, int k) {
  const long double speed = settings.Speed[static_cast<size_t>(k)].ToLongDouble();
  if (!(speed > 0)) throw std::domain_error("speed");
  return speed;
}

long double Value(const Real48& r) { return r.ToLongDouble(); }

// Minutes taken to the nearest whole minute here, so no narrowing can move a half.
std::string Minutes(long double minutes) {
  // Up to 1e15 a double holds whole numbers exactly, so the cast below loses nothing.
  if (!std::isfinite(minutes) || std::fabs(minutes) > 1e15L) throw std::domain_error("minutes");
  return FormatMinutes(static_cast<double>(std::nearbyintl(minutes)));
}

// The road classes of the statistics in their order, with the index of their label.
struct ClassRow {
  uint8_t RoadClass;
  size_t Label;  // in RoadClassNames: InSettlement, Motorway, European, National, County, Dirt
};
// Label is not the settings entry: class 10 has label 0 here but entry 5 in Settings.
constexpr ClassRow ClassRows[] = {{0, 5}, {1, 4}, {2, 3}, {3, 2}, {4, 1}, {10, 0}};

}  // namespace

// The leg is read once, backwards from its end as its labels link it, into lines and points
// kept in that reverse order; they then go to the lists in travel order: the place lines before
// the total line, the leg's points after the earlier legs' ones. Each line's entry in HKod is the
// Kod index its point will have once the route's start stands at entry 0: the points read before
// the line's place lie after it.
void MapEngine::ListLeg(GlobalPoint e) {
  if (!Matrix.Visited.Test(e)) return;
  auto& lines = Route.Eredmeny;
  auto& kod = Route.Kod;
  auto& hkod = Route.HKod;
  const char sep = DecimalSeparator;
  struct PlaceLine {
    std::string Text;
    size_t PointsRead;  // leg points read before the line's place
  };
  std::vector<PlaceLine> placeLines;   // from the leg's end backwards
  std::vector<std::string> legPoints;  // Kod entries, from the leg's end backwards
  std::string totalLine = "-" + FormatString(Points[e].Name, 25, true);
  const size_t h = kod.size();
  bool complete = false;
  std::array<uint32_t, 11> localKm{};
  uint32_t legKm = 0;
  try {
    uint32_t n = Matrix.NodeOf[e];
    uint32_t acc = 0;
    const char* mark = "-";
    std::string roads, lastName = "...";
    for (;;) {
      const SearchNode& node = Matrix.Nodes.at(n);
      const uint32_t km = node.Length / 10u;
      acc += km;
      localKm.at(node.RoadClass) += km;
      legPoints.push_back(mark + std::to_string(node.Point.Value()));
      mark = " ";
      const uint8_t c = node.RoadClass;
      const std::string_view name = Matrix.RoadName(node);
      if (name != lastName) {
        roads = roads.empty() ? std::string(name) : std::string(name) + "/" + roads;
        lastName = name;
      }
      if (node.Pred == NoNode) break;
      n = node.Pred;
      const MapPoint& place = Points[Matrix.Nodes.at(n).Point];
      if (!place.Name.empty()) {
        const int k = SettingsEntry(c);
        if (acc == 0) acc = 1;
        const long double factor = RoundToReal48(60 / PerSpeed(Settings, k));
        const long double litres = Value(Settings.Consumption[static_cast<size_t>(k)]) * acc / 100;
        placeLines.push_back({FormatString(place.Name, 26, true) + FormatInt(acc, 4) + " " + Minutes(acc * factor) +
                                  " " + FormatFixed(litres, 5, 2, sep) + " " + roads,
                              legPoints.size()});
        legKm += acc;
        acc = 0;
        roads.clear();
        lastName = "...";
      }
      // The leg's start is the previous leg's end (or the route's start): it is not listed again.
      if (Matrix.Nodes.at(n).Pred == NoNode) break;
    }
    complete = true;
  } catch (const std::exception&) {
    // Any error ends the listing silently, keeping what it has added.
  }
  // What was read goes to the lists also when the reading failed part-way.
  const size_t read = legPoints.size();
  for (auto line = placeLines.rbegin(); line != placeLines.rend(); ++line) {
    lines.push_back(std::move(line->Text));
    hkod.push_back(std::to_string(h + read - line->PointsRead));
  }
  lines.push_back(std::move(totalLine));
  hkod.push_back(std::to_string(h + read));
  for (auto point = legPoints.rbegin(); point != legPoints.rend(); ++point) kod.push_back(std::move(*point));
  if (!complete) return;
  try {
    long double hours = 0, litres = 0;
    for (size_t c = 0; c < localKm.size(); ++c)
      KmPerRoadClass[c] = static_cast<uint16_t>(KmPerRoadClass[c] + localKm[c]);
    for (const ClassRow& row : ClassRows) {
      const int k = SettingsEntry(row.RoadClass);
      hours += localKm[row.RoadClass] / PerSpeed(Settings, k);
      litres += Value(Settings.Consumption[static_cast<size_t>(k)]) * localKm[row.RoadClass] / 100;
    }
    lines.back() += FormatInt(legKm, 4) + " " + Minutes(60 * hours) + " " + FormatFixed(litres, 5, 2, sep);
  } catch (const std::exception&) {
  }
}

MapRect MapEngine::RouteBounds() {
  int left = 32767, top = 32767, right = 0, bottom = 0;
  auto takeIn = [&](int x, int y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  };
  GlobalPoint p = Matrix.StartPoint;
  if (p.Value() < Points.size()) takeIn(Points[p].X, Points[p].Y);
  for (size_t i = 1; i < Route.Kod.size(); ++i) {
    const auto listed = Route.KodPoint(i);
    if (!listed || *listed >= Points.size()) continue;
    const GlobalPoint q(static_cast<uint16_t>(*listed));
    if (q != p) {
      takeIn(Points[q].X, Points[q].Y);
      for (const ShapePointRecord& s : Matrix.FindRoadShape(p, q)) takeIn(s.X, s.Y);
    }
    p = q;
  }
  return {static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
          static_cast<int16_t>(bottom)};
}

void MapEngine::ComputeRoute() {
  TMatrix& m = Matrix;
  if (m.StartPoint == m.EndPoint && m.WaypointCount == 0) return;
  m.PointTable = &Points;
  m.Display = Display;
  m.Messages = Messages;
  m.Window = Window;

  RouteUi->ShowOverviewForSearch();
  Window->SetCursor(CursorShape::Hourglass);
  Display->BeginSearchDisplay();
  // The overview window and the cursor come back whatever happens, also when a search throws.
  struct Restore {
    MapEngine& Engine;
    ~Restore() {
      Engine.Display->EndSearchDisplay();
      Engine.Window->SetCursor(CursorShape::Default);
    }
  } restore{*this};

  KmPerRoadClass.fill(0);
  m.ClearSearch();
  Route.Eredmeny.clear();
  Route.Kod.clear();
  Route.HKod.clear();

  const int n = std::min<int>(m.WaypointCount, TMatrix::MaxWaypoints);
  bool ok;
  if (n == 0) {
    ok = m.SearchLeg(m.StartPoint, m.EndPoint, Settings);
  } else {
    ok = m.SearchLeg(m.StartPoint, m.Waypoints[0], Settings);
    if (ok) ListLeg(m.Waypoints[0]);
    for (int i = 1; i < n && ok; ++i) {
      m.ClearSearch();
      ok = m.SearchLeg(m.Waypoints[static_cast<size_t>(i - 1)], m.Waypoints[static_cast<size_t>(i)], Settings);
      if (ok) ListLeg(m.Waypoints[static_cast<size_t>(i)]);
    }
    if (ok) {
      m.ClearSearch();
      ok = m.SearchLeg(m.Waypoints[static_cast<size_t>(n - 1)], m.EndPoint, Settings);
    }
  }
  if (!ok) return;

  ListLeg(m.EndPoint);
  Route.Kod.insert(Route.Kod.begin(), " " + std::to_string(m.StartPoint.Value()));
  Route.Eredmeny.insert(Route.Eredmeny.begin(), RouteDashes);
  Route.Eredmeny.insert(Route.Eredmeny.begin(), Texts().TxtRouteHeader);

  auto& stats = Route.Statiszt;
  stats = {Texts().TxtStatHeader, StatisticsDashes};
  uint32_t totalKm = 0;
  long double totalMinutes = 0, totalCost = 0;
  for (const ClassRow& row : ClassRows) {
    const int k = SettingsEntry(row.RoadClass);
    const uint32_t km = KmPerRoadClass[row.RoadClass];
    const long double minutes = km * 60 / PerSpeed(Settings, k);
    const long double cost = (Value(Settings.Consumption[static_cast<size_t>(k)]) * Value(Settings.FuelPrice) +
                              Value(Settings.ExtraCost[static_cast<size_t>(k)])) *
                             km / 100;
    stats.push_back(Texts().RoadClassNames[row.Label] + FormatInt(km, 4) + " " + Minutes(minutes) + " " +
                    FormatFixed(cost, 10, 2, DecimalSeparator));
    totalKm += km;
    totalMinutes += minutes;
    totalCost += cost;
  }
  stats.push_back(std::string(12, ' ') + FormatInt(totalKm, 4) + " " + Minutes(totalMinutes) + " " +
                  FormatFixed(totalCost, 10, 2, DecimalSeparator));

  m.RouteValid = true;
  const MapRect r = RouteBounds();
  CentrePoint = NearestPoint((r.Right - r.Left) / 2 + r.Left, (r.Bottom - r.Top) / 2 + r.Top, false);
  CentreRegion = RegionOfPoint(CentrePoint);
  ApplyCentre();
  FitScale(r);
  Window->SetCentreLabel(Texts().TxtCentrePrompt);
  RouteUi->RedrawMap();
  RouteUi->ShowRoutePanels();
}

static RouteRequest CurrentRequest(const TMatrix& m) {
  RouteRequest r{m.StartPoint, m.StartName, m.EndPoint, m.EndName, {}, {}, m.Mode};
  for (int i = 0; i < m.WaypointCount && i < TMatrix::MaxWaypoints; ++i) {
    r.Waypoints.push_back(m.Waypoints[static_cast<size_t>(i)]);
    r.WaypointNames.push_back(m.WaypointNames[static_cast<size_t>(i)]);
  }
  return r;
}

// Takes over the dialog's answer within the matrix's limits: surplus waypoints are dropped, names
// cut to 25 characters, a missing waypoint name left empty, and a mode above Cheapest becomes
// Shortest.
static void TakeRequest(TMatrix& m, const RouteRequest& r) {
  m.StartPoint = r.Start;
  m.StartName = r.StartName.substr(0, 25);
  m.EndPoint = r.End;
  m.EndName = r.EndName.substr(0, 25);
  m.WaypointCount = static_cast<uint8_t>(std::min<size_t>(r.Waypoints.size(), TMatrix::MaxWaypoints));
  for (size_t i = 0; i < m.WaypointCount; ++i) {
    m.Waypoints[i] = r.Waypoints[i];
    m.WaypointNames[i] = i < r.WaypointNames.size() ? r.WaypointNames[i].substr(0, 25) : std::string();
  }
  m.Mode = r.Mode <= Cheapest ? r.Mode : Shortest;
}

void MapEngine::NewRoute() {
  // Cleared before the dialog runs, so the waypoints are gone even when it is cancelled, while the
  // end points stay.
  Matrix.WaypointCount = 0;
  if (!WaypointsDialog) return;
  if (const auto request = WaypointsDialog->Run(nullptr)) {
    TakeRequest(Matrix, *request);
    ComputeRoute();
  }
}

void MapEngine::ModifyRoute() {
  if (!WaypointsDialog) return;
  const RouteRequest current = CurrentRequest(Matrix);
  // The dialog starts from a copy of the present request; cancelling changes nothing.
  if (const auto request = WaypointsDialog->Run(&current)) {
    TakeRequest(Matrix, *request);
    ComputeRoute();
  }
}

void MapEngine::ClearRoute() {
  Matrix.WaypointCount = 0;
  Matrix.StartPoint = Matrix.EndPoint = GlobalPoint{0};
  Matrix.StartName.clear();
  Matrix.EndName.clear();
  Matrix.RouteValid = false;
  RouteUi->HideRouteDisplay();
}

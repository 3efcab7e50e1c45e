// The label-correcting route search. Labels are scanned pass by pass in the order they were
// queued (no priority queue); a label changes only on a strictly smaller cost, so of two equally
// cheap ways the one found first wins; Best, the best known cost to the target, stops the
// spread: a candidate dearer than Best is dropped, one equal to it goes on. Weights and label
// costs are six-byte reals; candidates are computed and compared in extended precision.
#include <array>
#include <cstring>
#include <optional>

#include "engine/engine_window.h"
#include "engine/lang_texts.h"
#include "engine/map_point.h"
#include "engine/real48_rounding.h"
#include "engine/route_services.h"
#include "engine/t_beallitas.h"
#include "engine/t_matrix.h"

namespace {

// Settings entry of a road class: 0..4 for classes 0..4, 5 for roads inside settlements.
int SettingsEntry(uint8_t roadClass) {
  if (roadClass <= 4) return roadClass;
  return roadClass == 10 ? 5 : 0;
}

// The six weights of the mode, each stored as a six-byte real; none when one would be
// meaningless (division by a speed of 0 or below, or a negative cost).
std::optional<std::array<long double, 6>> Weights(RouteMode mode, const TBeallitas& settings) {
  std::array<long double, 6> weights{};
  for (int k = 0; k < 6; ++k) {
    long double w;
    switch (mode) {
      case Shortest: w = 1; break;
      case Fastest: {
        const long double speed = settings.Speed[static_cast<size_t>(k)].ToLongDouble();
        if (!(speed > 0)) return std::nullopt;
        w = 60 / speed;
        break;
      }
      case Cheapest:
        w = (settings.Consumption[static_cast<size_t>(k)].ToLongDouble() * settings.FuelPrice.ToLongDouble() +
             settings.ExtraCost[static_cast<size_t>(k)].ToLongDouble()) /
            100;
        break;
      default: return std::nullopt;
    }
    w = RoundToReal48(w);
    if (!(w >= 0)) return std::nullopt;
    weights[static_cast<size_t>(k)] = w;
  }
  return weights;
}

}  // namespace

void TMatrix::ClearSearch() {
  Nodes.clear();
  Visited.Clear();
  SearchRoot = NoNode;
}

bool TMatrix::SearchLeg(GlobalPoint start, GlobalPoint target, const TBeallitas& settings) {
  if (start == target) return true;
  auto coordinates = [&](GlobalPoint p) {
    const MapPoint& point = (*PointTable)[p];
    return std::pair{point.X, point.Y};
  };
  const auto weights = Weights(Mode, settings);
  const long double initialBest = RoundToReal48(1.7E38L);
  long double best = initialBest;

  if (weights && start < PointTableSize) {
    // Labels or marks left by a search or drawing without ClearSearch since would be taken for
    // this search's: start from none.
    ClearSearch();
    if (!adjacencyCurrent_) BuildAdjacency();
    // Weight of each road class; the graph holds classes 0..4 and 10 only.
    std::array<long double, 11> classWeight{};
    for (uint8_t c = 0; c < classWeight.size(); ++c) classWeight[c] = (*weights)[static_cast<size_t>(SettingsEntry(c))];

    work_.clear();
    steps_.clear();
    const bool showSteps = Display && PointTable;
    auto label = [&](GlobalPoint p, long double cost, uint32_t pred, uint32_t edge) {
      work_.push_back({static_cast<double>(cost), pred, NoNode, edge, p});
      const auto n = static_cast<uint32_t>(work_.size() - 1);
      NodeOf[p] = n;
      Visited.Set(p);
      return n;
    };
    SearchRoot = label(start, 0, NoNode, NoEdge);
    if (Display && PointTable) {
      auto [x, y] = coordinates(start);
      Display->SearchDisplayStart(x, y);
    }

    // A label waits in a list from its appending until its scan. Waiting labels are linked
    // through NextInQueue, except the last of each list: the build list's is its tail, the scan
    // list's is scanLast. An improved label is appended only when it is not waiting; appending
    // the scan list's last one as well would cross the two lists and lose later labels.
    uint32_t scanHead = SearchRoot, scanLast = SearchRoot;
    uint32_t buildHead = NoNode, buildTail = NoNode;
    auto append = [&](uint32_t n) {
      if (buildHead == NoNode)
        buildHead = n;
      else
        work_[buildTail].NextInQueue = n;
      buildTail = n;
    };

    for (;;) {
      for (uint32_t l = scanHead; l != NoNode;) {
        // l's cost cannot change while l is scanned: weights are never negative.
        const long double cost = work_[l].Cost;
        const GlobalPoint point = work_[l].Point;
        const AdjacentRoad* road = adjacency_.data() + adjacencyStart_[point];
        const AdjacentRoad* const end = adjacency_.data() + adjacencyStart_[point + 1u];
        for (; road != end; ++road) {
          const long double c = cost + classWeight[road->RoadClass] * road->Length;
          if (c > best) continue;
          const GlobalPoint p = road->Other;
          if (!Visited.Test(p)) {
            const uint32_t n = label(p, RoundToReal48(c), l, road->Edge);
            if (p == target) best = work_[n].Cost;
            append(n);
            if (showSteps) {
              __builtin_prefetch(&(*PointTable)[p]);
              steps_.push_back(p);
            }
          } else {
            const uint32_t o = NodeOf[p];
            WorkLabel& old = work_[o];
            if (!(c < old.Cost)) continue;
            old.Cost = static_cast<double>(RoundToReal48(c));
            if (p == target) best = old.Cost;
            if (old.NextInQueue == NoNode && o != buildTail && o != scanLast) append(o);
            old.Pred = l;
            old.Edge = road->Edge;
          }
        }
        const uint32_t next = work_[l].NextInQueue;
        work_[l].NextInQueue = NoNode;
        l = next;
      }
      // The pass's first labels go to the display in the order they were made; collected
      // until here so that reading their coordinates does not hold the scans up.
      for (GlobalPoint p : steps_) {
        auto [x, y] = coordinates(p);
        Display->SearchDisplayStep(x, y);
      }
      steps_.clear();
      if (buildHead == NoNode) break;
      scanHead = buildHead;
      scanLast = buildTail;
      buildHead = NoNode;
    }

    // The labels as the listing reads them, each with the road that reaches its point; unnamed
    // dirt, county and in-settlement roads take their class's name, as CollectNeighbours gives it.
    std::array<std::array<char, 6>, 11> defaultName{};
    const LangTexts& texts = Texts();
    for (auto [c, name] : {std::pair{0, &texts.DefaultRoadNameDirt}, std::pair{1, &texts.DefaultRoadNameCounty},
                           std::pair{10, &texts.DefaultRoadNameInSettlement}})
      name->copy(defaultName[static_cast<size_t>(c)].data(), 5);
    Nodes.resize(work_.size());
    for (size_t i = 0; i < work_.size(); ++i) {
      const WorkLabel& w = work_[i];
      SearchNode& node = Nodes[i];
      node = SearchNode{.Point = w.Point, .Cost = w.Cost, .Pred = w.Pred};
      if (w.Edge == NoEdge) continue;
      const RoadEdge& road = edges_[w.Edge];
      node.Length = static_cast<uint8_t>(road.Length);
      node.RoadClass = road.RoadClass;
      std::memcpy(node.Name, road.Name[0] != '\0' ? road.Name : defaultName[road.RoadClass].data(), sizeof node.Name);
    }

    if (Display) Display->SearchDisplayEnd();
    if (initialBest - best >= 100) return true;
  }

  if (Window) Window->SetCursor(CursorShape::Default);
  if (Messages) Messages->ShowMessage(Texts().MsgNoRoute);
  RouteValid = false;
  return false;
}

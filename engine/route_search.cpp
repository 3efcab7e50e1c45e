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
    Nodes.push_back(SearchNode{.Point = start});
    SearchRoot = static_cast<uint32_t>(Nodes.size() - 1);
    Visited.Set(start);
    NodeOf[start] = SearchRoot;
    if (Display && PointTable) {
      auto [x, y] = coordinates(start);
      Display->SearchDisplayStart(x, y);
    }

    uint32_t scanHead = SearchRoot;
    uint32_t buildHead = NoNode, buildTail = NoNode;
    auto append = [&](uint32_t n) {
      if (buildHead == NoNode) buildHead = n;
      else Nodes[buildTail].NextInQueue = n;
      buildTail = n;
    };

    for (;;) {
      for (uint32_t l = scanHead; l != NoNode;) {
        Neighbours.Reset();
        CollectNeighbours(Nodes[l].Point);
        for (size_t i = 1; i <= Neighbours.Count(); ++i) {
          const NeighbourSlot& slot = Neighbours.Slot(i);
          const long double w = (*weights)[static_cast<size_t>(SettingsEntry(slot.RoadClass))];
          const long double c = Nodes[l].Cost + w * slot.Length;
          if (c > best) continue;
          const GlobalPoint p = slot.Point;
          auto fill = [&](SearchNode& node) {
            node.Pred = l;
            node.Length = slot.Length;
            node.RoadClass = slot.RoadClass;
            std::memset(node.Name, 0, sizeof node.Name);
            std::memcpy(node.Name, slot.Name.data(), std::min<size_t>(slot.Name.size(), 5));
          };
          if (!Visited.Test(p)) {
            SearchNode node{.Point = p, .Cost = RoundToReal48(c)};
            fill(node);
            Nodes.push_back(node);
            const auto n = static_cast<uint32_t>(Nodes.size() - 1);
            NodeOf[p] = n;
            Visited.Set(p);
            if (p == target) best = node.Cost;
            append(n);
            if (Display && PointTable) {
              auto [x, y] = coordinates(p);
              Display->SearchDisplayStep(x, y);
            }
          } else {
            const uint32_t o = NodeOf[p];
            if (!(c < Nodes[o].Cost)) continue;
            Nodes[o].Cost = RoundToReal48(c);
            if (p == target) best = Nodes[o].Cost;
            if (Nodes[o].NextInQueue == NoNode && o != buildTail) append(o);
            fill(Nodes[o]);
          }
        }
        const uint32_t next = Nodes[l].NextInQueue;
        Nodes[l].NextInQueue = NoNode;
        l = next;
      }
      if (buildHead == NoNode) break;
      scanHead = buildHead;
      buildHead = NoNode;
    }
    if (Display) Display->SearchDisplayEnd();
    if (initialBest - best >= 100) return true;
  }

  if (Window) Window->SetCursor(CursorShape::Default);
  if (Messages) Messages->ShowMessage(Texts().MsgNoRoute);
  RouteValid = false;
  return false;
}

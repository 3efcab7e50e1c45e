// The label-correcting route search. Labels are scanned pass by pass in the order they were
// queued (no priority queue); a label changes only on a strictly smaller cost, so of two equally
// cheap ways the one found first wins; Best, the best known cost to the target, stops the
// spread: a candidate dearer than Best is dropped, one equal to it goes on. Weights and label
// costs are six-byte reals; candidates are computed and compared in extended precision.
//
// Every weight is a six-byte real m * 2^e with m below 2^40, so with K the largest -e over the
// mode's weights, every weight times a length, every candidate and every stored label is a whole
// number of units of 2^-K. Below 2^62 units a candidate has at most 62 significant bits, which the
// extended format holds exactly: the sums and comparisons in whole units are exactly the extended
// ones, and rounding to a six-byte real is rounding to 40 significant bits, ties to even. The
// search runs in those units; when the weights do not fit them, or a label to be scanned costs
// so much that a candidate from it could reach 2^62 units, it runs (or goes on from that scan) in
// extended precision, with the same labels.
#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <optional>

#include "engine/engine_window.h"
#include "engine/lang_texts.h"
#include "engine/map_point.h"
#include "engine/real48_rounding.h"
#include "engine/route_services.h"
#include "engine/search_workspace.h"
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

// A candidate of this many units or more leaves the fixed-point range.
constexpr uint64_t UnitLimit = uint64_t{1} << 62;

// The scale of the fixed-point search: K, and each settings entry's weight in units of 2^-K, or
// none when a weight times the longest road (255 tenths) would reach 2^62 units, or when K would
// take labels out of the six-byte reals' ordinary range.
struct UnitWeights {
  int K = 0;
  std::array<uint64_t, 6> Units{};
};
std::optional<UnitWeights> ToUnits(const std::array<long double, 6>& weights) {
  std::array<uint64_t, 6> mantissa{};
  std::array<int, 6> exponent{};
  int k = 0;
  for (size_t i = 0; i < 6; ++i) {
    if (weights[i] == 0) continue;
    if (!std::isfinite(weights[i])) return std::nullopt;
    int e = 0;
    const long double fraction = std::frexp(weights[i], &e);  // weights[i] = fraction * 2^e
    uint64_t m = static_cast<uint64_t>(std::ldexp(fraction, 64));
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    mantissa[i] = m;
    exponent[i] = e - 64 + zeros;
    k = std::max(k, -exponent[i]);
  }
  if (k > 120) return std::nullopt;
  UnitWeights result{.K = k};
  for (size_t i = 0; i < 6; ++i) {
    if (mantissa[i] == 0) continue;
    const int shift = exponent[i] + k;
    if (std::bit_width(mantissa[i]) + shift > 54) return std::nullopt;  // 255 * 2^54 < 2^62
    result.Units[i] = mantissa[i] << shift;
  }
  return result;
}

// x (below 2^63) rounded to 40 significant bits, ties to even. Without branches: whether a
// candidate rounds up or down is as good as random, and a branch on it would miss half the time.
// x is shifted until its top bit is bit 62, so that the 40 bits kept are bits 23..62 and the
// usual adding of half an ulp less one, plus the kept part's last bit, rounds it; shifting back is
// exact (a value of 40 bits or fewer has nothing below bit 23 to round, and a carry gives a
// power of two).
constexpr int RoundedBits = 40;
inline uint64_t RoundUnits(uint64_t x) {
  const int shift = std::countl_zero(x | 1) - 1;  // 0 taken for 1, so that no branch tests for 0
  const uint64_t y = x << shift;
  constexpr uint64_t dropped = (uint64_t{1} << 23) - 1;
  const uint64_t rounded = (y + (dropped >> 1) + ((y >> 23) & 1)) & ~dropped;
  return rounded >> shift;
}

// The same for values of Width significant bits, Width above 40: the bits below the 40 kept
// are dropped, adding half an ulp less one plus the kept part's last bit.
struct RoundingAtWidth {
  constexpr RoundingAtWidth() = default;
  constexpr explicit RoundingAtWidth(int width)
      : Drop(width - RoundedBits), HalfLess((uint64_t{1} << (Drop - 1)) - 1), Kept(~((uint64_t{1} << Drop) - 1)) {}
  uint64_t operator()(uint64_t x) const { return (x + HalfLess + ((x >> Drop) & 1)) & Kept; }
  int Drop = 1;
  uint64_t HalfLess = 0, Kept = 0;
};
// Every width's, made once: a scan loads its constants rather than shifting them out, which
// also leaves the scan's loop registers enough to keep own and Drop out of memory.
constexpr auto RoundingsAtWidth = [] {
  std::array<RoundingAtWidth, 65> table{};
  for (int width = RoundedBits + 1; width <= 64; ++width) table[static_cast<size_t>(width)] = RoundingAtWidth(width);
  return table;
}();

constexpr uint64_t Idle = SearchWorkspace::Idle;
constexpr uint64_t Unreached = SearchWorkspace::Unreached;
constexpr uint32_t NoRoad = SearchWorkspace::NoRoad;
using PointState = SearchWorkspace::PointState;

// One search's scale, weights, Best and place in the passes, shared by the fixed-point and the
// extended-precision passes so that the second can take over from the first.
struct SearchRun {
  TMatrix& M;
  SearchWorkspace& W;
  SearchIndex Target;  // a slot that stays unreached when it has no search index
  bool ShowSteps;
  std::array<uint64_t, 11> UnitWeight{};  // per road class
  std::array<long double, 11> Weight{};   // per road class
  long double Best = 0;                   // in the extended passes; in units Best is the target's label
  size_t ScanAt = 0;                      // index into the scan list

  long double Scale = 1;  // 2^-K: a unit's value
  // Exact: units hold at most 63 significant bits, and Scale is a power of two.
  long double CostOf(uint64_t units) const { return static_cast<long double>(units) * Scale; }

  // Runs the passes from ScanAt to the end; in whole units (Exact) it stops, false, at the
  // first scan whose candidates could reach UnitLimit (its label's cost at SafeUnits or above),
  // with ScanAt on that label.
  template <bool Exact>
  bool Passes();
  uint64_t SafeUnits = 0;  // UnitLimit less the dearest road's units

  // Best in units: the target's label, or UINT64_MAX, above every candidate, before it has one.
  uint64_t BestUnits() const {
    const uint64_t word = W.Points.Word[Target.Value()];
    return word == Unreached ? UINT64_MAX : word >> 1;
  }

  // Gives the points of list that have no label yet theirs, in the list's order. A point gets
  // its first label by being appended to the build list, so at the end of a pass this is the
  // order in which the pass labelled them; doing it here keeps the scans free of it. The
  // display is shown the new labels in that order.
  void LabelFirsts(const SearchIndex* list, size_t count) {
    uint32_t* const labels = W.PointLabel.data();
    SearchIndex* const labelPoint = W.LabelPoint.data();
    const uint32_t first = W.LabelCount;
    uint32_t next = first;
    for (size_t i = 0; i < count; ++i) {
      const SearchIndex p = list[i];
      const uint32_t label = labels[p.Value()];
      const bool fresh = label == NoNode;
      labelPoint[next] = p;  // the spare entry past the labels when p is not fresh
      labels[p.Value()] = label ^ ((label ^ next) & -static_cast<uint32_t>(fresh));
      next += fresh;
    }
    W.LabelCount = next;
    if (!ShowSteps) return;
    const std::vector<MapPoint>& at = *M.PointTable;
    for (uint32_t i = first; i < next; ++i) {
      if (i + 8 < next) __builtin_prefetch(&at[W.PointOf[labelPoint[i + 8]].Value()]);
      const MapPoint& step = at[W.PointOf[labelPoint[i]].Value()];
      M.Display->SearchDisplayStep(step.X, step.Y);
    }
  }

  // Turns the labels' and Best's units into the extended passes' doubles; waiting flags stay.
  void LeaveUnits() {
    const uint64_t bestUnits = BestUnits();
    if (bestUnits != UINT64_MAX) Best = CostOf(bestUnits);
    for (uint32_t i = 0; i < W.LabelCount; ++i) {
      uint64_t& word = W.Points.Word[W.LabelPoint[i].Value()];
      word = (word & Idle) | std::bit_cast<uint64_t>(static_cast<double>(CostOf(word >> 1))) << 1;
    }
  }
};

// A label waits in a list from its appending until its scan; an improved label is appended only
// when it is not waiting. The scan list is read by index while the build list grows; a label of
// the scan list is no longer waiting once its scan has begun (its own scan cannot improve it:
// weights are never negative).
//
// In whole units every candidate goes through the same writes, whether it improves or not: the
// word write puts the old word back, the way goes to the spare slot and the list entry is
// written past the list's end without being counted. Whether a candidate improves is a coin toss
// the processor cannot foresee; this way it costs no branch. Best is read from the target's
// word, where a candidate that improves the target's label writes it.
template <bool Exact>
bool SearchRun::Passes() {
  PointState& points = W.Points;
  const AdjacentRoad* const adjacency = W.Adjacency.data();
  const uint32_t* const adjacencyStart = W.AdjacencyStart.data();
  // Kept in locals while the passes run: the stores into the word array could otherwise alias
  // them and make every road reload them.
  std::array<uint64_t, 11> twiceWeight{};
  for (size_t c = 0; c < twiceWeight.size(); ++c) twiceWeight[c] = 2 * UnitWeight[c];
  const std::array<long double, 11> weight = Weight;
  const uint16_t target = Target.Value();
  const uint64_t* const targetWord = &points.Word[target];
  const uint64_t safeWord = 2 * SafeUnits;
  const uint64_t dearestRoad = 2 * (UnitLimit - SafeUnits);
  long double best = Best;
  size_t scanAt = ScanAt;
  SearchIndex* scan = W.ScanList.data();
  SearchIndex* build = W.BuildList.data();
  SearchIndex* built = build + W.BuildCount;
  for (;;) {
    const size_t scanCount = W.ScanCount;
    const size_t scannedBefore = scanAt;
    for (; scanAt < scanCount; ++scanAt) {
      if (scanAt + 4 < scanCount) {
        const uint16_t ahead = scan[scanAt + 4].Value();
        __builtin_prefetch(&points.Word[ahead]);
        __builtin_prefetch(adjacency + adjacencyStart[ahead]);
      }
      const uint16_t point = scan[scanAt].Value();
      const uint64_t own = points.Word[point] & ~Idle;  // twice the label's cost
      if (Exact && own >= safeWord) [[unlikely]] {
        ScanAt = scanAt;
        W.BuildCount = static_cast<size_t>(built - build);
        M.ScanCount += scanAt - scannedBefore;
        return false;
      }
      points.Word[point] = own | Idle;
      const uint32_t first = adjacencyStart[point], end = adjacencyStart[point + 1u];
      if constexpr (Exact) {
        // Twice a candidate's units, and the words, which hold twice the labels' units, compare
        // without masking the flag off: 2c < old & ~Idle for c below the label, 2c < Best's
        // word | Idle for c not above Best (Unreached, above every candidate, stands for the
        // initial Best until the target has a label). Doubling leaves the rounding to 40
        // significant bits as it is.
        auto relax = [&](auto round) {
          for (uint32_t way = first; way != end; ++way) {
            const AdjacentRoad road = adjacency[way];
            const uint16_t p = road.Other.Value();
            const uint64_t old = points.Word[p];
            const uint64_t c = own + twiceWeight[road.RoadClass] * road.Length;
            const uint64_t mask = -static_cast<uint64_t>(c < std::min(old & ~Idle, *targetWord | Idle));
            points.Word[p] = old ^ ((old ^ round(c)) & mask);
            // The slot chosen by arithmetic, which the compiler cannot turn into a branch.
            points.Way[PointTableSize + ((p - PointTableSize) & mask)] = way;
            *built = road.Other;
            built += mask & old & Idle;
          }
        };
        // The scan's candidates lie between own and top. Below 2^40 units they need no rounding;
        // of the same width as own, they all round at the same bit.
        const uint64_t top = own + dearestRoad;
        const auto width = static_cast<int>(std::bit_width(top));
        if (width <= RoundedBits + 1)
          relax([](uint64_t c) { return c; });
        else if (static_cast<int>(std::bit_width(own)) == width)
          relax(RoundingsAtWidth[static_cast<size_t>(width)]);
        else
          relax(RoundUnits);
      } else {
        const long double cost = std::bit_cast<double>(own >> 1);
        for (uint32_t way = first; way != end; ++way) {
          const AdjacentRoad road = adjacency[way];
          const uint16_t p = road.Other.Value();
          const uint64_t old = points.Word[p];
          const long double c = cost + weight[road.RoadClass] * road.Length;
          if (c > best) continue;
          if (old != Unreached && !(c < static_cast<long double>(std::bit_cast<double>(old >> 1)))) continue;
          const long double rounded = RoundToReal48(c);
          points.Word[p] = std::bit_cast<uint64_t>(static_cast<double>(rounded)) << 1;
          if (p == target) best = rounded;
          points.Way[p] = way;
          if (old & Idle) *built++ = road.Other;
        }
      }
    }
    M.ScanCount += scanCount - scannedBefore;
    const auto count = static_cast<size_t>(built - build);
    LabelFirsts(build, count);
    if (count == 0) {
      Best = best;
      ScanAt = scanAt;
      W.BuildCount = 0;
      return true;
    }
    std::swap(scan, build);
    W.ScanList.swap(W.BuildList);
    W.ScanCount = count;
    built = build;
    scanAt = 0;
  }
}

}  // namespace

void TMatrix::ClearSearch() {
  Nodes.clear();
  Visited.Clear();
  SearchRoot = NoNode;
}

bool TMatrix::SearchLeg(GlobalPoint start, GlobalPoint target, const TBeallitas& settings) {
  assert(workspace_ && NodeOf.size() == PointTableSize);
  if (start == target) return true;
  const auto weights = Weights(Mode, settings);
  const long double initialBest = RoundToReal48(1.7E38L);
  long double best = initialBest;
  ScanCount = 0;

  if (weights && start.Value() < PointTableSize) {
    SearchWorkspace& w = *workspace_;
    // Labels or marks left by a search or drawing without ClearSearch since would be taken for
    // this search's: start from none.
    ClearSearch();
    if (!w.AdjacencyCurrent) BuildAdjacency();
    const auto units = ToUnits(*weights);
    const SearchIndex targetIndex = target.Value() < PointTableSize ? w.IndexOf[target] : SearchIndex{PointTableSize};
    SearchRun run{.M = *this, .W = w, .Target = targetIndex, .ShowSteps = Display && PointTable, .Best = initialBest};
    // Weight of each road class; the graph holds classes 0..4 and 10 only.
    for (uint8_t c = 0; c < run.Weight.size(); ++c) {
      const auto entry = static_cast<size_t>(SettingsEntry(c));
      run.Weight[c] = (*weights)[entry];
      if (units) run.UnitWeight[c] = units->Units[entry];
    }
    if (units) {
      run.Scale = std::ldexp(1.0L, -units->K);
      run.SafeUnits = UnitLimit - 255 * *std::max_element(run.UnitWeight.begin(), run.UnitWeight.end());
    }

    const SearchIndex first = w.IndexOf[start];
    w.LabelPoint[0] = first;
    w.LabelCount = 1;
    w.PointLabel[first] = 0;
    w.Points.Word[first.Value()] = 0;  // waiting; 0 units and the double 0 alike
    w.Points.Way[first.Value()] = NoRoad;
    SearchRoot = 0;
    w.ScanList[0] = first;
    w.ScanCount = 1;
    w.BuildCount = 0;
    if (Display && PointTable) {
      const MapPoint& at = (*PointTable)[start.Value()];
      Display->SearchDisplayStart(at.X, at.Y);
    }

    bool exact = units.has_value();
    if (exact && !run.Passes<true>()) {
      run.LabelFirsts(w.BuildList.data(), w.BuildCount);
      run.LeaveUnits();
      exact = false;
    }
    if (!exact) run.Passes<false>();
    best = exact ? (run.BestUnits() == UINT64_MAX ? initialBest : run.CostOf(run.BestUnits())) : run.Best;

    // The labels as the listing reads them, each with the road that reaches its point and the
    // label it comes from, which the road entry's point names.
    const size_t labelCount = w.LabelCount;
    const SearchIndex* const labelPoint = w.LabelPoint.data();
    Nodes.resize(labelCount);
    for (size_t i = 0; i < labelCount; ++i) {
      // The labels lie scattered over the point and road tables: fetch ahead in two steps.
      if (i + 16 < labelCount) __builtin_prefetch(&w.Points.Way[labelPoint[i + 16].Value()]);
      if (i + 8 < labelCount) {
        const uint32_t way = w.Points.Way[labelPoint[i + 8].Value()];
        if (way != NoRoad) {
          __builtin_prefetch(&w.AdjacencyEdge[way]);
          __builtin_prefetch(&w.AdjacencyFrom[way]);
        }
        __builtin_prefetch(&w.Points.Word[labelPoint[i + 8].Value()]);
      }
      const SearchIndex p = labelPoint[i];
      const uint32_t way = w.Points.Way[p.Value()];
      SearchNode& node = Nodes[i];
      uint64_t& word = w.Points.Word[p.Value()];
      const uint64_t stored = word >> 1;
      node.Cost = static_cast<double>(exact ? run.CostOf(stored) : std::bit_cast<double>(stored));
      node.Point = w.PointOf[p];
      NodeOf[node.Point] = static_cast<uint32_t>(i);
      Visited.Set(node.Point);
      word = Unreached;
      if (way == NoRoad) {
        node.Pred = NoNode;
        node.Edge = NoEdge;
        node.Length = node.RoadClass = 0;
        continue;
      }
      const AdjacentRoad& road = w.Adjacency[way];
      node.Pred = w.PointLabel[w.AdjacencyFrom[way]];
      node.Edge = w.AdjacencyEdge[way];
      node.Length = road.Length;
      node.RoadClass = road.RoadClass;
    }
    for (size_t i = 0; i < labelCount; ++i) w.PointLabel[labelPoint[i]] = NoNode;
    if (Display) Display->SearchDisplayEnd();
    if (initialBest - best >= 100) return true;
  }

  if (Window) Window->SetCursor(CursorShape::Default);
  if (Messages) Messages->ShowMessage(Texts().MsgNoRoute);
  RouteValid = false;
  return false;
}

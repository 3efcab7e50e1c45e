/*
 * Pairs each candidate left edge with each candidate top edge and scores the resulting frame, by
 * CoveredArea first and by squared distance from the wanted corner second. The lowest score wins.
 * Nothing is kept between calls, so the result depends on the arguments alone.
 */
#include "app/floating_window_placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>

namespace {

// Overlap is summed per rectangle, so a spot under two of them counts twice.
int64_t CoveredArea(const QRect& frame, const std::vector<QRect>& keepClear) {
  int64_t covered = 0;
  for (const QRect& r : keepClear) {
    const QRect common = frame.intersected(r);
    if (!common.isEmpty()) covered += int64_t{common.width()} * common.height();
  }
  return covered;
}

}  // namespace

QRect PlaceFloatingFrame(const QRect& wanted, const QRect& available, const std::vector<QRect>& keepClear) {
  const QSize size = wanted.size();
  // A frame larger than the area can only start at the area's top-left corner.
  const int lastLeft = std::max(available.left(), available.right() + 1 - size.width());
  const int lastTop = std::max(available.top(), available.bottom() + 1 - size.height());
  std::vector<int> lefts{std::clamp(wanted.left(), available.left(), lastLeft), available.left(), lastLeft};
  std::vector<int> tops{std::clamp(wanted.top(), available.top(), lastTop), available.top(), lastTop};
  for (const QRect& r : keepClear) {
    if (r.isEmpty()) continue;
    // right() is the last pixel inside: for r spanning 100 to 199 and a frame 50 wide, the flush
    // lefts are 50 and 200.
    lefts.push_back(r.left() - size.width());
    lefts.push_back(r.right() + 1);
    tops.push_back(r.top() - size.height());
    tops.push_back(r.bottom() + 1);
  }

  QRect best = QRect(QPoint(lefts[0], tops[0]), size);
  auto bestScore = std::make_tuple(std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max());
  for (const int left : lefts) {
    if (left < available.left() || left > lastLeft) continue;
    for (const int top : tops) {
      if (top < available.top() || top > lastTop) continue;
      const QRect frame(QPoint(left, top), size);
      const int64_t dx = left - wanted.left(), dy = top - wanted.top();
      const auto score = std::make_tuple(CoveredArea(frame, keepClear), dx * dx + dy * dy);
      // Strictly less, so on a tie the earlier candidate stays; the clamped wanted place is tried
      // first.
      if (score < bestScore) {
        bestScore = score;
        best = frame;
      }
    }
  }
  return best;
}

#include "window_placement.h"

#include <algorithm>
#include <cstdlib>

namespace {

// One axis: the least shift that brings [start, start + length) inside
// [low, low + room), or low when it cannot fit.
int PlaceSpan(int start, int length, int low, int room) {
  if (length >= room) return low;
  if (start < low) return low;
  const int highest = low + room - length;
  return start > highest ? highest : start;
}

bool ClearOfAll(const QRect& window, const std::vector<QRect>& keepClear) {
  return std::none_of(keepClear.begin(), keepClear.end(),
                      [&](const QRect& kept) { return kept.intersects(window); });
}

}  // namespace

QPoint PlaceWindow(const QRect& usual, const QRect& available) {
  return {PlaceSpan(usual.x(), usual.width(), available.x(), available.width()),
          PlaceSpan(usual.y(), usual.height(), available.y(), available.height())};
}

std::optional<QRect> PlaceClearOf(const QRect& usual, QSize least,
                                  const std::vector<QRect>& keepClear, const QRect& available) {
  if (available.contains(usual) && ClearOfAll(usual, keepClear)) return usual;
  // Every free rectangle is bounded on each side by the area's edge or by
  // an edge of a kept rectangle: trying each such bound on each side finds
  // them all (a few kept rectangles give a few hundred tries).
  std::vector<int> lefts{available.left()}, rights{available.right()};
  std::vector<int> tops{available.top()}, bottoms{available.bottom()};
  for (const QRect& kept : keepClear) {
    if (kept.isEmpty()) continue;
    lefts.push_back(kept.right() + 1);
    rights.push_back(kept.left() - 1);
    tops.push_back(kept.bottom() + 1);
    bottoms.push_back(kept.top() - 1);
  }
  std::optional<QRect> best;
  qint64 bestArea = 0;
  int bestMove = 0;
  for (int left : lefts)
    for (int right : rights)
      for (int top : tops)
        for (int bottom : bottoms) {
          if (right < left || bottom < top) continue;
          const QRect room = QRect(QPoint(left, top), QPoint(right, bottom)) & available;
          if (room.width() < least.width() || room.height() < least.height()) continue;
          if (!ClearOfAll(room, keepClear)) continue;
          const QSize size = usual.size().boundedTo(room.size());
          const QRect placed(PlaceWindow(QRect(usual.topLeft(), size), room), size);
          const qint64 area = qint64(size.width()) * size.height();
          const int move = std::abs(placed.x() - usual.x()) + std::abs(placed.y() - usual.y());
          if (!best || area > bestArea || (area == bestArea && move < bestMove)) {
            best = placed;
            bestArea = area;
            bestMove = move;
          }
        }
  return best;
}

#include "window_placement.h"

namespace {

// One axis: the least shift that brings [start, start + length) inside
// [low, low + room), or low when it cannot fit.
int PlaceSpan(int start, int length, int low, int room) {
  if (length >= room) return low;
  if (start < low) return low;
  const int highest = low + room - length;
  return start > highest ? highest : start;
}

}  // namespace

QPoint PlaceWindow(const QRect& usual, const QRect& available) {
  return {PlaceSpan(usual.x(), usual.width(), available.x(), available.width()),
          PlaceSpan(usual.y(), usual.height(), available.y(), available.height())};
}

#include "model/glyph_transform.h"

#include <algorithm>

namespace {

int Clamped(int side) { return std::clamp(side, 0, kMaxDots); }

}  // namespace

bool TransformApplies(GlyphTransform transform, int x, int y) {
  const bool rotation = transform == GlyphTransform::RotateClockwise ||
                        transform == GlyphTransform::RotateCounterClockwise;
  return !rotation || Clamped(x) == Clamped(y);
}

DotMatrix Transformed(const DotMatrix& dots, int x, int y, GlyphTransform transform) {
  x = Clamped(x);
  y = Clamped(y);
  DotMatrix out = dots;
  if (x == 0 || y == 0 || !TransformApplies(transform, x, y)) return out;
  // A column is contiguous: moving columns copies y bytes at once, and every
  // row operation is a byte operation within one column. Only the first y
  // dots of a column move, the rest of it stays.
  auto column = [&](int c) { return out[c].begin(); };
  switch (transform) {
    case GlyphTransform::MirrorLeftRight:
      for (int c = 0; c < x; ++c) std::copy_n(dots[x - 1 - c].begin(), y, column(c));
      break;
    case GlyphTransform::ShiftLeft:
      for (int c = 0; c < x; ++c) std::copy_n(dots[(c + 1) % x].begin(), y, column(c));
      break;
    case GlyphTransform::ShiftRight:
      for (int c = 0; c < x; ++c) std::copy_n(dots[(c + x - 1) % x].begin(), y, column(c));
      break;
    case GlyphTransform::MirrorTopBottom:
      for (int c = 0; c < x; ++c) std::reverse(column(c), column(c) + y);
      break;
    case GlyphTransform::ShiftUp:
      for (int c = 0; c < x; ++c) std::rotate(column(c), column(c) + 1, column(c) + y);
      break;
    case GlyphTransform::ShiftDown:
      for (int c = 0; c < x; ++c) std::rotate(column(c), column(c) + y - 1, column(c) + y);
      break;
    // The top row becomes the right column.
    case GlyphTransform::RotateClockwise:
      for (int c = 0; c < x; ++c)
        for (int r = 0; r < y; ++r) out[c][r] = dots[r][x - 1 - c];
      break;
    // The top row becomes the left column.
    case GlyphTransform::RotateCounterClockwise:
      for (int c = 0; c < x; ++c)
        for (int r = 0; r < y; ++r) out[c][r] = dots[x - 1 - r][c];
      break;
    case GlyphTransform::Bolder:
      for (int c = 1; c < x; ++c)
        for (int r = 0; r < y; ++r)
          if (out[c][r] == 0 && dots[c - 1][r] != 0) out[c][r] = 1;
      break;
  }
  return out;
}

void TransformSet(Font& font, GlyphTransform transform) {
  if (!TransformApplies(transform, font.X, font.Y)) return;
  const int count = std::clamp(font.KS, 0, kMaxGlyphs);
  for (int g = 0; g < count; ++g)
    font.GlyphSet[g] = Transformed(font.GlyphSet[g], font.X, font.Y, transform);
}

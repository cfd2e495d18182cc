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
  // Only the first y dots of a column move, the rest of it stays.
  const DotMatrix::Column rows = DotMatrix::RowsMask(y);
  const auto put = [&](int c, DotMatrix::Column bits) {
    out.Bits(c) = (out.Bits(c) & ~rows) | (bits & rows);
  };
  switch (transform) {
    case GlyphTransform::MirrorLeftRight:
      for (int c = 0; c < x; ++c) put(c, dots.Bits(x - 1 - c));
      break;
    case GlyphTransform::ShiftLeft:
      for (int c = 0; c < x; ++c) put(c, dots.Bits((c + 1) % x));
      break;
    case GlyphTransform::ShiftRight:
      for (int c = 0; c < x; ++c) put(c, dots.Bits((c + x - 1) % x));
      break;
    case GlyphTransform::MirrorTopBottom:
      for (int c = 0; c < x; ++c) put(c, DotMatrix::Reversed(dots.Bits(c), y));
      break;
    case GlyphTransform::ShiftUp:
      for (int c = 0; c < x; ++c) {
        const DotMatrix::Column bits = dots.Bits(c) & rows;
        put(c, bits >> 1 | (bits & 1) << (y - 1));
      }
      break;
    case GlyphTransform::ShiftDown:
      for (int c = 0; c < x; ++c) {
        const DotMatrix::Column bits = dots.Bits(c) & rows;
        put(c, bits << 1 | bits >> (y - 1));
      }
      break;
    // The top row becomes the right column.
    case GlyphTransform::RotateClockwise: {
      const RowMasks lines = RowMasksOf(dots, x, y);
      for (int c = 0; c < x; ++c) put(c, lines[static_cast<std::size_t>(x - 1 - c)]);
      break;
    }
    // The top row becomes the left column.
    case GlyphTransform::RotateCounterClockwise: {
      const RowMasks lines = RowMasksOf(dots, x, y);
      for (int c = 0; c < x; ++c) put(c, DotMatrix::Reversed(lines[static_cast<std::size_t>(c)], x));
      break;
    }
    case GlyphTransform::Bolder:
      for (int c = 1; c < x; ++c) out.Bits(c) |= dots.Bits(c - 1) & rows;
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

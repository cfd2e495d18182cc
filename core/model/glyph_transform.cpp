/*
 * Moves dots a whole column word at a time where it can, in two families. Transformed and
 * TransformSet work inside an unchanged X by Y cell and leave the dots outside it as they were.
 * TurnedDots and TurnSet turn by quarters, may swap X and Y, and start from blank dots; TurnSet
 * then rebuilds the metrics to suit the turned glyphs.
 */
#include "model/glyph_transform.h"

#include <algorithm>
#include <utility>

namespace {

int Clamped(int side) { return std::clamp(side, 0, kMaxDots); }

}  // namespace

bool TransformApplies(GlyphTransform transform, int x, int y) {
  const bool rotation = transform == GlyphTransform::RotateClockwise ||
                        transform == GlyphTransform::RotateCounterClockwise;
  // The cell keeps its sides here, so a quarter turn needs a square one.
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
      // Adding x - 1 instead of subtracting 1 keeps the index from going negative: column 0 takes
      // column x - 1.
      for (int c = 0; c < x; ++c) put(c, dots.Bits((c + x - 1) % x));
      break;
    case GlyphTransform::MirrorTopBottom:
      for (int c = 0; c < x; ++c) put(c, DotMatrix::Reversed(dots.Bits(c), y));
      break;
    case GlyphTransform::ShiftUp:
      for (int c = 0; c < x; ++c) {
        const DotMatrix::Column bits = dots.Bits(c) & rows;
        // The top dot wraps to the foot: with y = 8, bit 0 goes to bit 7.
        put(c, bits >> 1 | (bits & 1) << (y - 1));
      }
      break;
    case GlyphTransform::ShiftDown:
      for (int c = 0; c < x; ++c) {
        const DotMatrix::Column bits = dots.Bits(c) & rows;
        // The old bottom dot is also shifted to bit y, outside the cell, where put masks it off.
        put(c, bits << 1 | bits >> (y - 1));
      }
      break;
    // The top row becomes the right column.
    case GlyphTransform::RotateClockwise: {
      const RowMasks lines = RowMasksOf(dots, x, y);
      // A row mask has column c in bit c, so a row serves directly as a column: the old left
      // column ends up as the top row.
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
      // Reads from dots, not from out; otherwise the ink of one column would run on through all
      // the columns to its right.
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

namespace {

// The remainder of a negative number is negative in C++, so 4 is added: -1 becomes 3, a turn the
// other way.
int Quarters(int quarters) { return (quarters % 4 + 4) % 4; }

}  // namespace

bool SetTurnFits(const FontShape& font, int quarters) {
  const bool odd = Quarters(quarters) % 2 == 1;
  const int x = odd ? font.Y : font.X, y = odd ? font.X : font.Y;
  return x >= kMinSide && x <= kMaxDots && y >= kMinSide && y <= kMaxDots;
}

DotMatrix TurnedDots(const DotMatrix& dots, int x, int y, int quarters) {
  x = Clamped(x);
  y = Clamped(y);
  DotMatrix out{};
  // Written column by column of the result, which is contiguous.
  switch (Quarters(quarters)) {
    case 0:
      for (int c = 0; c < x; ++c) out.Bits(c) = dots.Bits(c) & DotMatrix::RowsMask(y);
      break;
    case 1:  // the top row becomes the right column
      // With x = 3 and y = 2 the result has 2 columns of 3 rows, and the dot at column 0, row 0
      // lands in column 1, row 0.
      for (int c = 0; c < y; ++c)
        for (int r = 0; r < x; ++r) out[c][r] = dots[r][y - 1 - c];
      break;
    case 2:
      for (int c = 0; c < x; ++c) out.Bits(c) = DotMatrix::Reversed(dots.Bits(x - 1 - c), y);
      break;
    case 3:  // the top row becomes the left column
      for (int c = 0; c < y; ++c)
        for (int r = 0; r < x; ++r) out[c][r] = dots[x - 1 - r][c];
      break;
  }
  return out;
}

bool TurnSet(Font& font, int quarters) {
  if (!SetTurnFits(font, quarters)) return false;
  if (Quarters(quarters) == 0) return true;
  bool hadWidths = false;
  // Must be found before X is swapped and the metrics are reset, as both enter into the widths.
  for (int g = 0; g < font.KS && !hadWidths; ++g) hadWidths = font.Width(g) != font.X;
  const int oldX = font.X, oldY = font.Y;
  if (Quarters(quarters) % 2 == 1) std::swap(font.X, font.Y);
  // Goes over every stored glyph, not just the first KS, and passes the old sides because font.X
  // and font.Y may be swapped by now.
  for (int g = 0; g < font.GlyphSet.size(); ++g)
    font.GlyphSet[g] = TurnedDots(std::as_const(font.GlyphSet)[g], oldX, oldY, quarters);
  // The widths and the baseline were measured on the glyphs upright.
  SharedVector<uint8_t> widths(font.Metrics.Widths.size());
  font.Metrics = FontMetrics{};
  font.Metrics.Widths = std::move(widths);
  if (hadWidths) {
    const int stored = std::min(font.GlyphSet.size(), static_cast<int>(font.Metrics.Widths.size()));
    for (int g = 0; g < stored; ++g) {
      const InkBox ink = InkBoxOf(std::as_const(font.GlyphSet)[g], font.X, font.Y);
      // Ink from column 2, 5 wide, gives a width of 7; a glyph without ink gets 1.
      font.SetWidth(g, std::max(1, ink.left + ink.width));
    }
  }
  return true;
}

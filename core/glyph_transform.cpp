/*
 * Mirrors, turns, shifts and thickens glyphs held as column by row matrices. Transformed works on
 * one matrix and returns a new one; the two workspace functions apply it to the edited glyph alone
 * or to the whole set together with it. Sides are clamped to the matrix, and a turn of a cell that
 * is not square changes nothing.
 */
#include "glyph_transform.h"

#include <algorithm>

namespace {

int Clamped(int side) { return std::clamp(side, 0, kMaxDots); }

}  // namespace

bool TransformApplies(GlyphTransform transform, int x, int y) {
  const bool rotation = transform == GlyphTransform::RotateClockwise ||
                        transform == GlyphTransform::RotateCounterClockwise;
  return !rotation || Clamped(x) == Clamped(y);
}

// Dots outside x by y come through as they were, since the result starts as a copy.
DotMatrix Transformed(const DotMatrix& dots, int x, int y, GlyphTransform transform) {
  x = Clamped(x);
  y = Clamped(y);
  DotMatrix out = dots;
  if (x == 0 || y == 0 || !TransformApplies(transform, x, y)) return out;
  // Every case reads only from dots, so no case overwrites a dot it still needs.
  for (int c = 0; c < x; ++c)
    for (int r = 0; r < y; ++r) {
      uint8_t& dot = out[c][r];
      switch (transform) {
        case GlyphTransform::MirrorLeftRight:
          dot = dots[x - 1 - c][r];
          break;
        case GlyphTransform::MirrorTopBottom:
          dot = dots[c][y - 1 - r];
          break;
        // The top row becomes the right column.
        case GlyphTransform::RotateClockwise:
          // In an 8 by 8 cell, out[7][r] takes dots[r][0]. The swapped indices stay in range
          // because the sides are equal.
          dot = dots[r][x - 1 - c];
          break;
        // The top row becomes the left column.
        case GlyphTransform::RotateCounterClockwise:
          dot = dots[x - 1 - r][c];
          break;
        case GlyphTransform::ShiftLeft:
          dot = dots[(c + 1) % x][r];
          break;
        case GlyphTransform::ShiftRight:
          // Adding x - 1 instead of taking 1 away keeps column 0 from going negative: with x 8 it
          // takes column 7.
          dot = dots[(c + x - 1) % x][r];
          break;
        case GlyphTransform::ShiftUp:
          dot = dots[c][(r + 1) % y];
          break;
        case GlyphTransform::ShiftDown:
          dot = dots[c][(r + y - 1) % y];
          break;
        case GlyphTransform::Bolder:
          // Tests the source and not the result, so a lone dot grows by one column and does not
          // smear along the row.
          if (dot == 0 && c > 0 && dots[c - 1][r] != 0) dot = 1;
          break;
      }
    }
  return out;
}

void TransformEditMatrix(Workspace& ws, GlyphTransform transform) {
  ws.EditMatrix = Transformed(ws.EditMatrix, ws.X, ws.Y, transform);
}

void TransformWholeSet(Workspace& ws, GlyphTransform transform) {
  // Tested once before the loop, so the set is not touched at all when the turn does not fit.
  if (!TransformApplies(transform, ws.X, ws.Y)) return;
  const int count = std::clamp(ws.KS, 0, kMaxGlyphs);
  for (int g = 0; g < count; ++g)
    ws.GlyphSet[g] = Transformed(ws.GlyphSet[g], ws.X, ws.Y, transform);
  // EditMatrix is held apart from GlyphSet, so it needs the same change to stay in step.
  TransformEditMatrix(ws, transform);
}

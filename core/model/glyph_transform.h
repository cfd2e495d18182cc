#pragma once
// Mirrors, rotations, wrap-around shifts and "bolder" of a glyph within its
// X by Y dots. Dots outside X by Y are kept as they are: the GlyphStore holds
// 32 x 32 dots a glyph so that a later X+ or Y+ brings them back, and a
// transform must not lose or invent them.
//
// ASSUMPTION for every function here: 0 <= x, y <= kMaxDots. Other values are
// clamped to that range so that a bad caller cannot touch outside the matrix;
// with x or y 0 nothing changes.

#include "model/font.h"

enum class GlyphTransform {
  MirrorLeftRight,
  MirrorTopBottom,
  RotateClockwise,         // only when x == y
  RotateCounterClockwise,  // only when x == y
  ShiftLeft,               // the left column enters at the right
  ShiftRight,
  ShiftUp,  // the top row enters at the bottom
  ShiftDown,
  Bolder,  // every lit dot also lights its right neighbour inside x
};

// False only for a rotation of a glyph that is not square: turning X by Y
// into Y by X would push dots out of the region.
bool TransformApplies(GlyphTransform transform, int x, int y);

// The transformed dots. Where TransformApplies is false the result is the
// input unchanged, so a caller that records steps sees nothing to record.
// "Lit" is any value but 0; a dot "bolder" lights becomes 1, the others keep
// their value.
DotMatrix Transformed(const DotMatrix& dots, int x, int y, GlyphTransform transform);

// Glyphs 0 .. KS - 1, all within X by Y; glyphs from KS on stay as they
// are. Nothing changes where TransformApplies is false.
void TransformSet(Font& font, GlyphTransform transform);

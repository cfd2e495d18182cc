#pragma once
// Mirrors, rotations, wrap-around shifts and "bolder" of a glyph within its
// X by Y dots. Dots outside X by Y are kept as they are: the GlyphStore holds
// 64 x 64 dots a glyph so that a later X+ or Y+ brings them back, and a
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

// A turn of the whole set by quarters clockwise (any count, taken modulo 4:
// -1 and 3 are one turn to the left). An odd count swaps X and Y.
// The turned sizes lie within kMinSide..kMaxDots, as every size must.
bool SetTurnFits(const FontShape& font, int quarters);
// Every glyph of the store turns within X by Y; the dots outside that region
// are dropped, since they would come back sideways on a later X+ or Y+.
// Where the set has widths, each becomes its glyph's new ink width (the
// right edge of its ink + 1, at least 1), else they stay the default; the
// baseline and every other metric become the default. False, the set
// unchanged, where SetTurnFits is false.
bool TurnSet(Font& font, int quarters);
// The X by Y region of dots turned: Y by X dots for an odd count, 0 outside.
DotMatrix TurnedDots(const DotMatrix& dots, int x, int y, int quarters);

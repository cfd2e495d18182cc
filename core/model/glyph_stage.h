#pragma once
// What the writers take of each glyph of an output, found once: its
// character, advance, ink box and rows, so that no writer walks the codes or
// the dots on its own.

#include <vector>

#include "model/font.h"

// Under what each glyph is kept.
enum class GlyphKeys {
  // The character its code stands for in the set's code page (of a Unicode
  // set, the glyph's character); under code page none its own code; a code
  // that stands for no character, or is absent (Font::IsAbsent), is left out.
  Characters,
  // Its own code, every code of the range; an absent code blank.
  Codes,
};

struct StagedGlyph {
  int code = 0;            // in the set
  char32_t character = 0;  // its key (GlyphKeys)
  int advance = 0;         // in columns, 0..X (0: a zero width)
  InkBox ink;              // in the cell; all 0 without ink
  int baselineOffset = 0;  // the box's bottom row counted up from the baseline
                           // (cell row A - 1 is 0); 0 without ink
  int penOffset = 0;       // the box's left column counted from the pen (cell
                           // column Origin is 0), negative left of it; 0 without ink
  RowMasks rows{};         // the cell's rows, column c in bit c
};

// The record of glyph code drawn with other dots than those stored (the
// editor's grid shows a glyph not yet stored), under the given character.
StagedGlyph StageGlyph(const Font& font, int code, const DotMatrix& dots, char32_t character);
// The glyphs of the codes, in the order of the codes.
std::vector<StagedGlyph> StageGlyphs(const Font& font, CodeRange codes, GlyphKeys keys);

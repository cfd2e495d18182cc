#pragma once
// A set taken into another code page with its glyphs moved: each glyph to
// the code of its character in the new page, its width with it.
#include "model/font.h"

struct PageMove {
  GlyphStore glyphs{};
  std::array<uint8_t, kMaxGlyphs> widths{};
  // Glyphs of the set (codes 0..KS-1) holding dots within X by Y or a width
  // of their own that end outside the set: their character has no code in
  // the new page, or its code is KS or more, or they stand for no character.
  int dropped = 0;
  // The moved glyphs and widths differ from the font's.
  bool movesAny = false;
};

// The first glyph to claim a code keeps it. A page that gives codes no
// characters (none) has nothing to move: every glyph stays at its code.
PageMove MoveGlyphsToPage(const Font& font, CodePage page);

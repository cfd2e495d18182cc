#pragma once
// A set taken into another code page with its glyphs moved: each glyph to
// the code of its character in the new page, its width with it. Into
// Unicode, each glyph becomes the glyph of its character; out of it, each
// character the page has goes to its code.
#include "model/font.h"

struct PageMove {
  GlyphStore glyphs{};
  SharedVector<uint8_t> widths = SharedVector<uint8_t>(kMaxGlyphs);
  // The set's characters and count after the move: chars of a Unicode set.
  SharedVector<char32_t> chars;
  int ks = 0;
  // Glyphs the move leaves out: of a set of a single-byte page, those of
  // codes 0..KS-1 holding dots within X by Y or a width of their own whose
  // character has no code in the new page, or a code of KS or more, or that
  // stand for no character; of a Unicode set, every glyph whose character
  // the page lacks.
  int dropped = 0;
  // The moved glyphs and widths differ from the font's.
  bool movesAny = false;
};

// The first glyph to claim a code keeps it. A page that gives codes no
// characters (none) has nothing to move: every glyph stays at its code.
PageMove MoveGlyphsToPage(const Font& font, CodePage page);
// The move put in force: the font takes the page, the glyphs and widths,
// and with them the count and characters.
void TakePageMove(Font& font, CodePage page, PageMove move);

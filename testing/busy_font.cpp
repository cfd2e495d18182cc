/*
 * Fills the dots from seed, then sets ascent y - 1, width x - 1 for glyph 1 and width 1 for the
 * last glyph.
 */
#include "busy_font.h"

#include "font_compare.h"

Font BusyFont(int x, int y, int ks, unsigned seed) {
  Font font;
  font.X = x;
  font.Y = y;
  font.KS = ks;
  FillRandomly(font.GlyphSet, seed);
  font.Layout = {Orientation::G, ByteOrder::H, BitOrder::R, HexKind::heb};
  font.Codes = CodePage::Cp866;
  font.SetAscent(y - 1);
  font.SetWidth(1, x - 1);
  font.SetWidth(ks - 1, 1);
  return font;
}

#include "model/page_move.h"

namespace {

bool HoldsDots(const DotMatrix& dots, int x, int y) {
  for (int c = 0; c < x; ++c)
    for (int r = 0; r < y; ++r)
      if (dots[c][r] != 0) return true;
  return false;
}

}  // namespace

PageMove MoveGlyphsToPage(const Font& font, CodePage page) {
  PageMove move;
  if (font.Codes == CodePage::None || page == CodePage::None) {
    move.glyphs = font.GlyphSet;
    move.widths = font.Metrics.Widths;
    return move;
  }
  const CodeLookup lookup(page);
  std::array<bool, kMaxGlyphs> claimed{};
  for (int g = 0; g < kMaxGlyphs; ++g) {
    const std::optional<char32_t> character = CodeToUnicode(font.Codes, g);
    const std::optional<uint8_t> code = character ? lookup.Of(*character) : std::nullopt;
    const bool placed = code && !claimed[*code];
    if (placed) {
      claimed[*code] = true;
      move.glyphs[*code] = font.GlyphSet[g];
      move.widths[*code] = font.Metrics.Widths[g];
    }
    const bool ofSet = g < font.KS;
    const bool held = HoldsDots(font.GlyphSet[g], font.X, font.Y) || font.Width(g) != font.X;
    if (ofSet && held && (!placed || *code >= font.KS)) ++move.dropped;
  }
  move.movesAny = move.glyphs != font.GlyphSet || move.widths != font.Metrics.Widths;
  return move;
}

/*
 * Collects for each glyph its dots as row masks, the ink box found from them and the offsets
 * measured from that box; StageGlyphs picks the codes and keys, StageGlyph fills one record.
 */
#include "model/glyph_stage.h"

#include <algorithm>
#include <optional>

#include "text/code_page.h"

StagedGlyph StageGlyph(const Font& font, int code, const DotMatrix& dots, char32_t character) {
  StagedGlyph glyph;
  glyph.code = code;
  glyph.character = character;
  glyph.advance = font.Width(code);
  glyph.rows = RowMasksOf(dots, font.X, font.Y);
  glyph.ink = InkBoxOf(glyph.rows, font.Y);
  if (glyph.ink.width > 0) {
    // With an ascent of 12, ink from row 3 and 9 rows high ends on row 11 and gives 0; 11 rows
    // high gives -2, two rows below the baseline.
    glyph.baselineOffset = font.Ascent() - glyph.ink.top - glyph.ink.height;
    glyph.penOffset = glyph.ink.left - font.Origin();
  }
  return glyph;
}

std::vector<StagedGlyph> StageGlyphs(const Font& font, CodeRange codes, GlyphKeys keys) {
  const bool ownCodes = keys == GlyphKeys::Codes || font.Codes == CodePage::None;
  std::vector<StagedGlyph> glyphs;
  // A negative count cast to size_t would ask for a huge reserve.
  glyphs.reserve(static_cast<size_t>(std::max(0, codes.Count())));
  for (int code = codes.first; code <= codes.last; ++code) {
    // An absent code is left out where the characters are listed, and blank
    // where every code is written.
    if (keys == GlyphKeys::Characters && font.IsAbsent(code)) continue;
    const std::optional<char32_t> character =
        ownCodes ? std::optional<char32_t>(static_cast<char32_t>(code)) : font.CharacterOf(code);
    if (character) glyphs.push_back(StageGlyph(font, code, font.OutputDots(code), *character));
  }
  return glyphs;
}

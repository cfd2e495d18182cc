/*
 * Works out where every glyph lands when a set changes code page, as a PageMove value that leaves
 * the font untouched until TakePageMove installs it. MoveGlyphsToPage picks the path: a plain copy
 * where nothing moves, a list sorted by character into Unicode, or one slot per code into a
 * single-byte page. Where two glyphs want the same place, the lower index keeps it. The loss is
 * counted in dropped, which includes blank glyphs only on the way out of Unicode.
 */
#include "model/page_move.h"

#include <algorithm>
#include <utility>

namespace {

bool HoldsDots(const DotMatrix& dots, int x, int y) {
  for (int c = 0; c < x; ++c)
    for (int r = 0; r < y; ++r)
      if (dots[c][r] != 0) return true;
  return false;
}

// A blank glyph with an advance of its own, such as a space 3 columns wide where X is 5, is work
// too, so its loss counts.
bool HoldsWork(const Font& font, int g) {
  return HoldsDots(font.GlyphSet[g], font.X, font.Y) || font.Width(g) != font.X;
}

// Each glyph of the set with a character becomes the glyph of it.
PageMove IntoUnicode(const Font& font) {
  PageMove move;
  std::vector<std::pair<char32_t, int>> keyed;
  for (int g = 0; g < font.KS; ++g) {
    if (const std::optional<char32_t> character = font.CharacterOf(g))
      keyed.emplace_back(*character, g);
    else if (HoldsWork(font, g))
      ++move.dropped;
  }
  // By character, then code, so that the lowest code of a character wins.
  std::sort(keyed.begin(), keyed.end());
  std::vector<char32_t> chars;
  std::vector<uint8_t> widths;
  GlyphStore glyphs(0);
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    const int g = keyed[i].second;
    // Sorting has put equal characters side by side, so one look back is enough: codes 5 and 9 of
    // one character keep 5, and 9 counts if it holds work.
    if (i > 0 && keyed[i - 1].first == keyed[i].first) {
      if (HoldsWork(font, g)) ++move.dropped;
      continue;
    }
    chars.push_back(keyed[i].first);
    glyphs.push_back(font.GlyphSet[g]);
    widths.push_back(font.Metrics.Widths[static_cast<std::size_t>(g)]);
  }
  move.ks = static_cast<int>(chars.size());
  // Never fewer than kMaxGlyphs: 200 characters still get 256 glyphs, 300 get 300. The added
  // widths are 0, the default.
  glyphs.resize(std::max(kMaxGlyphs, move.ks));
  widths.resize(static_cast<std::size_t>(glyphs.size()), 0);
  move.glyphs = std::move(glyphs);
  move.widths = std::move(widths);
  move.chars = std::move(chars);
  move.movesAny = true;
  return move;
}

// Each character the page has goes to its code; a set of all 256 codes.
PageMove OutOfUnicode(const Font& font, CodePage page) {
  PageMove move;
  move.ks = kMaxGlyphs;
  std::array<bool, kMaxGlyphs> claimed{};
  std::vector<uint8_t>& widths = move.widths.Edit();
  for (int g = 0; g < font.KS; ++g) {
    // Relies on each glyph below KS of a Unicode set having a character.
    const std::optional<uint8_t> code = UnicodeToCode(page, *font.CharacterOf(g));
    if (!code || claimed[*code]) {
      ++move.dropped;
      continue;
    }
    claimed[*code] = true;
    move.glyphs[*code] = font.GlyphSet[g];
    widths[*code] = font.Metrics.Widths[static_cast<std::size_t>(g)];
  }
  move.movesAny = true;
  return move;
}

}  // namespace

PageMove MoveGlyphsToPage(const Font& font, CodePage page) {
  if (font.IsUnicode() && page == CodePage::Unicode) {
    PageMove move;
    move.glyphs = font.GlyphSet;
    move.widths = font.Metrics.Widths;
    move.chars = font.Chars;
    move.ks = font.KS;
    return move;
  }
  if (page == CodePage::Unicode) return IntoUnicode(font);
  if (font.IsUnicode()) return OutOfUnicode(font, page);
  PageMove move;
  move.ks = font.KS;
  if (font.Codes == CodePage::None || page == CodePage::None) {
    move.glyphs = font.GlyphSet;
    move.widths = font.Metrics.Widths;
    return move;
  }
  const CodeLookup lookup(page);
  std::array<bool, kMaxGlyphs> claimed{};
  std::vector<uint8_t>& widths = move.widths.Edit();
  // Runs over all 256 codes, not just KS, so glyphs hidden by a smaller count travel too.
  for (int g = 0; g < kMaxGlyphs; ++g) {
    const std::optional<char32_t> character = CodeToUnicode(font.Codes, g);
    const std::optional<uint8_t> code = character ? lookup.Of(*character) : std::nullopt;
    const bool placed = code && !claimed[*code];
    if (placed) {
      claimed[*code] = true;
      move.glyphs[*code] = font.GlyphSet[g];
      widths[*code] = font.Metrics.Widths[static_cast<std::size_t>(g)];
    }
    const bool ofSet = g < font.KS;
    // With KS 128, a glyph going from code 100 to 200 is in the store but outside the set, so it
    // counts as dropped.
    if (ofSet && HoldsWork(font, g) && (!placed || *code >= font.KS)) ++move.dropped;
  }
  move.movesAny = move.glyphs != font.GlyphSet || move.widths != font.Metrics.Widths;
  return move;
}

void TakePageMove(Font& font, CodePage page, PageMove move) {
  font.Codes = page;
  font.KS = move.ks;
  font.GlyphSet = std::move(move.glyphs);
  font.Metrics.Widths = std::move(move.widths);
  font.Chars = std::move(move.chars);
}

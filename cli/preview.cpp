#include "preview.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "text/char_list.h"
#include "text/cp1251.h"

namespace {

// Beyond the last code point: marks bytes that are no UTF-8.
constexpr char32_t kNotUtf8 = 0x110000;

// The code points of UTF-8 text; a byte that does not begin a well-formed
// sequence becomes kNotUtf8.
std::vector<char32_t> CodePointsOf(std::string_view utf8) {
  std::vector<char32_t> points;
  for (size_t i = 0; i < utf8.size();) points.push_back(DecodeUtf8(utf8, i).value_or(kNotUtf8));
  return points;
}

}  // namespace

PreviewCodes PreviewCodesOf(std::string_view utf8, const Font& font) {
  PreviewCodes result;
  const int ks = font.KS;
  const CodePage page = font.Codes;
  for (char32_t codePoint : CodePointsOf(utf8)) {
    if (codePoint == kNotUtf8) {
      result.error = "the text is not valid UTF-8";
      return result;
    }
    if (font.IsUnicode()) {
      result.glyphs.push_back(font.GlyphOf(codePoint));
      continue;
    }
    const std::optional<uint8_t> code = UnicodeToCode(page, codePoint);
    const std::string shown = CodePointName(codePoint);
    if (!code) {
      result.error = "character " + shown + " has no code in " + CodePageName(page);
      return result;
    }
    if (*code >= ks) {
      result.error = "character " + shown + " (code " + std::to_string(*code) +
                     ") is outside the set of " + std::to_string(ks) + " glyphs";
      return result;
    }
    result.glyphs.push_back(*code);
  }
  return result;
}

std::string PreviewPicture(const Font& font, const std::vector<int>& glyphs, int spacing) {
  std::string out;
  if (glyphs.empty()) return out;
  const std::string gap(static_cast<size_t>(std::max(spacing, 0)), '.');
  const int x = font.X, y = font.Y;
  for (int r = 0; r < y; ++r) {
    for (size_t i = 0; i < glyphs.size(); ++i) {
      if (i > 0) out += gap;
      const int g = glyphs[i];
      if (g < 0) {
        // The text preview window's box for a character without a glyph.
        for (int c = 0; c < x; ++c)
          out += (c == 0 || r == 0 || c == x - 1 || r == y - 1) && (c + r) % 2 == 0 ? '#' : '.';
        continue;
      }
      const DotMatrix& glyph = font.GlyphSet[g];
      // Each glyph as wide as its advance, as text is laid out.
      for (int c = 0; c < font.Width(g); ++c) out += glyph[c][r] == 1 ? '#' : '.';
    }
    out += '\n';
  }
  return out;
}

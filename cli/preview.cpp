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

PreviewCodes PreviewCodesOf(std::string_view utf8, int ks, CodePage page) {
  PreviewCodes result;
  for (char32_t codePoint : CodePointsOf(utf8)) {
    if (codePoint == kNotUtf8) {
      result.error = "the text is not valid UTF-8";
      return result;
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
    result.codes.push_back(static_cast<char>(*code));
  }
  return result;
}

std::string PreviewPicture(const Font& font, std::string_view codes, int spacing) {
  std::string out;
  if (codes.empty()) return out;
  const std::string gap(static_cast<size_t>(std::max(spacing, 0)), '.');
  for (int r = 0; r < font.Y; ++r) {
    for (size_t i = 0; i < codes.size(); ++i) {
      if (i > 0) out += gap;
      const auto code = static_cast<uint8_t>(codes[i]);
      const DotMatrix& glyph = font.GlyphSet[code];
      // Each glyph as wide as its advance, as text is laid out.
      for (int c = 0; c < font.Width(code); ++c) out += glyph[c][r] == 1 ? '#' : '.';
    }
    out += '\n';
  }
  return out;
}

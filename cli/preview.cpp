#include "preview.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "text/cp1251.h"

namespace {

std::string CodePointName(char32_t codePoint) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  return name;
}

// Beyond the last code point: marks bytes that are no UTF-8.
constexpr char32_t kNotUtf8 = 0x110000;

// The code points of UTF-8 text; a byte that does not begin a well-formed
// sequence becomes kNotUtf8.
std::vector<char32_t> CodePointsOf(std::string_view utf8) {
  std::vector<char32_t> points;
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int length = 0;
    char32_t point = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
      length = 1;
      point = lead;
    } else if (lead >= 0xC2 && lead < 0xE0) {
      length = 2;
      point = lead & 0x1Fu;
      smallest = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      length = 3;
      point = lead & 0x0Fu;
      smallest = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF5) {
      length = 4;
      point = lead & 0x07u;
      smallest = 0x10000;
    }
    bool ok = length > 0 && i + length <= utf8.size();
    for (int k = 1; ok && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      ok = (next & 0xC0u) == 0x80u;
      point = (point << 6) | (next & 0x3Fu);
    }
    ok = ok && point >= smallest && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
    points.push_back(ok ? point : kNotUtf8);
    i += ok ? length : 1;
  }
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

/*
 * Builds the whole BDF text in one string, only reading the set. The codes to write are gathered
 * first, because the CHARS count stands ahead of the glyph records. The header and properties
 * follow, then one record for each gathered code, its dots packed into hex rows.
 */
#include "bdf_file.h"

#include <optional>
#include <vector>

#include "cp1251.h"

namespace {

// A dash would shift the fields of the FONT line, and a quote or line break would break the
// FAMILY_NAME line. The unsigned cast keeps bytes from 0x80 up, which a signed char would make
// negative and so turn into "_".
std::string XlfdField(const std::string& text) {
  std::string field;
  for (char c : text)
    field.push_back(c == '-' || c == '?' || c == '*' || c == ',' || c == '"' ||
                            static_cast<unsigned char>(c) < 0x20
                        ? '_'
                        : c);
  return field.empty() ? "Rastrion" : field;
}

std::string Hex(unsigned value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(digits, '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4) text[i] = kDigits[value & 15];
  return text;
}

}  // namespace

std::string WriteBdfFile(const Font& font, const std::string& family) {
  const std::string x = std::to_string(font.X);
  const std::string y = std::to_string(font.Y);
  // Adding half of Y rounds to nearest: 8x12 gives 8006 / 12 = 667, where plain division gives
  // 666. Y must not be 0.
  const std::string swidth = std::to_string((font.X * 1000 + font.Y / 2) / font.Y);
  const int rowBytes = (font.X + 7) / 8;

  std::vector<std::pair<int, char32_t>> glyphs;
  for (int code = 0; code < font.KS; ++code) {
    const char32_t character = Cp1251ToUnicode(static_cast<uint8_t>(code));
    // A code without a character shows only on the way back: what it maps to has no code.
    if (UnicodeToCp1251(character)) glyphs.emplace_back(code, character);
  }

  std::string out;
  out.reserve(200 + glyphs.size() * (90 + static_cast<size_t>(font.Y) * (rowBytes * 2 + 1)));
  out += "STARTFONT 2.1\n";
  out += "FONT -Rastrion-" + XlfdField(family) + "-Medium-R-Normal--" + y + "-" +
         std::to_string(font.Y * 10) + "-72-72-C-" + std::to_string(font.X * 10) + "-ISO10646-1\n";
  out += "SIZE " + y + " 72 72\n";
  out += "FONTBOUNDINGBOX " + x + " " + y + " 0 0\n";
  // The count must match the property lines up to ENDPROPERTIES.
  out += "STARTPROPERTIES 8\n";
  out += "FAMILY_NAME \"" + XlfdField(family) + "\"\n";
  out += "PIXEL_SIZE " + y + "\n";
  out += "POINT_SIZE " + std::to_string(font.Y * 10) + "\n";
  out += "SPACING \"C\"\n";
  out += "FONT_ASCENT " + y + "\n";
  out += "FONT_DESCENT 0\n";
  out += "CHARSET_REGISTRY \"ISO10646\"\n";
  out += "CHARSET_ENCODING \"1\"\n";
  out += "ENDPROPERTIES\n";
  out += "CHARS " + std::to_string(glyphs.size()) + "\n";
  for (const auto& [code, character] : glyphs) {
    out += "STARTCHAR U+" + Hex(character, 4) + "\n";
    out += "ENCODING " + std::to_string(character) + "\n";
    out += "SWIDTH " + swidth + " 0\n";
    out += "DWIDTH " + x + " 0\n";
    out += "BBX " + x + " " + y + " 0 0\n";
    out += "BITMAP\n";
    const DotMatrix& dots = font.GlyphSet[code];
    for (int row = 0; row < font.Y; ++row) {
      // Columns past X shift in zeros to fill the last byte: with X = 5, dots 10101 become
      // 10101000, written "A8". The X test comes first, so dots is not read beyond the cell's
      // width.
      unsigned bits = 0;
      for (int column = 0; column < rowBytes * 8; ++column)
        bits = bits << 1 | (column < font.X && dots[column][row] ? 1 : 0);
      out += Hex(bits, rowBytes * 2) + "\n";
    }
    out += "ENDCHAR\n";
  }
  out += "ENDFONT\n";
  return out;
}

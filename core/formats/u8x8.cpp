/*
 * Turns a set into the C source of a u8x8 font: a comment, the section macro's fallback, then one
 * array of four header bytes and eight column bytes a glyph. The writer does not check the size
 * itself, so U8x8Unfit must have returned an empty string first. The overloads that take
 * OutputOptions unpack the options and pass them to the same code.
 */
#include "formats/u8x8.h"

#include "formats/c_array.h"
#include "formats/u8g2.h"
#include "text/cp1251.h"
#include "text/language.h"

namespace {

// Prints the low 8 bits as two digits, so 26 gives 0x1A.
std::string Hex(unsigned value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return std::string("0x") + kDigits[value >> 4 & 15] + kDigits[value & 15];
}

}  // namespace

std::string U8x8Unfit(const Font& font) {
  if (font.X <= 8 && font.Y <= 8) return {};
  return InLanguage("для u8x8 нужно не больше 8 на 8 точек, в наборе ",
                    "u8x8 takes at most 8 by 8 dots, the set has ") +
         std::to_string(font.X) + "x" + std::to_string(font.Y);
}

std::string WriteU8x8Font(const Font& font, const std::string& name, const std::string& program,
                          bool utf8Comments, std::optional<CodeRange> range) {
  const CodeRange codes = range.value_or(WholeSet(font));
  // Both ends are included. The array's declared size rests on this count and must match the loop
  // below: codes 32..127 make 96 glyphs and 772 bytes.
  const int count = codes.last - codes.first + 1;
  std::string out;
  out += "/* " + std::to_string(font.X) + "x" + std::to_string(font.Y) + " dots, " +
         GlyphCountTitle(font, range) + ", as a u8x8 font of 8x8 tiles; glyph n stands\n";
  out += "   for character code n (" + std::string(CodePageTitle(font.Codes)) +
         "). Select it with u8x8.setFont(" + name + ")\n";
  out += "   (u8x8_SetFont(&u8x8, " + name + ") in C). Its declaration is in " + name +
         ".h. Written by " + program + ". */\n";
  out += "#include <stdint.h>\n\n";
  out += U8g2SectionFallback("U8X8");
  out += "const uint8_t " + name + "[" + std::to_string(4 + 8 * count) + "] U8X8_FONT_SECTION(\"" +
         name + "\") = {\n";
  out += "  " + std::to_string(codes.first) + ", " + std::to_string(codes.last) +
         ", 1, 1,  // first, last, tiles across and down\n";
  for (int g = codes.first; g <= codes.last; ++g) {
    out += " ";
    const DotMatrix& glyph = font.OutputDots(g);
    for (int c = 0; c < 8; ++c) {
      unsigned column = 0;
      // Columns right of the set's width never enter this loop and stay 0. Lit rows 0 and 2 give
      // 0x05; a height of at most 8 keeps the bits within Hex's two digits.
      for (int r = 0; c < font.X && r < font.Y; ++r)
        if (glyph[c][r] == 1) column |= 1u << r;
      out += " " + Hex(column) + ",";
    }
    out += "  // " + CodeTitle(g, utf8Comments, font.Codes) + "\n";
  }
  out += "};\n";
  return out;
}

std::string U8x8Unfit(const Font& font, const OutputOptions&) { return U8x8Unfit(font); }

std::string WriteU8x8Font(const Font& font, const OutputOptions& options) {
  return WriteU8x8Font(font, options.name, options.program, options.utf8Comments, options.range);
}

std::string WriteU8x8Declaration(const Font&, const OutputOptions& options) {
  return WriteU8g2Declaration(options.name, options.program, "u8x8");
}

/*
 * Writes the set as an Adafruit GFX header in three linked parts: the packed bitmaps, a glyph
 * table with offsets into them, and the font record that points to both. The glyphs share one
 * size, so an offset is simply the glyph's number times its bytes, and the two loops must keep the
 * same order.
 */
#include "gfx_font.h"

#include <cstdint>
#include <vector>

#include "cp1251.h"

namespace {

std::string Hex2(unsigned value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return {'0', 'x', kDigits[(value >> 4) & 15], kDigits[value & 15]};
}

}  // namespace

std::string WriteGfxFont(const Font& font, const std::string& name, const std::string& program) {
  constexpr int kBytesPerLine = 12;
  // Rounded up to whole bytes: 5 by 7 is 35 dots and takes 5 bytes, the last 5 bits of them
  // unused.
  const int glyphBytes = (font.X * font.Y + 7) / 8;
  const std::string x = std::to_string(font.X);
  const std::string y = std::to_string(font.Y);

  std::string out;
  out.reserve(600 + static_cast<size_t>(font.KS) * (60 + glyphBytes * 6));
  out += "// " + x + "x" + y + " dots, " + std::to_string(font.KS) +
         " glyphs; glyph n stands for character code n (Windows-1251).\n";
  out += "// An Adafruit GFX font: include gfxfont.h (Adafruit_GFX.h) before this header,\n";
  out += "// from one source file only, and select it with setFont(&" + name + ").\n";
  out += "// Written by " + program + ".\n";
  out += "#ifndef PROGMEM\n#define PROGMEM\n#endif\n\n";

  out += "const uint8_t " + name + "Bitmaps[] PROGMEM = {\n";
  std::vector<uint8_t> bytes(glyphBytes);
  for (int g = 0; g < font.KS; ++g) {
    // The buffer serves one glyph after another and dots are only ORed in, so it must be cleared
    // first.
    std::fill(bytes.begin(), bytes.end(), 0);
    int bit = 0;
    // Rows follow each other without padding, the high bit first: at width 5, row 1 column 0 is
    // bit 5, the mask 0x04 in byte 0.
    for (int row = 0; row < font.Y; ++row)
      for (int column = 0; column < font.X; ++column, ++bit)
        if (font.GlyphSet[g][column][row])
          bytes[bit / 8] |= static_cast<uint8_t>(0x80 >> (bit % 8));
    out += "  // " + CodeTitle(g) + "\n";
    for (int k = 0; k < glyphBytes; ++k) {
      out += k % kBytesPerLine == 0 ? "  " : " ";
      out += Hex2(bytes[k]);
      if (!(g == font.KS - 1 && k == glyphBytes - 1)) out += ",";
      if (k % kBytesPerLine == kBytesPerLine - 1 || k == glyphBytes - 1) out += "\n";
    }
  }
  out += "};\n\n";

  out += "const GFXglyph " + name + "Glyphs[] PROGMEM = {\n";
  // Width, height, advance, x offset and y offset. At height 8 the last is -7, which puts the
  // bottom row on the baseline.
  const std::string shape = x + ", " + y + ", " + x + ", 0, " + std::to_string(1 - font.Y) + "}";
  for (int g = 0; g < font.KS; ++g) {
    out += "  {" + std::to_string(g * glyphBytes) + ", " + shape;
    out += g == font.KS - 1 ? "  " : ", ";
    out += "// " + CodeTitle(g) + "\n";
  }
  out += "};\n\n";

  // The casts drop const because the GFXfont fields point to non-const data.
  out += "const GFXfont " + name + " PROGMEM = {(uint8_t *)" + name + "Bitmaps, (GFXglyph *)" +
         name + "Glyphs, 0, " + std::to_string(font.KS - 1) + ", " + std::to_string(font.Y + 1) +
         "};\n";
  return out;
}

#include "formats/gfx.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "formats/c_array.h"
#include "model/glyph_stage.h"
#include "text/cp1251.h"

namespace {

std::string Hex2(unsigned value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return {'0', 'x', kDigits[(value >> 4) & 15], kDigits[value & 15]};
}

}  // namespace

std::string WriteGfxFont(const Font& font, const std::string& name, const std::string& program,
                         bool utf8Comments, std::optional<CodeRange> range) {
  const CodeRange codes = range.value_or(WholeSet(font));
  constexpr int kBytesPerLine = 12;
  const std::string x = std::to_string(font.X);
  const std::string y = std::to_string(font.Y);

  // Each glyph's bitmap is its ink box, row by row, padded to a whole byte.
  const std::vector<StagedGlyph> staged = StageGlyphs(font, codes, GlyphKeys::Codes);
  std::vector<int> offsets(staged.size());
  std::vector<std::vector<uint8_t>> bitmaps(staged.size());
  int total = 0;
  for (size_t i = 0; i < staged.size(); ++i) {
    const InkBox& ink = staged[i].ink;
    std::vector<uint8_t>& bytes = bitmaps[i];
    offsets[i] = total;
    bytes.assign(static_cast<size_t>((ink.width * ink.height + 7) / 8), 0);
    int bit = 0;
    for (int row = ink.top; row < ink.top + ink.height; ++row) {
      uint32_t rest = staged[i].rows[row] >> ink.left;
      for (int column = 0; column < ink.width; ++column, ++bit, rest >>= 1)
        if (rest & 1) bytes[bit / 8] |= static_cast<uint8_t>(0x80 >> (bit % 8));
    }
    total += static_cast<int>(bytes.size());
  }

  std::string out;
  out.reserve(600 + static_cast<size_t>(font.KS) * 60 + static_cast<size_t>(total) * 6);
  // A baseline of the set's own is told, so that the header reads back
  // into the very set: the boxes alone do not say where it is.
  const std::string baseline =
      font.Metrics.Ascent > 0 ? ", " + std::to_string(font.Ascent()) + " rows above the baseline"
                              : std::string();
  out += "// " + x + "x" + y + " dots" + baseline + ", " + GlyphCountTitle(font, range) +
         "; glyph n stands for character code n (" + CodePageTitle(font.Codes) + ").\n";
  out += "// An Adafruit GFX font: select it with setFont(&" + name + ").\n";
  out += OneCopyNote(name, "// ") + "\n";
  out += "// Written by " + program + ".\n";
  const std::string guard = IncludeGuard(name, "_GFX");
  out += "#pragma once\n#ifndef " + guard + "\n#define " + guard + "\n";
  out += "#include <Adafruit_GFX.h>\n";
  out += FirmwarePrelude(true) + "\n";
  // Extern in C++ too, so that each table is one definition for the program.
  auto table = [&](const std::string& type, const std::string& array) {
    return "RASTRION_EXTERN const " + type + " " + array + " PROGMEM RASTRION_SHARED = {";
  };

  const int glyphCount = codes.Count();
  out += DeclarationsOnly(name, "extern const uint8_t " + name + "Bitmaps[" +
                                    std::to_string(std::max(total, 1)) +
                                    "] PROGMEM;\nextern const GFXglyph " + name + "Glyphs[" +
                                    std::to_string(glyphCount) +
                                    "] PROGMEM;\nextern const GFXfont " + name + " PROGMEM;\n");
  out += table("uint8_t", name + "Bitmaps[]") + "\n";
  int written = 0;
  for (size_t i = 0; i < staged.size(); ++i) {
    const std::vector<uint8_t>& bytes = bitmaps[i];
    out += "  // " + CodeTitle(staged[i].code, utf8Comments, font.Codes) + "\n";
    const int count = static_cast<int>(bytes.size());
    for (int k = 0; k < count; ++k, ++written) {
      out += k % kBytesPerLine == 0 ? "  " : " ";
      out += Hex2(bytes[static_cast<size_t>(k)]);
      if (written < total - 1) out += ",";
      if (k % kBytesPerLine == kBytesPerLine - 1 || k == count - 1) out += "\n";
    }
  }
  // A set without ink still needs an array of one byte: C has no empty one.
  if (total == 0) out += "  0x00\n";
  out += "};\n\n";

  // The GFX baseline is under the cursor's row 0: cell row r lands at
  // r + 1 - A, so with no descent the bottom row is on the cursor's line.
  out += table("GFXglyph", name + "Glyphs[]") + "\n";
  for (size_t i = 0; i < staged.size(); ++i) {
    const StagedGlyph& glyph = staged[i];
    const InkBox& ink = glyph.ink;
    const bool empty = ink.width == 0;
    out += "  {" + std::to_string(offsets[i]) + ", " + std::to_string(ink.width) + ", " +
           std::to_string(ink.height) + ", " + std::to_string(glyph.advance) + ", " +
           std::to_string(empty ? 0 : ink.left) + ", " +
           std::to_string(empty ? 0 : -(glyph.baselineOffset + ink.height - 1)) + "}";
    out += glyph.code == codes.last ? "  " : ", ";
    out += "// " + CodeTitle(glyph.code, utf8Comments, font.Codes) + "\n";
  }
  out += "};\n\n";

  out += table("GFXfont", name) + "(uint8_t *)" + name + "Bitmaps, (GFXglyph *)" + name +
         "Glyphs, " + std::to_string(codes.first) + ", " + std::to_string(codes.last) + ", " +
         std::to_string(font.Y + 1) + "};\n";
  out += "#endif\n";
  out += Utf8TextFunctions(font, name);
  out += "\n#endif /* " + guard + " */\n";
  return out;
}

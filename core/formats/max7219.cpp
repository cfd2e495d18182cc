#include "formats/max7219.h"

#include "formats/c_array.h"
#include "model/glyph_stage.h"
#include "text/cp1251.h"
#include "text/language.h"

std::string Max7219Unfit(const Font& font) {
  if (font.Y <= 8) return {};
  return InLanguage("для MAX7219 нужно не больше 8 строк, в наборе ",
                    "MAX7219 takes at most 8 rows, the set has ") +
         std::to_string(font.Y);
}

std::string WriteMax7219Font(const Font& font, const std::string& name, const std::string& program,
                             bool utf8Comments, std::optional<CodeRange> range) {
  const CodeRange codes = range.value_or(WholeSet(font));
  const std::string guard = IncludeGuard(name, "_MAX7219");
  std::string out;
  // Only a baseline of the set's own is told: the default is the bottom row.
  const std::string baseline =
      font.Metrics.Ascent > 0 ? ", " + std::to_string(font.Ascent()) + " rows above the baseline"
                              : std::string();
  out += "// " + std::to_string(font.X) + "x" + std::to_string(font.Y) + " dots" + baseline +
         PenColumnNote(font) + ", " +
         GlyphCountTitle(font, range) + "; glyph n stands for character code n (" +
         CodePageTitle(font.Codes) + ").\n";
  out += "// A font table of MD_MAX72XX: select it with setFont(" + name +
         "). Each glyph is its width,\n";
  out += "// then a byte a column, the left column first, the top row in bit 0.\n";
  out += "// Written by " + program + ".\n";
  out += "#pragma once\n#ifndef " + guard + "\n#define " + guard + "\n";
  out += "#include <stdint.h>\n";
  out += FirmwarePrelude(true) + "\n";
  out += "RASTRION_EXTERN const uint8_t " + name + "[] PROGMEM RASTRION_SHARED = {\n";
  out += "  'F', 1, " + std::to_string(codes.first) + ", " + std::to_string(codes.last) + ", " +
         std::to_string(font.Y) + ",\n";
  // The table has no pen: a glyph is its columns from the cell's left edge
  // through its advance, so that ink left of the pen keeps its dots.
  const int pen = font.Origin();
  for (const StagedGlyph& glyph : StageGlyphs(font, codes, GlyphKeys::Codes)) {
    // The library draws no glyph over the one before: a glyph of width 0
    // keeps its ink as columns of its own, up to its last inked one.
    const int width = glyph.advance > 0 ? pen + glyph.advance
                                        : std::max(pen, glyph.ink.left + glyph.ink.width);
    out += "  " + std::to_string(width) + ",";
    for (int c = 0; c < width; ++c) {
      unsigned column = 0;
      for (int r = 0; r < font.Y && c < font.X; ++r) column |= (glyph.rows[r] >> c & 1u) << r;
      out += " " + std::to_string(column);
      if (glyph.code != codes.last || c != width - 1) out += ",";
    }
    out += "  // " + CodeTitle(glyph.code, utf8Comments, font.Codes) + "\n";
  }
  out += "};\n\n#endif /* " + guard + " */\n";
  return out;
}

std::string Max7219Unfit(const Font& font, const OutputOptions&) { return Max7219Unfit(font); }

std::string WriteMax7219Font(const Font& font, const OutputOptions& options) {
  return WriteMax7219Font(font, options.name, options.program, options.utf8Comments, options.range);
}

#include "bitmap_font.h"

#include <algorithm>
#include <optional>

#include "cp1251.h"
#include "language.h"

// Too large is tested first, so 40x2 is reported as larger than the limit. A cell that passes also
// keeps the column and row indexes of PlaceFont inside the dot matrix.
std::string CellRefusal(int width, int height) {
  const std::string size =
      InLanguage("шрифт ", "font ") + std::to_string(width) + "x" + std::to_string(height) + ": ";
  if (width > kMaxDots || height > kMaxDots)
    return size + InLanguage("больше ", "larger than ") + std::to_string(kMaxDots) + "x" +
           std::to_string(kMaxDots);
  if (width < kMinSide || height < kMinSide)
    return size + InLanguage("меньше ", "smaller than ") + std::to_string(kMinSide) + "x" +
           std::to_string(kMinSide);
  return {};
}

FontImport PlaceFont(const BitmapFont& font) {
  FontImport result;
  result.message = CellRefusal(font.cellWidth, font.cellHeight);
  if (!result.message.empty()) return result;
  result.X = font.cellWidth;
  result.Y = font.cellHeight;

  // The first glyph to claim a code keeps it, as a font's own lookup would.
  std::array<int, kMaxGlyphs> glyphOfCode;
  glyphOfCode.fill(-1);
  const int count = static_cast<int>(font.glyphs.size());
  for (int i = 0; i < count; ++i) {
    if (font.byIndex) {
      if (i < kMaxGlyphs) glyphOfCode[i] = i;
      continue;
    }
    for (char32_t character : font.glyphs[i].characters) {
      const std::optional<uint8_t> code = UnicodeToCp1251(character);
      if (code && glyphOfCode[*code] < 0) glyphOfCode[*code] = i;
    }
  }

  // The metrics are found in a font of the cell's size, so that a value of
  // the size itself is the default.
  Font metrics;
  metrics.X = result.X;
  metrics.Y = result.Y;
  if (font.ascent > 0) metrics.SetAscent(std::clamp(font.ascent, 1, result.Y));
  std::vector<bool> counted(font.glyphs.size(), false);
  for (int code = 0; code < kMaxGlyphs; ++code) {
    const int index = glyphOfCode[code];
    if (index < 0) {
      // 0x98 stands for no character, so no font can lack it.
      if (font.byIndex || UnicodeToCp1251(Cp1251ToUnicode(static_cast<uint8_t>(code))))
        ++result.missingCodes;
      continue;
    }
    const FontGlyph& glyph = font.glyphs[index];
    // Clamped into the cell; a monospaced font keeps X everywhere.
    if (glyph.advance > 0) metrics.SetWidth(code, std::clamp(glyph.advance, 1, result.X));
    int dropped = 0;
    for (int y = 0; y < glyph.height; ++y) {
      for (int x = 0; x < glyph.width; ++x) {
        if (!glyph.dots[static_cast<size_t>(y) * glyph.width + x]) continue;
        const int column = glyph.column + x;
        const int row = glyph.row + y;
        if (column < 0 || column >= result.X || row < 0 || row >= result.Y)
          ++dropped;
        else
          result.glyphs[code][column][row] = 1;
      }
    }
    if (!counted[index]) result.droppedDots += dropped;
    counted[index] = true;
  }
  result.metrics = metrics.Metrics;
  result.accepted = true;
  return result;
}

void ApplyFontImport(Font& font, const FontImport& import) {
  font.X = import.X;
  font.Y = import.Y;
  font.KS = kMaxGlyphs;
  font.Metrics = import.metrics;
  // The glyphs are placed by their Windows-1251 codes.
  font.Codes = CodePage::Windows1251;
  font.GlyphSet = import.glyphs;
}

std::string FontImportNotes(const FontImport& import) {
  std::string notes;
  if (import.droppedDots > 0)
    notes = InLanguage("обрезано точек: ", "dots cut off: ") + std::to_string(import.droppedDots);
  if (import.missingCodes > 0) {
    if (!notes.empty()) notes += ", ";
    notes += InLanguage("кодов без символа: ", "codes without a glyph: ") +
             std::to_string(import.missingCodes);
  }
  return notes;
}

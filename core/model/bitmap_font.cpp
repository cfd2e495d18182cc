#include "model/bitmap_font.h"

#include <algorithm>
#include <optional>

#include "text/language.h"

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

std::optional<Placement> PlacementOf(const std::optional<CodePage>& ownPage,
                                     const ImportCodes& codes) {
  if (codes.fontsOwn) {
    if (!ownPage) return std::nullopt;
    return Placement{true, *ownPage};
  }
  if (ownPage == CodePage::None) return Placement{true, CodePage::None};
  return Placement{codes.page == CodePage::None, codes.page};
}

std::string NoOwnPageRefusal() {
  return InLanguage("шрифт в Unicode: своей кодовой страницы у него нет",
                    "the font is in Unicode: it has no code page of its own");
}

FontImport PlaceFont(const BitmapFont& font, const ImportCodes& codes) {
  FontImport result;
  result.fontPage = font.ownPage;
  result.message = CellRefusal(font.cellWidth, font.cellHeight);
  if (!result.message.empty()) return result;
  const std::optional<Placement> placement = PlacementOf(font.ownPage, codes);
  if (!placement) {
    result.message = NoOwnPageRefusal();
    return result;
  }
  result.X = font.cellWidth;
  result.Y = font.cellHeight;
  result.codePage = placement->page;
  if (font.ownPage == CodePage::None) result.whyOwnCodes = font.whyOwnCodes;
  result.names = font.names;

  // The first glyph to claim a code keeps it, as a font's own lookup would.
  std::array<int, kMaxGlyphs> glyphOfCode;
  glyphOfCode.fill(-1);
  const int count = static_cast<int>(font.glyphs.size());
  for (int i = 0; i < count; ++i) {
    const FontGlyph& glyph = font.glyphs[i];
    if (placement->byOwnCodes) {
      for (uint32_t code : glyph.codes)
        if (code < kMaxGlyphs && glyphOfCode[code] < 0) glyphOfCode[code] = i;
      continue;
    }
    for (char32_t character : glyph.characters) {
      const std::optional<uint8_t> code = UnicodeToCode(placement->page, character);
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
      // Windows-1251's 0x98 stands for no character, so no font can lack it;
      // every code of page none may hold a glyph.
      if (placement->page == CodePage::None || CodeToUnicode(placement->page, code)) {
        ++result.missingCodes;
        result.missingCodeSet.set(static_cast<std::size_t>(code));
      }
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
  font.KS = import.KS;
  if (import.layout) {
    font.Layout.orientation = import.layout->orientation;
    font.Layout.byteOrder = import.layout->byteOrder;
    font.Layout.bitOrder = import.layout->bitOrder;
  }
  font.Metrics = import.metrics;
  font.Codes = import.codePage;
  font.GlyphSet = import.glyphs;
  // A code the font has no glyph for stands for nothing in the set either.
  font.Absent = import.codePage == CodePage::Unicode ? CodeFlags{} : import.missingCodeSet;
}

std::string CodeRanges(const std::bitset<kMaxGlyphs>& codes) {
  // A few runs tell where the gaps are; a scattered set would fill a screen.
  constexpr int kMostRuns = 8;
  const auto hex = [](int code) {
    const char* digits = "0123456789ABCDEF";
    return std::string{'0', 'x', digits[code >> 4], digits[code & 15]};
  };
  std::string text;
  int runs = 0;
  for (int code = 0; code < kMaxGlyphs; ++code) {
    if (!codes[static_cast<std::size_t>(code)]) continue;
    int last = code;
    while (last + 1 < kMaxGlyphs && codes[static_cast<std::size_t>(last + 1)]) ++last;
    if (runs == kMostRuns) return text + ", ...";
    if (runs++ > 0) text += ", ";
    text += last == code ? hex(code) : hex(code) + "-" + hex(last);
    code = last;
  }
  return text;
}

std::string FontImportNotes(const FontImport& import) {
  std::string notes;
  if (import.droppedDots > 0)
    notes = InLanguage("обрезано точек: ", "dots cut off: ") + std::to_string(import.droppedDots);
  if (import.missingCodes > 0) {
    if (!notes.empty()) notes += ", ";
    notes += InLanguage("кодов без символа: ", "codes without a glyph: ") +
             std::to_string(import.missingCodes);
    if (const std::string ranges = CodeRanges(import.missingCodeSet); !ranges.empty())
      notes += " (" + ranges + ")";
  }
  if (!import.whyOwnCodes.empty()) {
    if (!notes.empty()) notes += "; ";
    notes += import.whyOwnCodes +
             InLanguage(": глиф кода n шрифта стоит на коде n, кодовая страница none",
                        ": the font's glyph of code n is at code n, code page none");
  }
  return notes;
}

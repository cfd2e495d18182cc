// Fuzzes the reader of firmware fonts in C (GFX headers, C arrays,
// MD_MAX72XX tables, u8g2, u8x8 and LVGL fonts). A refused source must leave
// the font as it was; an accepted one changes only X, Y, KS, the metrics,
// the page, the layout and the dots, and the set it gives writes as a GFX
// header that reads back the same (a Unicode set: as the u8g2 or LVGL font
// it came from), and as an MD_MAX72XX table (of at most 8 rows) that reads
// back its metrics and each glyph's dots up to its width.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "busy_font.h"
#include "font_compare.h"
#include "import_codes.h"
#include "formats/gfx.h"
#include "formats/lvgl.h"
#include "formats/max7219.h"
#include "formats/u8g2.h"
#include "model/font.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_c_font: %s %s\n", what, detail.c_str());
  std::abort();
}

const Font& KnownFont() {
  static const Font set = BusyFont(7, 12, 99, 4242);
  return set;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static Font set;
  set = KnownFont();
  const FontImport font = ReadCFont(text);
  if (!font.accepted) {
    if (font.message.empty()) Fail("refused without a reason");
    return 0;
  }
  const bool unicode = font.codePage == CodePage::Unicode;
  if (font.KS < 1 || font.KS > (unicode ? kMaxUnicodeGlyphs : kMaxGlyphs) || font.droppedDots < 0)
    Fail("counts out of range");
  for (int g = 0; g < font.glyphs.size(); ++g)
    for (int c = 0; c < kMaxDots; ++c)
      for (int r = 0; r < kMaxDots; ++r)
        if (font.glyphs[g][c][r] > 1 || (font.glyphs[g][c][r] && (c >= font.X || r >= font.Y)))
          Fail("a dot outside the cell");
  ApplyFontImport(set, font);
  if (const std::string fault = LoadedSetFault(set); !fault.empty()) Fail("loaded:", fault);
  Font expected = WithImportedParts(KnownFont(), set);
  expected.Layout = set.Layout;
  if (!(set == expected)) Fail("an import changed", FontDifference(set, expected));

  if (unicode) {
    if (LooksLikeLvglFont(text)) {
      // Every character of a set read from LVGL is one LVGL draws.
      const FontImport again = ReadCFont(WriteLvglFont(set, "fuzz", "fuzz"));
      if (!again.accepted) Fail("our LVGL font refused:", again.message);
      Font back = set;
      ApplyFontImport(back, again);
      if (!(back == set)) Fail("our LVGL font reads back different", FontDifference(back, set));
      return 0;
    }
    // A u8g2 font of glyphs above 255 is a Unicode set: ours in u8g2 reads back whole.
    if (!U8g2Unfit(set, false).empty()) return 0;
    const FontImport u8g2 = ReadCFont(WriteU8g2Font(set, "fuzz", "fuzz", false));
    if (!u8g2.accepted) Fail("our u8g2 font refused:", u8g2.message);
    if (u8g2.chars != set.Chars || u8g2.glyphs != set.GlyphSet)
      Fail("our u8g2 font reads back different");
    return 0;
  }
  const FontImport again = ReadCFont(WriteGfxFont(set, "fuzz", "fuzz"));
  if (!again.accepted) Fail("our GFX header refused:", again.message);
  if (again.X != set.X || again.Y != set.Y || again.KS != set.KS || again.glyphs != set.GlyphSet ||
      !(again.metrics == set.Metrics) || again.codePage != set.Codes)
    Fail("our GFX header reads back different");

  if (!Max7219Unfit(set).empty() || set.IsUnicode()) return 0;
  const FontImport table = ReadCFont(WriteMax7219Font(set, "fuzz", "fuzz"));
  if (!table.accepted) Fail("our MD_MAX72XX table refused:", table.message);
  if (table.X != set.X || table.Y != set.Y || table.KS != set.KS ||
      !(table.metrics == set.Metrics) || table.codePage != set.Codes)
    Fail("our MD_MAX72XX table reads back a different size, metrics or page");
  for (int g = 0; g < set.KS; ++g)
    for (int c = 0; c < set.Width(g); ++c)
      for (int r = 0; r < set.Y; ++r)
        if (table.glyphs[g][c][r] != set.GlyphSet[g][c][r])
          Fail("our MD_MAX72XX table reads back different dots, glyph", std::to_string(g));
  return 0;
}

// Fuzzes the reader of firmware fonts in C (GFX headers, C arrays, LVGL
// fonts). A refused source must leave the font as it was; an accepted one
// changes only X, Y, KS, the metrics, the page, the layout and the dots,
// and the set it gives writes as a GFX header (a Unicode set: as an LVGL
// font) that reads back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "busy_font.h"
#include "font_compare.h"
#include "formats/gfx.h"
#include "formats/lvgl.h"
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
  Font expected = KnownFont();
  expected.X = set.X;
  expected.Y = set.Y;
  expected.KS = set.KS;
  expected.Metrics = set.Metrics;
  expected.Codes = set.Codes;
  expected.Layout = set.Layout;
  expected.GlyphSet = set.GlyphSet;
  expected.Chars = set.Chars;
  expected.Absent = set.Absent;
  if (!(set == expected)) Fail("an import changed", FontDifference(set, expected));

  if (unicode) {
    // Every character of a set read from LVGL is one LVGL draws.
    const FontImport again = ReadCFont(WriteLvglFont(set, "fuzz", "fuzz"));
    if (!again.accepted) Fail("our LVGL font refused:", again.message);
    Font back = set;
    ApplyFontImport(back, again);
    if (!(back == set)) Fail("our LVGL font reads back different", FontDifference(back, set));
    return 0;
  }
  const FontImport again = ReadCFont(WriteGfxFont(set, "fuzz", "fuzz"));
  if (!again.accepted) Fail("our GFX header refused:", again.message);
  if (again.X != set.X || again.Y != set.Y || again.KS != set.KS || again.glyphs != set.GlyphSet ||
      !(again.metrics == set.Metrics) || again.codePage != set.Codes)
    Fail("our GFX header reads back different");
  return 0;
}

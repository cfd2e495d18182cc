// Fuzzes the Windows bitmap font reader (.fon, .fnt) and the placement of
// each strike that fits into a set. A refused file must give its reason; an
// accepted strike must make a valid set with glyphs of the strike's height.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "font_compare.h"
#include "fonts/winfnt.h"
#include "import_codes.h"
#include "model/bitmap_font.h"
#include "model/font.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_winfnt: %s %s\n", what, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const WinFontStrikes read = ReadWinFontStrikes(bytes);
  if (!read.ok) {
    if (read.error.empty()) Fail("refused without a reason");
    return 0;
  }
  if (read.strikes.empty()) Fail("accepted without a strike");
  const ImportCodes codes = ImportCodesOfInput(bytes);
  for (const WinFontStrike& strike : read.strikes) {
    if (strike.offset > size || size - strike.offset < strike.size) Fail("strike out of the file");
    // Only a strike that fits is ever decoded by the import.
    if (!CellRefusal(strike.width, strike.height).empty()) continue;
    const BitmapFont font = WinFontOfStrike(bytes, strike);
    for (const FontGlyph& glyph : font.glyphs) {
      if (glyph.dots.size() != static_cast<size_t>(glyph.width) * glyph.height)
        Fail("glyph dots do not match its size");
      if (glyph.height != strike.height || glyph.width > strike.width) Fail("glyph outside the cell");
    }
    const FontImport import = PlaceFont(font, codes);
    if (!import.accepted) {
      if (import.message.empty()) Fail("placement refused without a reason");
      continue;
    }
    if (const std::string fault = ImportedPageFault(import, codes); !fault.empty())
      Fail(fault.c_str());
    Font set;
    ApplyFontImport(set, import);
    if (const std::string fault = LoadedSetFault(set); !fault.empty()) Fail("loaded:", fault);
    if (import.droppedDots != 0) Fail("a glyph of the strike lost dots");
  }
  return 0;
}

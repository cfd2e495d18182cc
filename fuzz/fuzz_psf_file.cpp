// Fuzzes the PSF reader and the placement of its font into a set. A refused
// font must leave the font exactly as it was; an accepted one may change
// only X, Y, KS and the dots, and must make a valid set.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "busy_font.h"
#include "font_compare.h"
#include "formats/psf.h"
#include "import_codes.h"
#include "model/bitmap_font.h"
#include "model/font.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_psf_file: %s %s\n", what, detail.c_str());
  std::abort();
}

const Font& KnownFont() {
  static const Font set = BusyFont(9, 7, 77, 4321);
  return set;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static Font set;
  set = KnownFont();

  const PsfReadResult psf = ReadPsfFont(bytes);
  if (!psf.ok) {
    if (psf.error.empty()) Fail("refused without a reason");
    return 0;
  }
  for (const FontGlyph& glyph : psf.font.glyphs)
    if (glyph.dots.size() != static_cast<size_t>(glyph.width) * glyph.height)
      Fail("glyph dots do not match its size");
  const ImportCodes codes = ImportCodesOfInput(bytes);
  const FontImport import = PlaceFont(psf.font, codes);
  if (!import.accepted) {
    if (import.message.empty()) Fail("placement refused without a reason");
    if (!(set == KnownFont())) Fail("refused font changed", FontDifference(set, KnownFont()));
    return 0;
  }
  if (const std::string fault = ImportedPageFault(import, codes); !fault.empty())
    Fail(fault.c_str());
  ApplyFontImport(set, import);
  if (const std::string fault = LoadedSetFault(set); !fault.empty()) Fail("loaded:", fault);
  Font expected = WithImportedParts(KnownFont(), set);
  if (!(set == expected)) Fail("an import changed", FontDifference(set, expected));
  // A PSF has no baseline and no advances.
  if (set.HasMetrics()) Fail("a PSF gave metrics");
  // A set of a single-byte page holds every code; a Unicode set, each glyph once.
  if (set.IsUnicode() ? set.KS < 1 || set.KS > kMaxUnicodeGlyphs : set.KS != kMaxGlyphs)
    Fail("glyph count out of place");
  return 0;
}

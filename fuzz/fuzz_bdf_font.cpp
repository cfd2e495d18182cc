// Fuzzes the font import as the editor and the converter call it, with
// BDF as the main door (FreeType takes PCF, OTB and gzip through the same
// one), through a code page the input chooses. A refused font must leave
// the font as it was; an accepted one changes only X, Y, KS, the
// metrics, the page and the dots, and its BDF export reads back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "busy_font.h"
#include "font_compare.h"
#include "font_import.h"
#include "formats/bdf.h"
#include "import_codes.h"
#include "model/font.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_bdf_font: %s %s\n", what, detail.c_str());
  std::abort();
}

const Font& KnownFont() {
  static const Font set = BusyFont(5, 11, 40, 999);
  return set;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static Font set;
  set = KnownFont();

  const ImportCodes codes = ImportCodesOfInput(bytes);
  const FontImport import = ImportFontBytes(bytes, "fuzz.bdf", std::nullopt, codes);
  if (!import.accepted) {
    if (import.message.rfind("fuzz.bdf: ", 0) != 0)
      Fail("refusal does not name the file:", import.message);
    if (!(set == KnownFont())) Fail("refused font changed", FontDifference(set, KnownFont()));
    return 0;
  }
  if (import.droppedDots < 0 || import.missingCodes < 0 || import.missingCodes > kMaxGlyphs)
    Fail("counts out of range");
  if (const std::string fault = ImportedPageFault(import, codes); !fault.empty())
    Fail(fault.c_str());
  ApplyFontImport(set, import);
  if (const std::string fault = LoadedSetFault(set); !fault.empty()) Fail("loaded:", fault);
  Font expected = WithImportedParts(KnownFont(), set);
  if (!(set == expected)) Fail("an import changed", FontDifference(set, expected));

  const Font carried = CarriedByBdf(set);
  const FontImport again =
      ImportFontBytes(WriteBdfFile(set, "fuzz"), "again.bdf", std::nullopt, {set.Codes});
  if (!again.accepted) Fail("exported BDF refused:", again.message);
  if (again.X != set.X || again.Y != set.Y || again.glyphs != carried.GlyphSet ||
      again.droppedDots != 0 || !(again.metrics == carried.Metrics) || again.codePage != set.Codes)
    Fail("exported BDF reads back different");
  if (set.IsUnicode() && again.chars != set.Chars.items())
    Fail("exported BDF reads back other characters");
  return 0;
}

// Fuzzes the PCF reader as the converter calls it, without FreeType, through
// a code page the input chooses: every glyph's dots match its size, a
// refused font names the file and leaves the set as it was, an accepted one
// changes only what an import may change.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "busy_font.h"
#include "font_compare.h"
#include "fonts/pcf.h"
#include "import_codes.h"
#include "model/font.h"
#include "own_readers.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_pcf_font: %s %s\n", what, detail.c_str());
  std::abort();
}

const Font& KnownFont() {
  static const Font set = BusyFont(6, 13, 50, 1234);
  return set;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static Font set;
  set = KnownFont();

  const PcfReadResult pcf = ReadPcfFont(bytes);
  if (!pcf.ok) {
    if (pcf.error.empty()) Fail("refused without a reason");
  } else {
    for (const X11Glyph& glyph : pcf.font.glyphs)
      if (!glyph.dots.empty() &&
          glyph.dots.size() != static_cast<size_t>(glyph.width) * glyph.height)
        Fail("glyph dots do not match its size");
    for (const auto& [code, glyph] : pcf.font.codes)
      if (glyph >= pcf.font.glyphs.size() || code > 0xFFFF) Fail("a code out of range");
  }
  const ImportCodes codes = ImportCodesOfInput(bytes);
  const std::optional<FontImport> own =
      ImportWithOwnReaders(bytes, "fuzz.pcf", std::nullopt, codes);
  // Not a font of ours at all (gzip, OpenType): FreeType's part.
  if (!own) {
    if (pcf.ok) Fail("a PCF read was not taken for one");
    return 0;
  }
  const FontImport& import = *own;
  if (!import.accepted) {
    if (import.message.rfind("fuzz.pcf: ", 0) != 0)
      Fail("refusal does not name the file:", import.message);
    return 0;
  }
  if (!pcf.ok) Fail("a refused PCF imported");
  if (import.droppedDots < 0 || import.missingCodes < 0 || import.missingCodes > kMaxGlyphs)
    Fail("counts out of range");
  if (const std::string fault = ImportedPageFault(import, codes); !fault.empty())
    Fail(fault.c_str());
  ApplyFontImport(set, import);
  if (const std::string fault = LoadedSetFault(set); !fault.empty()) Fail("loaded:", fault);
  Font expected = WithImportedParts(KnownFont(), set);
  if (!(set == expected)) Fail("an import changed", FontDifference(set, expected));
  return 0;
}

// Fuzzes Unifont's .hex reader and the placement of its font into a set. A
// refused file must say why; an accepted one must make a valid set, and a
// set the writer takes must read back into the same glyphs.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "font_compare.h"
#include "fonts/unifont_hex.h"
#include "formats/table.h"
#include "import_codes.h"
#include "model/bitmap_font.h"
#include "model/font.h"

namespace {

// It never returns, so the code after a check may rely on what was checked; the abort is what the
// fuzzer reports as a crash for this input.
[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_unifont_hex: %s %s\n", what, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const UnifontHexReadResult hex = ReadUnifontHex(bytes);
  if (!hex.ok) {
    if (hex.error.empty()) Fail("refused without a reason");
    return 0;
  }
  for (size_t i = 0; i < hex.font.glyphs.size(); ++i) {
    const FontGlyph& glyph = hex.font.glyphs[i];
    if (glyph.dots.size() != static_cast<size_t>(glyph.width) * glyph.height)
      Fail("glyph dots do not match its size");
    // The comparison is strict, so two neighbouring glyphs with the same first character fail as
    // well as two in the wrong order.
    if (i > 0 && glyph.characters[0] <= hex.font.glyphs[i - 1].characters[0])
      Fail("glyphs not ascending");
  }
  const ImportCodes codes = ImportCodesOfInput(bytes);
  const FontImport import = PlaceFont(hex.font, codes);
  if (!import.accepted) {
    if (import.message.empty()) Fail("placement refused without a reason");
    return 0;
  }
  if (const std::string fault = ImportedPageFault(import, codes); !fault.empty())
    Fail(fault.c_str());
  Font set;
  set.Codes = codes.page;
  ApplyFontImport(set, import);
  if (const std::string fault = LoadedSetFault(set); !fault.empty()) Fail("loaded:", fault);
  // A set the writer cannot express ends the run without a failure, because the round trip below
  // holds only for sets it takes.
  if (!UnifontHexUnfit(set, {}).empty()) return 0;
  const std::string again = WriteUnifontHex(set, {});
  const UnifontHexReadResult back = ReadUnifontHex(again);
  // An empty text is the one output the reader may refuse; the run then ends on the next line, as
  // there is nothing to compare.
  if (!back.ok && !again.empty()) Fail("its own output refused:", back.error);
  if (!back.ok) return 0;
  // Placed by the set's own page rather than by the input's codes, so that index g can be compared
  // on both sides.
  const FontImport reread = PlaceFont(back.font, ImportCodes{set.Codes});
  if (!reread.accepted) Fail("its own output not placed:", reread.message);
  // Only dots inside the set's X by Y are compared, and a glyph with no character is skipped
  // before the reread set is indexed.
  for (int g = 0; g < set.KS; ++g)
    for (int x = 0; x < set.X; ++x)
      for (int y = 0; y < set.Y; ++y)
        if (set.CharacterOf(g) && reread.glyphs[g][x][y] != set.GlyphSet[g][x][y])
          Fail("a dot changed through its own output");
  return 0;
}

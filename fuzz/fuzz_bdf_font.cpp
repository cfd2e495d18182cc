// Fuzzes the font import as the editor and the converter call it, with
// BDF as the main door (FreeType takes PCF, OTB and gzip through the same
// one), through a code page the input chooses. A refused font must leave
// the Workspace as it was; an accepted one changes only X, Y, KS, the
// metrics, the page and the dots, and its BDF export reads back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "formats/bdf.h"
#include "busy_workspace.h"
#include "font_import.h"
#include "import_codes.h"
#include "model/workspace.h"
#include "workspace_compare.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_bdf_font: %s %s\n", what, detail.c_str());
  std::abort();
}

const Workspace& KnownWorkspace() {
  static const Workspace ws = BusyWorkspace(5, 11, 40, 999);
  return ws;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static Workspace ws;
  ws = KnownWorkspace();

  const ImportCodes codes = ImportCodesOfInput(bytes);
  const FontImport import = ImportFontBytes(bytes, "fuzz.bdf", std::nullopt, codes);
  if (!import.accepted) {
    if (import.message.rfind("fuzz.bdf: ", 0) != 0)
      Fail("refusal does not name the file:", import.message);
    if (!(ws == KnownWorkspace()))
      Fail("refused font changed", WorkspaceDifference(ws, KnownWorkspace()));
    return 0;
  }
  if (import.droppedDots < 0 || import.missingCodes < 0 || import.missingCodes > kMaxGlyphs)
    Fail("counts out of range");
  if (const std::string fault = ImportedPageFault(import, codes); !fault.empty())
    Fail(fault.c_str());
  ApplyFontImport(ws.font, import);
  if (const std::string fault = LoadedSetFault(ws); !fault.empty()) Fail("loaded:", fault);
  Workspace expected = KnownWorkspace();
  expected.font.X = ws.font.X;
  expected.font.Y = ws.font.Y;
  expected.font.KS = ws.font.KS;
  expected.font.Metrics = ws.font.Metrics;
  expected.font.Codes = ws.font.Codes;
  expected.font.GlyphSet = ws.font.GlyphSet;
  if (!(ws == expected)) Fail("an import changed", WorkspaceDifference(ws, expected));

  const Font carried = CarriedByBdf(ws.font);
  const FontImport again =
      ImportFontBytes(WriteBdfFile(ws.font, "fuzz"), "again.bdf", std::nullopt, {ws.font.Codes});
  if (!again.accepted) Fail("exported BDF refused:", again.message);
  if (again.X != ws.font.X || again.Y != ws.font.Y || again.glyphs != carried.GlyphSet ||
      again.droppedDots != 0 || !(again.metrics == carried.Metrics) ||
      again.codePage != ws.font.Codes)
    Fail("exported BDF reads back different");
  return 0;
}

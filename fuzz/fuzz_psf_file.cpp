// Fuzzes the PSF reader and the placement of its font into a set. A refused
// font must leave the Workspace exactly as it was; an accepted one may change
// only X, Y, KS and the dots, and must make a valid set.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "model/bitmap_font.h"
#include "busy_workspace.h"
#include "import_codes.h"
#include "formats/psf.h"
#include "model/workspace.h"
#include "workspace_compare.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_psf_file: %s %s\n", what, detail.c_str());
  std::abort();
}

const Workspace& KnownWorkspace() {
  static const Workspace ws = BusyWorkspace(9, 7, 77, 4321);
  return ws;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static Workspace ws;
  ws = KnownWorkspace();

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
    if (!(ws == KnownWorkspace()))
      Fail("refused font changed", WorkspaceDifference(ws, KnownWorkspace()));
    return 0;
  }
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
  // A PSF has no baseline and no advances.
  if (!(ws.font.Metrics == FontMetrics{})) Fail("a PSF gave metrics");
  if (ws.font.KS != kMaxGlyphs) Fail("glyph count is not 256");
  return 0;
}

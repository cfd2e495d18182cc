// Fuzzes the reader of firmware fonts in C (GFX headers, C arrays). A
// refused source must leave the Workspace as it was; an accepted one
// changes only X, Y, KS, the metrics, the page, the layout and the dots,
// and the set it gives writes as a GFX header that reads back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "busy_workspace.h"
#include "formats/gfx.h"
#include "model/workspace.h"
#include "workspace_compare.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_c_font: %s %s\n", what, detail.c_str());
  std::abort();
}

const Workspace& KnownWorkspace() {
  static const Workspace ws = BusyWorkspace(7, 12, 99, 4242);
  return ws;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static Workspace ws;
  ws = KnownWorkspace();
  const FontImport font = ReadCFont(text);
  if (!font.accepted) {
    if (font.message.empty()) Fail("refused without a reason");
    return 0;
  }
  if (font.KS < 1 || font.KS > kMaxGlyphs || font.droppedDots < 0) Fail("counts out of range");
  for (int g = 0; g < kMaxGlyphs; ++g)
    for (int c = 0; c < kMaxDots; ++c)
      for (int r = 0; r < kMaxDots; ++r)
        if (font.glyphs[g][c][r] > 1 || (font.glyphs[g][c][r] && (c >= font.X || r >= font.Y)))
          Fail("a dot outside the cell");
  ApplyFontImport(ws.font, font);
  if (const std::string fault = LoadedSetFault(ws); !fault.empty()) Fail("loaded:", fault);
  Workspace expected = KnownWorkspace();
  expected.font.X = ws.font.X;
  expected.font.Y = ws.font.Y;
  expected.font.KS = ws.font.KS;
  expected.font.Metrics = ws.font.Metrics;
  expected.font.Codes = ws.font.Codes;
  expected.font.Layout = ws.font.Layout;
  expected.font.GlyphSet = ws.font.GlyphSet;
  if (!(ws == expected)) Fail("an import changed", WorkspaceDifference(ws, expected));

  const FontImport again = ReadCFont(WriteGfxFont(ws.font, "fuzz", "fuzz"));
  if (!again.accepted) Fail("our GFX header refused:", again.message);
  if (again.X != ws.font.X || again.Y != ws.font.Y || again.KS != ws.font.KS ||
      again.glyphs != ws.font.GlyphSet || !(again.metrics == ws.font.Metrics) ||
      again.codePage != ws.font.Codes)
    Fail("our GFX header reads back different");
  return 0;
}

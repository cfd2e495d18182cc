// Fuzzes the HEX reader. The first input byte picks the kind (even: ".heh",
// odd: ".heb"), the rest is the file. A file that is not loaded must leave
// the Workspace exactly as it was; a loaded one must hold a valid set that
// writes and reads back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "busy_workspace.h"
#include "formats/hex_file.h"
#include "model/workspace.h"
#include "workspace_compare.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_hex_file: %s %s\n", what, detail.c_str());
  std::abort();
}

const Workspace& KnownWorkspace() {
  static const Workspace ws = BusyWorkspace(9, 11, 77, 54321);
  return ws;
}

void CheckLoadedSet(const Workspace& ws, HexKind kind) {
  if (const std::string fault = LoadedSetFault(ws); !fault.empty()) Fail("loaded:", fault);
  if (ws.font.Layout.hexKind != kind) Fail("kind not taken from the caller");
  if (ws.source.HexFileLetters[0] + ws.source.HexFileLetters[1] + ws.source.HexFileLetters[2] !=
      LayoutLetters(ws.font.Layout))
    Fail("letters and layout disagree");
  // The font is all a HEX file holds, and its letters.
  Workspace expected = KnownWorkspace();
  expected.font = ws.font;
  expected.source.HexFileLetters = ws.source.HexFileLetters;
  if (!(ws == expected)) Fail("a load changed", WorkspaceDifference(ws, expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const HexKind kind = data[0] % 2 == 0 ? HexKind::heh : HexKind::heb;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  static Workspace ws;
  ws = KnownWorkspace();
  const ReadResult result = ReadHexFile(ws.font, bytes, kind, ws.source.HexFileLetters);

  if (!result.loaded()) {
    if (result.status == ReadStatus::Declined) Fail("a HEX read cannot be declined");
    if (result.message.empty()) Fail("no message");
    if (!(ws == KnownWorkspace()))
      Fail("refused file changed", WorkspaceDifference(ws, KnownWorkspace()));
    return 0;
  }
  CheckLoadedSet(ws, kind);

  static Workspace again;
  again = KnownWorkspace();
  const std::string written = WriteHexFile(ws.font);
  const ReadResult reread = ReadHexFile(again.font, written, kind, again.source.HexFileLetters);
  if (!reread.loaded()) Fail("written file refused:", reread.message);
  if (again.font.X != ws.font.X || again.font.Y != ws.font.Y || again.font.KS != ws.font.KS ||
      again.font.GlyphSet != ws.font.GlyphSet || again.font.Layout != ws.font.Layout ||
      again.source.HexFileLetters != ws.source.HexFileLetters)
    Fail("written file reads back different");
  if (WriteHexFile(again.font) != written) Fail("second write differs");
  return 0;
}

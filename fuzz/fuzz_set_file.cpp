// Fuzzes the set file reader. A file that is not loaded must leave the
// Workspace exactly as it was; a loaded one must hold a valid set that
// writes and reads back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "busy_workspace.h"
#include "formats/set_file.h"
#include "model/workspace.h"
#include "workspace_compare.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_set_file: %s %s\n", what, detail.c_str());
  std::abort();
}

// Known content everywhere, so that any stray change shows.
const Workspace& KnownWorkspace() {
  static const Workspace ws = BusyWorkspace(5, 7, 100, 12345);
  return ws;
}

void CheckLoadedSet(const Workspace& ws, const Workspace& before) {
  if (const std::string fault = LoadedSetFault(ws); !fault.empty()) Fail("loaded:", fault);
  // Nothing but X, Y, KS, the metrics and the dots may change.
  Workspace expected = before;
  expected.font.X = ws.font.X;
  expected.font.Y = ws.font.Y;
  expected.font.KS = ws.font.KS;
  expected.font.Metrics = ws.font.Metrics;
  expected.font.Codes = ws.font.Codes;  // the file's, or Windows-1251
  expected.font.GlyphSet = ws.font.GlyphSet;
  if (!(ws == expected)) Fail("a load changed", WorkspaceDifference(ws, expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static Workspace ws;
  ws = KnownWorkspace();
  // The answer comes from the input, so both answers are explored; the
  // question may be put once at most.
  int asked = 0;
  const bool answer = size % 2 == 0;
  const ReadResult result = ReadSetFile(ws.font, bytes, [&](int, int) {
    ++asked;
    return answer;
  });
  if (asked > 1) Fail("question asked more than once");

  if (!result.loaded()) {
    if (result.status == ReadStatus::Declined && (asked != 1 || answer)) Fail("declined unasked");
    if (result.status == ReadStatus::Failed && result.message.empty()) Fail("no message");
    if (!(ws == KnownWorkspace()))
      Fail("refused file changed", WorkspaceDifference(ws, KnownWorkspace()));
    return 0;
  }
  CheckLoadedSet(ws, KnownWorkspace());

  static Workspace again;
  again = KnownWorkspace();
  const std::string written = WriteSetFile(ws.font);
  const ReadResult reread = ReadSetFile(again.font, written, nullptr);
  if (!reread.loaded()) Fail("written file refused:", reread.message);
  if (again.font.X != ws.font.X || again.font.Y != ws.font.Y || again.font.KS != ws.font.KS ||
      again.font.GlyphSet != ws.font.GlyphSet || again.font.Ascent() != ws.font.Ascent())
    Fail("written file reads back different");
  for (int g = 0; g < ws.font.KS; ++g)
    if (again.font.Width(g) != ws.font.Width(g)) Fail("a width reads back different");
  if (WriteSetFile(again.font) != written) Fail("second write differs");
  return 0;
}

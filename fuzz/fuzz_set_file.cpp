// Fuzzes the set file reader. A file that is not loaded must leave the
// font exactly as it was; a loaded one must hold a valid set (a Unicode
// one's characters ascending, KS of them) that writes and reads back the
// same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "busy_font.h"
#include "font_compare.h"
#include "formats/set_file.h"
#include "model/font.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_set_file: %s %s\n", what, detail.c_str());
  std::abort();
}

// Known content everywhere, so that any stray change shows.
const Font& KnownFont() {
  static const Font set = BusyFont(5, 7, 100, 12345);
  return set;
}

void CheckLoadedSet(const Font& set, const Font& before) {
  if (const std::string fault = LoadedSetFault(set); !fault.empty()) Fail("loaded:", fault);
  // Nothing but X, Y, KS, the metrics and the dots may change.
  Font expected = before;
  expected.X = set.X;
  expected.Y = set.Y;
  expected.KS = set.KS;
  expected.Metrics = set.Metrics;
  expected.Codes = set.Codes;  // the file's, or Windows-1251
  expected.Chars = set.Chars;  // a Unicode set's, else none
  expected.GlyphSet = set.GlyphSet;
  if (!(set == expected)) Fail("a load changed", FontDifference(set, expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static Font set;
  set = KnownFont();
  // The answer comes from the input, so both answers are explored; the
  // question may be put once at most.
  int asked = 0;
  const bool answer = size % 2 == 0;
  const ReadResult result = ReadSetFile(set, bytes, [&](int, int) {
    ++asked;
    return answer;
  });
  if (asked > 1) Fail("question asked more than once");

  if (!result.loaded()) {
    if (result.status == ReadStatus::Declined && (asked != 1 || answer)) Fail("declined unasked");
    if (result.status == ReadStatus::Failed && result.message.empty()) Fail("no message");
    if (!(set == KnownFont())) Fail("refused file changed", FontDifference(set, KnownFont()));
    return 0;
  }
  CheckLoadedSet(set, KnownFont());

  static Font again;
  again = KnownFont();
  const std::string written = WriteSetFile(set);
  const ReadResult reread = ReadSetFile(again, written, nullptr);
  if (!reread.loaded()) Fail("written file refused:", reread.message);
  if (again.X != set.X || again.Y != set.Y || again.KS != set.KS || again.Codes != set.Codes ||
      !(again.Chars == set.Chars) || again.GlyphSet != set.GlyphSet ||
      again.Ascent() != set.Ascent())
    Fail("written file reads back different");
  for (int g = 0; g < set.KS; ++g)
    if (again.Width(g) != set.Width(g)) Fail("a width reads back different");
  if (WriteSetFile(again) != written) Fail("second write differs");
  return 0;
}

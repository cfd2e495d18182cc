// Fuzzes the HEX reader. The first input byte picks the kind (even: ".heh",
// odd: ".heb"), the rest is the file. A file that is not loaded must leave
// the font exactly as it was; a loaded one must hold a valid set that
// writes and reads back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "busy_font.h"
#include "font_compare.h"
#include "formats/hex_file.h"
#include "model/font.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_hex_file: %s %s\n", what, detail.c_str());
  std::abort();
}

const Font& KnownFont() {
  static const Font set = BusyFont(9, 11, 77, 54321);
  return set;
}

// The letters of the last HEX file, as the editor keeps them.
const HexLetters kKnownLetters = {"G", "H", "R"};

void CheckLoadedSet(const Font& set, const HexLetters& letters, HexKind kind) {
  if (const std::string fault = LoadedSetFault(set); !fault.empty()) Fail("loaded:", fault);
  if (set.Layout.hexKind != kind) Fail("kind not taken from the caller");
  if (letters[0] + letters[1] + letters[2] != LayoutLetters(set.Layout))
    Fail("letters and layout disagree");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const HexKind kind = data[0] % 2 == 0 ? HexKind::heh : HexKind::heb;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  static Font set;
  set = KnownFont();
  HexLetters letters = kKnownLetters;
  const ReadResult result = ReadHexFile(set, bytes, kind, letters);

  if (!result.loaded()) {
    if (result.status == ReadStatus::Declined) Fail("a HEX read cannot be declined");
    if (result.message.empty()) Fail("no message");
    if (!(set == KnownFont())) Fail("refused file changed", FontDifference(set, KnownFont()));
    if (letters != kKnownLetters) Fail("refused file changed the letters");
    return 0;
  }
  CheckLoadedSet(set, letters, kind);

  static Font again;
  again = KnownFont();
  HexLetters againLetters = kKnownLetters;
  const std::string written = WriteHexFile(set);
  const ReadResult reread = ReadHexFile(again, written, kind, againLetters);
  if (!reread.loaded()) Fail("written file refused:", reread.message);
  if (again.X != set.X || again.Y != set.Y || again.KS != set.KS ||
      again.GlyphSet != set.GlyphSet || again.Layout != set.Layout || againLetters != letters)
    Fail("written file reads back different");
  if (WriteHexFile(again) != written) Fail("second write differs");
  return 0;
}

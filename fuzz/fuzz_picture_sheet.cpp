// Fuzzes the picture sheet import: the PNG through zlib, then the grid. A
// refusal names the file; an accepted set is a set of 3..64 by 3..64, and
// the sheet written from it reads back into the same set.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fonts/picture_sheet.h"
#include "model/bitmap_font.h"
#include "picture_import.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_picture_sheet: %s %s\n", what, detail.c_str());
  std::abort();
}

void Check(std::string_view bytes, const SheetOptions& options) {
  const FontImport import = ImportPictureSheet(bytes, "fuzz.png", options);
  if (!import.accepted) {
    if (!import.message.starts_with("fuzz.png: ")) Fail("refusal without the file:", import.message);
    return;
  }
  if (import.X < kMinSide || import.X > kMaxDots || import.Y < kMinSide || import.Y > kMaxDots ||
      import.KS < kMinGlyphCount || import.KS > kMaxGlyphs)
    Fail("a set out of range");
  Font set;
  ApplyFontImport(set, import);
  const FontImport again = ImportPictureSheet(
      WritePictureSheet(set, {}), "again.png",
      {.columns = kWrittenSheetColumns, .rows = (set.KS + 15) / 16, .gap = 1});
  if (!again.accepted) Fail("our sheet refused:", again.message);
  Font read;
  ApplyFontImport(read, again);
  if (!(read == set)) Fail("our sheet reads back different");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The seeds are our 16-column sheets; the other grid lets the size and
  // the last byte choose the cells, the gap, the threshold and the first code.
  Check(bytes, {.columns = 16, .rows = 16, .gap = 1});
  const int last = size ? data[size - 1] : 0;
  Check(bytes, {.columns = 1 + last % 16, .rows = 1 + static_cast<int>(size % 16),
                .gap = last % 3, .threshold = last, .first = last % 64});
  return 0;
}

// The picture sheet of 256 glyphs of 32 x 32: written as a PNG, and read
// back through zlib and the grid (each under 20 ms).
#include <benchmark/benchmark.h>

#include "font_compare.h"
#include "fonts/picture_sheet.h"
#include "picture_import.h"

namespace {

Font FullSheetSet() {
  Font font;
  font.X = 32;
  font.Y = 32;
  font.KS = 256;
  FillRandomly(font.GlyphSet, 256);
  return font;
}

void BM_PictureSheetWrite(benchmark::State& state) {
  const Font font = FullSheetSet();
  for (auto _ : state) benchmark::DoNotOptimize(WritePictureSheet(font, {}));
}
BENCHMARK(BM_PictureSheetWrite)->Unit(benchmark::kMillisecond);

void BM_PictureSheetRead(benchmark::State& state) {
  const std::string png = WritePictureSheet(FullSheetSet(), {});
  for (auto _ : state)
    benchmark::DoNotOptimize(
        ImportPictureSheet(png, "sheet.png", {.columns = 16, .rows = 16, .gap = 1}));
}
BENCHMARK(BM_PictureSheetRead)->Unit(benchmark::kMillisecond);

}  // namespace

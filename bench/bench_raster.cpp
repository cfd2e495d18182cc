#include <benchmark/benchmark.h>

#include "raster.h"

namespace {

// The editor grid at 16 x 16 dots: the work of one full grid redraw.
void BM_Grid321(benchmark::State& state) {
  Raster grid;
  for (auto _ : state) {
    grid.Resize(321, 321);
    grid.DrawRect(0, 0, 321, 321, colours::Black, colours::White);
    for (int k = 0; k < 16; ++k) grid.Line(20 * k, 1, 20 * k, 321, colours::Black);
    for (int k = 0; k < 16; ++k) grid.Line(1, 20 * k, 321, 20 * k, colours::Black);
    benchmark::DoNotOptimize(grid.Image().constBits());
  }
}
BENCHMARK(BM_Grid321);

// The 256 thumbnail copies of a full table repaint, 19 x 19 onto 17 x 17.
void BM_TableThumbnails256(benchmark::State& state) {
  Raster thumbnail(20, 20);
  for (int i = 1; i <= 16; ++i) thumbnail.SetPixel(i, i, colours::Black);
  Raster table(341, 341);
  for (auto _ : state) {
    for (int n = 0; n < 256; ++n) {
      const int x = 20 * (n % 16 + 1), y = 20 * (n / 16 + 1);
      table.StretchCopy(thumbnail, 0, 0, 19, 19, x + 2, y + 2, x + 19, y + 19);
    }
    benchmark::DoNotOptimize(table.Image().constBits());
  }
}
BENCHMARK(BM_TableThumbnails256);

// One rubber-band step of the ellipse tool on the 16 x 16 shape raster.
void BM_ShapeEllipse16(benchmark::State& state) {
  Raster shape(16, 16);
  for (auto _ : state) {
    shape.FillRect(0, 0, 16, 16, colours::White);
    shape.Ellipse(0, 0, 16, 16, colours::Black, colours::Black);
    benchmark::DoNotOptimize(shape.Image().constBits());
  }
}
BENCHMARK(BM_ShapeEllipse16);

}  // namespace

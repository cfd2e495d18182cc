// The settings window's memory preview at the largest glyph, where it has
// all 32 byte rows to draw; it must stay well under a millisecond.
#include <benchmark/benchmark.h>

#include "bench_app.h"
#include "layout_preview.h"

namespace {

Workspace LargestGlyph(Orientation orientation) {
  Workspace ws;
  ws.font.X = 16;
  ws.font.Y = 16;
  ws.font.Layout.orientation = orientation;
  for (int c = 0; c < kMaxDots; ++c)
    for (int r = 0; r < kMaxDots; ++r) ws.edit.EditMatrix[c][r] = (c * 3 + r) % 5 < 2 ? 1 : 0;
  return ws;
}

void BM_LayoutPreview16x16(benchmark::State& state) {
  BenchApp();
  const Workspace ws = LargestGlyph(state.range(0) == 0 ? Orientation::V : Orientation::G);
  Raster preview(kPreviewWidth, kPreviewHeight);
  LayoutPreview painter;
  painter.Draw(preview, ws);  // the byte values are drawn once
  for (auto _ : state) {
    painter.Draw(preview, ws);
    benchmark::DoNotOptimize(preview.Image().constBits());
  }
}
BENCHMARK(BM_LayoutPreview16x16)->Arg(0)->Arg(1)->ArgName("G")->Unit(benchmark::kMicrosecond);

}  // namespace

// Redrawing the text preview as on every keystroke: 40 characters of 16 x 16
// dots at zoom 4, from a set of random dots.
#include <benchmark/benchmark.h>

#include "bench_app.h"
#include "text_preview.h"

namespace {

void BM_TextPreview40x16x16Zoom4(benchmark::State& state) {
  BenchApp();
  Workspace ws;
  MakeRandomLargestSet(ws);
  const QString text = QString::fromUtf8("Привет, мир! 0123456789 Hello, world ЖЩЮ");
  TextPreviewStyle style;
  style.shape = state.range(0) == 0 ? LedShape::Round : LedShape::Square;
  style.zoom = 4;
  style.spacing = 1;
  for (auto _ : state) benchmark::DoNotOptimize(DrawTextPreview(ws.font, text, style));
  state.SetLabel(std::to_string(text.size()) + " characters, " +
                 (style.shape == LedShape::Round ? "round" : "square"));
}
BENCHMARK(BM_TextPreview40x16x16Zoom4)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The worst a pasted text can ask: a megabyte of 16 x 16 glyphs at zoom 8,
// cut to the picture's area bound. The whole redraw, the text's lines
// included, must stay under a frame (16 ms).
void BM_TextPreviewMegabyteZoom8(benchmark::State& state) {
  BenchApp();
  Workspace ws;
  MakeRandomLargestSet(ws);
  QString text;
  for (int i = 0; i < 2000; ++i) text += QString(500, QChar('A' + i % 26)) + '\n';
  TextPreviewStyle style;
  style.zoom = 8;
  style.spacing = 2;
  for (auto _ : state) benchmark::DoNotOptimize(DrawTextPreview(ws.font, text, style));
  state.SetLabel(std::to_string(text.size()) + " characters");
}
BENCHMARK(BM_TextPreviewMegabyteZoom8)->Unit(benchmark::kMillisecond);

}  // namespace

// The fill options against the top-left fill: 256 codes of a 16-pixel face
// into 16 x 16 dots, and into 5 x 7 where a fitted size is bound by the
// width; glyphs from the toolkit's cache as on every later fill.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_app.h"
#include "font_render.h"

namespace {

struct Mode {
  const char* name;
  FillOptions options;
};

FillOptions Options(VerticalPlacement vertical, HorizontalPlacement horizontal, bool fit) {
  FillOptions options;
  options.vertical = vertical;
  options.horizontal = horizontal;
  options.fitSize = fit;
  return options;
}

const Mode kModes[] = {
    {"top_left", FillOptions{}},
    {"baseline_left", Options(VerticalPlacement::Baseline, HorizontalPlacement::Left, false)},
    {"top_centre", Options(VerticalPlacement::Top, HorizontalPlacement::Centre, false)},
    {"baseline_centre", Options(VerticalPlacement::Baseline, HorizontalPlacement::Centre, false)},
    {"fit_top_left", Options(VerticalPlacement::Top, HorizontalPlacement::Left, true)},
    {"fit_baseline_centre",
     Options(VerticalPlacement::Baseline, HorizontalPlacement::Centre, true)},
};

void BM_FontFill(benchmark::State& state) {
  BenchApp();
  const Mode& mode = kModes[state.range(0)];
  Workspace ws;
  ws.font.X = static_cast<int>(state.range(1));
  ws.font.Y = static_cast<int>(state.range(2));
  state.SetLabel(std::string(mode.name) + " " + std::to_string(ws.font.X) + "x" +
                 std::to_string(ws.font.Y));
  auto reset = [&] {
    ws.source.Chosen = ChosenFont{};
    ws.source.Chosen.face = "DejaVu Sans";
    ws.source.Chosen.pixelSize = 16;
  };
  reset();
  RenderFontIntoGlyphSet(ws.font, ws.source.Chosen, mode.options);
  for (auto _ : state) {
    reset();  // a fitted fill records the size it took
    benchmark::DoNotOptimize(RenderFontIntoGlyphSet(ws.font, ws.source.Chosen, mode.options));
  }
  benchmark::DoNotOptimize(ws.font.GlyphSet);
}
BENCHMARK(BM_FontFill)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 5, 1), {16}, {16}})
    ->Args({0, 5, 7})
    ->Args({4, 5, 7})
    ->Args({5, 5, 7})
    ->Unit(benchmark::kMillisecond);

}  // namespace

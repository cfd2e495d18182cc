// The symbol table, the glyph selection and one rubber-band step of the
// drawing tools.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_app.h"
#include "main_controls.h"
#include "windows.h"

namespace {

// A main window with a set of x by y dots made available as the commands
// do it (so every command records its undo step, as in use), every glyph
// holding a checker pattern so no thumbnail is empty.
struct ViewsBench {
  Workspace ws;
  SilentPlatform platform;
  Editor editor{ws, platform};
  MainWindow main{editor};
  const MainControls ui = FindControls(main);

  ViewsBench(int x, int y) {
    ws.font.X = x;
    ws.font.Y = y;
    for (int n = 0; n < kMaxGlyphs; ++n)
      for (int c = 0; c < kMaxDots; ++c)
        for (int r = 0; r < kMaxDots; ++r) ws.font.GlyphSet[n][c][r] = (c + r + n) % 3 == 0 ? 1 : 0;
    ui.grid->Draw();
    ui.browse->Draw();
    ui.table->Draw();
    ui.table->RepaintThumbnails();
    editor.ClearShapeRaster();
    main.onChooseTool(Tool::Point);
    main.EnableEditingControls();
    editor.CancelNewSet();
  }
};

void BM_ViewsRepaintTable(benchmark::State& state) {
  BenchApp();
  ViewsBench bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    bench.ui.table->RepaintThumbnails();
    benchmark::DoNotOptimize(bench.ui.table->Picture().Image().constBits());
  }
}
BENCHMARK(BM_ViewsRepaintTable)
    ->Args({5, 7})
    ->Args({16, 16})
    ->Args({32, 32})
    ->Unit(benchmark::kMicrosecond);

// The table's own selection path without the browse redraw: the glyph is
// loaded into a grid of state.range(0) squared, alternating between two glyphs.
void BM_ViewsSelectGlyph(benchmark::State& state) {
  BenchApp();
  ViewsBench bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
  bench.ws.view.BrowseRow = 4;
  int a = 0;
  for (auto _ : state) {
    bench.main.SelectGlyphEntry(a);
    a ^= 1;
    benchmark::DoNotOptimize(bench.ws.edit.EditMatrix);
  }
}
BENCHMARK(BM_ViewsSelectGlyph)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

// A click on a table cell as the user makes it: the browse window and the
// empty grid are redrawn before the selection loads the glyph.
void BM_ViewsTableClick(benchmark::State& state) {
  BenchApp();
  ViewsBench bench(16, 16);
  int n = 0;
  for (auto _ : state) {
    bench.main.onTablePress(Qt::LeftButton, 20 * (n % 16 + 1) + 5, 20 * (n / 16 + 1) + 5);
    n = (n + 37) % 256;
    benchmark::DoNotOptimize(bench.ws.edit.EditMatrix);
  }
}
BENCHMARK(BM_ViewsTableClick)->Unit(benchmark::kMicrosecond);

// One pointer move while an ellipse follows it over a 16 x 16 grid.
void BM_ViewsRubberBandEllipse(benchmark::State& state) {
  BenchApp();
  ViewsBench bench(16, 16);
  bench.main.onChooseTool(Tool::Ellipse);
  bench.main.onGridMove(10, 10);
  bench.main.onGridClick();
  int step = 0;
  for (auto _ : state) {
    // Between two far corners, so every step traces a large ellipse anew.
    const int pixel = step % 2 == 0 ? 315 : 305;
    bench.main.onGridMove(pixel, pixel - 10 * (step % 2));
    ++step;
    benchmark::DoNotOptimize(bench.ws.tool.OverlayMatrix);
  }
}
BENCHMARK(BM_ViewsRubberBandEllipse)->Unit(benchmark::kMicrosecond);

// A page change of the symbol table of a full Unicode set, 65,536 glyphs
// of state.range(0) squared, each patterned: the chooser steps between two
// full pages, so every step draws 256 thumbnails.
void BM_ViewsTablePageChange(benchmark::State& state) {
  BenchApp();
  const int side = static_cast<int>(state.range(0));
  ViewsBench bench(side, side);
  std::vector<char32_t> chars;
  for (char32_t c = 0x10000; c < 0x20000; ++c) chars.push_back(c);
  bench.ws.font.MakeUnicode(std::move(chars));
  for (int n = 0; n < bench.ws.font.KS; ++n)
    for (int c = 0; c < side; ++c)
      for (int r = 0; r < side; ++r) bench.ws.font.GlyphSet[n][c][r] = (c + r + n) % 3 == 0;
  bench.ui.pageChooser->Fill(bench.ws.font);
  bench.ui.pageChooser->Choose(0x120);
  int step = +1;
  for (auto _ : state) {
    bench.ui.pageChooser->Step(step);
    step = -step;
    benchmark::DoNotOptimize(bench.ui.table->Picture().Image().constBits());
  }
  state.counters["page"] = bench.ui.table->Page();
}
BENCHMARK(BM_ViewsTablePageChange)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace

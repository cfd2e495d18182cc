// The editor grid redrawn at its largest, as a change of size does it.
#include <benchmark/benchmark.h>

#include <random>

#include "bench_app.h"
#include "main_controls.h"
#include "windows.h"

namespace {

// Times one Draw plus one RepaintCells on 16 x 16 random dots; building the window and filling the
// matrix stay outside the timed loop.
void BM_GridDrawAndRepaintCells16(benchmark::State& state) {
  BenchApp();
  Workspace ws;
  SilentPlatform platform;
  Editor editor(ws, platform);
  MainWindow main(editor);
  const MainControls ui = FindControls(main);
  ws.font.X = 16;
  ws.font.Y = 16;
  std::mt19937 random(7);
  // The fixed seed repeats the same dots every run, about half of them lit, so timings stay
  // comparable.
  for (int col = 0; col < kMaxDots; ++col)
    for (int row = 0; row < kMaxDots; ++row) ws.edit.EditMatrix[col][row] = random() % 2;
  for (auto _ : state) {
    ui.grid->Draw();
    ui.grid->RepaintCells();
    benchmark::DoNotOptimize(ui.grid->Picture().Image().constBits());
  }
}
BENCHMARK(BM_GridDrawAndRepaintCells16)->Unit(benchmark::kMicrosecond);

}  // namespace

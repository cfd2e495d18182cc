// The editor grid redrawn at its largest, as a change of size does it.
#include <benchmark/benchmark.h>

#include <random>

#include "Unit1.h"
#include "bench_app.h"

namespace {

void BM_GridDrawAndRepaintCells16(benchmark::State& state) {
  BenchApp();
  Workspace ws;
  SilentPlatform platform;
  MainForm main(ws, platform);
  ws.X = 16;
  ws.Y = 16;
  std::mt19937 random(7);
  for (auto& column : ws.EditMatrix)
    for (auto& dot : column) dot = random() % 2;
  for (auto _ : state) {
    main.DrawGrid();
    main.RepaintCells();
    benchmark::DoNotOptimize(main.Image1->Picture().Image().constBits());
  }
}
BENCHMARK(BM_GridDrawAndRepaintCells16)->Unit(benchmark::kMicrosecond);

}  // namespace

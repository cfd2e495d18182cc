// The converter's C array writer against the HEX writer on the largest set:
// the same bytes, one as .DB lines, the other as C source.
#include <benchmark/benchmark.h>

#include "formats/c_array.h"
#include "formats/hex_file.h"
#include "workspace.h"
#include "workspace_compare.h"

namespace {

Workspace LargestSet(Orientation orientation) {
  Workspace ws;
  FillRandomly(ws.font.GlyphSet, 2024);
  ws.font.X = 16;
  ws.font.Y = 16;
  ws.font.KS = 256;
  ws.font.Layout = {orientation, ByteOrder::H, BitOrder::R, HexKind::heh};
  return ws;
}

// state.range(0): the orientation; the pair runs side by side.
void BM_ConvertHexWriter(benchmark::State& state) {
  const Workspace ws = LargestSet(static_cast<Orientation>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(WriteHexFile(ws.font));
  state.SetLabel(LayoutLetters(ws.font.Layout) + ".heh");
}

void BM_ConvertCArrayWriter(benchmark::State& state) {
  const Workspace ws = LargestSet(static_cast<Orientation>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(WriteCArray(ws.font, "font16x16", true));
  state.SetLabel(LayoutLetters(ws.font.Layout) + ".h");
}

constexpr int kV = static_cast<int>(Orientation::V);
constexpr int kG = static_cast<int>(Orientation::G);

BENCHMARK(BM_ConvertHexWriter)->Arg(kV)->Arg(kG)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConvertCArrayWriter)->Arg(kV)->Arg(kG)->Unit(benchmark::kMicrosecond);

}  // namespace

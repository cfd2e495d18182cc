// The file formats on the largest sets: 16 x 16 and 32 x 32 dots, 256 glyphs,
// random dots, and a Unicode set of 57,000 glyphs. The last argument of each is the side.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "flash/flash_size.h"
#include "font_compare.h"
#include "formats/hex_file.h"
#include "formats/lvgl.h"
#include "formats/set_file.h"
#include "workspace.h"
#include "workspace_compare.h"

namespace {

// state.range(0): the kind (0 heh, 1 heb); state.range(1): the orientation
// letter. H and R, so that every step of the layout is on the path.
Workspace LargestSet(HexKind kind, Orientation orientation, int side) {
  Workspace ws;
  FillRandomly(ws.font.GlyphSet, 2024);
  ws.font.X = side;
  ws.font.Y = side;
  ws.font.KS = 256;
  ws.font.Layout = {orientation, ByteOrder::H, BitOrder::R, kind};
  return ws;
}

void BM_WriteHexFile(benchmark::State& state) {
  const Workspace ws =
      LargestSet(static_cast<HexKind>(state.range(0)), static_cast<Orientation>(state.range(1)),
                 static_cast<int>(state.range(2)));
  for (auto _ : state) benchmark::DoNotOptimize(WriteHexFile(ws.font));
  state.SetLabel(LayoutLetters(ws.font.Layout) + "." + HexKindText(ws.font.Layout.hexKind));
}

void BM_ReadHexFile(benchmark::State& state) {
  const Workspace source =
      LargestSet(static_cast<HexKind>(state.range(0)), static_cast<Orientation>(state.range(1)),
                 static_cast<int>(state.range(2)));
  const std::string file = WriteHexFile(source.font);
  Workspace ws;
  for (auto _ : state) {
    if (!ReadHexFile(ws.font, file, source.font.Layout.hexKind, ws.source.HexFileLetters).loaded())
      state.SkipWithError("refused");
    benchmark::ClobberMemory();
  }
  state.SetLabel(LayoutLetters(source.font.Layout) + "." + HexKindText(source.font.Layout.hexKind));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
}

// state.range(0) 1: the set has a baseline and a width for every glyph,
// so its file ends in the full metrics block.
Workspace LargestSetWithMetrics(bool metrics, int side) {
  Workspace ws = LargestSet(HexKind::heh, Orientation::V, side);
  if (metrics) {
    ws.font.SetAscent(12);
    for (int g = 0; g < kMaxGlyphs; ++g) ws.font.SetWidth(g, 1 + g % 15);
  }
  return ws;
}

void BM_WriteSetFile(benchmark::State& state) {
  const Workspace ws = LargestSetWithMetrics(state.range(0) == 1, static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(WriteSetFile(ws.font));
}

void BM_ReadSetFile(benchmark::State& state) {
  const std::string file = WriteSetFile(
      LargestSetWithMetrics(state.range(0) == 1, static_cast<int>(state.range(1))).font);
  Workspace ws;
  for (auto _ : state) {
    if (!ReadSetFile(ws.font, file, nullptr).loaded()) state.SkipWithError("refused");
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
}

// A Unicode set of Unifont's size: 57,000 glyphs of characters over every
// plane, random dots, a baseline and a width for half the glyphs.
// state.range(0): the side.
Font UnifontSizedSet(int side) {
  Font font;
  MakeRandomUnicodeSet(font, side, side, 57000, 2024);
  return font;
}

void BM_WriteUnicodeSetFile(benchmark::State& state) {
  const Font font = UnifontSizedSet(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(WriteSetFile(font));
}

void BM_ReadUnicodeSetFile(benchmark::State& state) {
  const std::string file = WriteSetFile(UnifontSizedSet(static_cast<int>(state.range(0))));
  Font font;
  for (auto _ : state) {
    if (!ReadSetFile(font, file, nullptr).loaded()) state.SkipWithError("refused");
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
}

// The LVGL 9 / 8 source of the same set (/16/9, /16/8, /32/9, /32/8).
void BM_WriteUnicodeLvglFont(benchmark::State& state) {
  const Font font = UnifontSizedSet(static_cast<int>(state.range(0)));
  const int version = static_cast<int>(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(WriteLvglFont(font, "unifont", "bench", version));
}

const std::vector<std::vector<int64_t>> kKindsAndOrientations = {
    {static_cast<int>(HexKind::heh), static_cast<int>(HexKind::heb)}, {'V', 'G'}, {16, 32, 64}};

}  // namespace

// One iteration: every format of --sizes written and measured, 16 x 16 x 256.
void BM_FlashSizeTable(benchmark::State& state) {
  Workspace ws = LargestSet(HexKind::heh, Orientation::V, 16);
  ws.font.Codes = CodePage::Windows1251;
  OutputOptions options;
  options.name = "font";
  for (auto _ : state) benchmark::DoNotOptimize(FlashSizeTable(ws.font, options));
}

// One iteration: the export window's note of one kind (the index among the
// window's filters), that kind written and measured, 32 x 32 x 256.
void BM_FlashSizeOfExportKind(benchmark::State& state) {
  Workspace ws = LargestSet(HexKind::heh, Orientation::V, 32);
  std::vector<const FormatRow*> kinds;
  for (const FormatRow& row : Formats())
    if (row.shownName) kinds.push_back(&row);
  const FormatRow& row = *kinds.at(static_cast<size_t>(state.range(0)));
  OutputOptions options;
  options.name = "font";
  for (auto _ : state) benchmark::DoNotOptimize(FlashSizeOf(row, ws.font, options));
  state.SetLabel(row.shownName);
}

BENCHMARK(BM_FlashSizeTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlashSizeOfExportKind)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteHexFile)->ArgsProduct(kKindsAndOrientations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadHexFile)->ArgsProduct(kKindsAndOrientations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteSetFile)->ArgsProduct({{0, 1}, {16, 32, 64}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadSetFile)->ArgsProduct({{0, 1}, {16, 32, 64}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteUnicodeSetFile)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadUnicodeSetFile)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteUnicodeLvglFont)->ArgsProduct({{16, 32}, {9, 8}})->Unit(benchmark::kMillisecond);

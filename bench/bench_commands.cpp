// The size and count commands and the file loads of the largest set, each
// with every view it redraws.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "bench_app.h"
#include "formats/hex_file.h"
#include "formats/set_file.h"
#include "io/file_io.h"
#include "main_controls.h"
#include "windows.h"

namespace {

// Opens the one file it was given; everything else as SilentPlatform.
class OpenPathPlatform : public SilentPlatform {
 public:
  std::string path;
  int errors = 0;
  std::optional<std::string> OpenFile(const std::string&) override { return path; }
  void ShowError(const std::string&) override { ++errors; }
};

// The five windows as at start-up, with a 16 x 16 set of 256 glyphs made
// available, every glyph holding a pattern so no thumbnail is empty.
struct CommandsBench {
  Workspace ws;
  OpenPathPlatform platform;
  Editor editor{ws, platform};
  MainWindow main{editor};
  const MainControls ui = FindControls(main);
  NewSetDialog newSet{editor, main};
  FormatQuestion question{ws};
  LayoutSettings settings{editor, main, {}};
  HelpWindow help;

  CommandsBench() {
    ws.font.X = 16;
    ws.font.Y = 16;
    ws.font.KS = 256;
    for (int n = 0; n < kMaxGlyphs; ++n)
      for (int c = 0; c < kMaxDots; ++c)
        for (int r = 0; r < kMaxDots; ++r) ws.font.GlyphSet[n][c][r] = (c * r + n) % 3 == 0 ? 1 : 0;
    editor.EnterGlyphCount("256");
    main.EnableEditingControls();
  }
};

void BM_ReloadAtSize(benchmark::State& state) {
  BenchApp();
  CommandsBench bench;
  for (auto _ : state) {
    bench.editor.ReloadAtSize();
    benchmark::DoNotOptimize(bench.ui.table->Picture().Image().constBits());
  }
}
BENCHMARK(BM_ReloadAtSize)->Unit(benchmark::kMicrosecond);

void BM_EnterGlyphCount(benchmark::State& state) {
  BenchApp();
  CommandsBench bench;
  for (auto _ : state) {
    bench.editor.EnterGlyphCount("256");
    benchmark::DoNotOptimize(bench.ui.table->Picture().Image().constBits());
  }
}
BENCHMARK(BM_EnterGlyphCount)->Unit(benchmark::kMicrosecond);

// "Загрузить набор" and "Загрузить HEX" of the largest set from a file
// written beforehand: reading, parsing and every redraw.
void BM_LoadLargestSet(benchmark::State& state) {
  BenchApp();
  CommandsBench bench;
  QTemporaryDir dir;
  const bool hex = state.range(0) != 0;
  bench.platform.path =
      QDir(dir.path()).filePath(hex ? "largest.heh" : "largest.sam").toStdString();
  if (SaveFileSafely(bench.platform.path,
                     hex ? WriteHexFile(bench.ws.font) : WriteSetFile(bench.ws.font))) {
    state.SkipWithError("cannot write the file");
    return;
  }
  for (auto _ : state) {
    if (hex)
      bench.main.onLoadHex();
    else
      bench.main.onLoadSet();
    benchmark::DoNotOptimize(bench.ui.table->Picture().Image().constBits());
  }
  if (bench.platform.errors != 0 || bench.ws.font.KS != 256) state.SkipWithError("the load failed");
  state.SetLabel(hex ? "HEX import" : "set load");
}
BENCHMARK(BM_LoadLargestSet)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

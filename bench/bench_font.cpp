// Filling the set from a 16-pixel system font, as "Принять с загрузкой
// стандартного шрифта" does: 256 characters, the counter label and the table.
#include <benchmark/benchmark.h>

#include <QLabel>
#include <memory>

#include "bench_app.h"
#include "font_render.h"
#include "main_controls.h"
#include "windows.h"

namespace {

ChosenFont SixteenPixelFont() {
  ChosenFont font;
  font.face = "DejaVu Sans";
  font.pixelSize = 16;
  return font;
}

// A shown main window with a drawn table, as after an accepted new set.
struct FontBenchWindow {
  Workspace ws;
  SilentPlatform platform;
  std::unique_ptr<Editor> editor;
  std::unique_ptr<MainWindow> main;

  FontBenchWindow() {
    BenchApp();
    ws.source.Chosen = SixteenPixelFont();
    ws.font.X = 8;
    ws.font.Y = 8;
    editor = std::make_unique<Editor>(ws, platform);
    main = std::make_unique<MainWindow>(*editor);
    main->show();
    main->EnableEditingControls();
    FindControls(*main).table->Draw();
    QApplication::processEvents();
  }
};

FontBenchWindow& Window() {
  static FontBenchWindow* window = new FontBenchWindow;  // outlives the benchmarks
  return *window;
}

// The very first rendering in the process: the face is opened and every
// glyph rasterised. Registered first so that nothing has warmed the cache.
void BM_FillFromFont_FirstRun(benchmark::State& state) {
  FontBenchWindow& w = Window();
  for (auto _ : state) w.editor->FillFromFont();
  benchmark::DoNotOptimize(w.ws.font.GlyphSet);
}
BENCHMARK(BM_FillFromFont_FirstRun)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every later rendering, as on each change of KS: glyphs come from the cache.
void BM_FillFromFont_Cached(benchmark::State& state) {
  FontBenchWindow& w = Window();
  w.editor->FillFromFont();
  for (auto _ : state) w.editor->FillFromFont();
  benchmark::DoNotOptimize(w.ws.font.GlyphSet);
}
BENCHMARK(BM_FillFromFont_Cached)->Unit(benchmark::kMillisecond);

// The characters alone, without the counter and the table.
void BM_RenderFontIntoGlyphSet_NoWindow(benchmark::State& state) {
  Workspace& ws = Window().ws;
  RenderFontIntoGlyphSet(ws.font, ws.source.Chosen);
  for (auto _ : state) RenderFontIntoGlyphSet(ws.font, ws.source.Chosen);
  benchmark::DoNotOptimize(ws.font.GlyphSet);
}
BENCHMARK(BM_RenderFontIntoGlyphSet_NoWindow)->Unit(benchmark::kMillisecond);

}  // namespace

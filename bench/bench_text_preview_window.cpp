// The shown "Просмотр текста" window following the set: every command's
// report reaches it, so one that leaves the set alone must cost next to
// nothing, and one that stores a glyph must redraw well inside a keystroke.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <random>

#include "bench_app.h"
#include "controls.h"
#include "text_preview_window.h"

namespace {

struct PreviewBenchWindow {
  Workspace ws;
  SilentPlatform platform;
  std::unique_ptr<Editor> editor;
  std::unique_ptr<TextPreviewWindow> window;

  PreviewBenchWindow() {
    BenchApp();
    // The editor puts the workspace into its start state: the set comes after.
    editor = std::make_unique<Editor>(ws, platform);
    MakeRandomLargestSet(ws);
    window = std::make_unique<TextPreviewWindow>(*editor);
    window->m_text->setPlainText(QString::fromUtf8("Привет, мир! 0123456789 Hello, world ЖЩЮ"));
    window->ShowWindow();
    QApplication::processEvents();
  }
};

PreviewBenchWindow& Window() {
  static PreviewBenchWindow* window = new PreviewBenchWindow;  // outlives the benchmarks
  return *window;
}

// A report of a command that touched no glyph (a pointer move, a tool).
void BM_PreviewWindowRefresh_SetUnchanged(benchmark::State& state) {
  PreviewBenchWindow& w = Window();
  for (auto _ : state) w.window->Refresh(Change{});
  benchmark::DoNotOptimize(w.window->Picture());
}
BENCHMARK(BM_PreviewWindowRefresh_SetUnchanged)->Unit(benchmark::kMicrosecond);

// A glyph of the text stored anew each time: the picture is drawn again.
void BM_PreviewWindowRefresh_GlyphStored(benchmark::State& state) {
  PreviewBenchWindow& w = Window();
  const int code = 0xCF;  // "П"
  for (auto _ : state) {
    w.ws.font.GlyphSet[code][0][0] ^= 1;
    Change change;
    change.storedGlyph = code;
    change.facts.glyphs.set(code);
    w.window->Refresh(change);
  }
  benchmark::DoNotOptimize(w.window->Picture());
}
BENCHMARK(BM_PreviewWindowRefresh_GlyphStored)->Unit(benchmark::kMicrosecond);

}  // namespace

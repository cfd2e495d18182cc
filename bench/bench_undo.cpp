// The undo history through the editor with every window listening, on the
// largest sets (16 x 16, 32 x 32 and 64 x 64 dots, 256 glyphs; the side is the last
// argument where it is one): one undo or redo and the views it
// repaints, a set-wide transform and its views, and what 1000 steps hold.
#include <benchmark/benchmark.h>

#include "bench_app.h"
#include "main_controls.h"
#include "windows.h"
#include "workspace_compare.h"

namespace {

// The five windows as at start-up with the largest set available, every
// glyph random so that no thumbnail is empty.
struct UndoBench {
  Workspace ws;
  SilentPlatform platform;
  Editor editor{ws, platform};
  MainWindow main{editor};
  const MainControls ui = FindControls(main);
  NewSetDialog newSet{editor, main};
  FormatQuestion question{ws};
  LayoutSettings settings{editor, main, {}};
  HelpWindow help;

  explicit UndoBench(int side = 16) {
    const std::string sideText = std::to_string(side);
    editor.NewSet(sideText, sideText, "256", false);
    FillRandomly(ws.font.GlyphSet, 2024);
    editor.SelectTableCell(1, 4, false);  // glyph 65
  }
  QUndoStack& stack() { return editor.history().stack(); }
};

// state.range(0): 0 a set-wide transform (all 256 glyphs change), 1 a dot,
// 2 X- (the sizes change: every view is drawn anew, as for a load or a new
// set; choosing a glyph, which once did this, is no step). One undo and one redo of the same step a
// round; the counter gives one.
void BM_UndoRedoStepWithViews(benchmark::State& state) {
  BenchApp();
  UndoBench bench(static_cast<int>(state.range(1)));
  const int steps = bench.stack().count();
  if (state.range(0) == 0)
    bench.editor.Transform(GlyphTransform::ShiftDown, true);
  else if (state.range(0) == 1)
    bench.editor.PressDot(3, 4, bench.ws.edit.EditMatrix[3][4] != 0);
  else
    bench.editor.StepWidth(-1);
  if (bench.stack().count() != steps + 1) state.SkipWithError("no step recorded");
  for (auto _ : state) {
    bench.stack().undo();
    bench.stack().redo();
    benchmark::DoNotOptimize(bench.ui.table->Picture().Image().constBits());
  }
  static const char* const kLabels[] = {"set-wide transform", "dot", "X-"};
  state.SetLabel(kLabels[state.range(0)]);
  state.counters["one_step"] =
      benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UndoRedoStepWithViews)
    ->ArgsProduct({{0, 1, 2}, {16, 32, 64}})
    ->Unit(benchmark::kMicrosecond);

// A command as the user gives it, with every view: state.range(0) 0 a dot
// set and cleared again, 1 a store of the grid (its dots changed each time,
// so that every store is a step). Two commands a round for the dot.
void BM_CommandWithViews(benchmark::State& state) {
  BenchApp();
  UndoBench bench(static_cast<int>(state.range(1)));
  int n = 0;
  for (auto _ : state) {
    if (state.range(0) == 0) {
      bench.editor.PressDot(3, 4, bench.ws.edit.EditMatrix[3][4] != 0);
      bench.editor.PressDot(3, 4, bench.ws.edit.EditMatrix[3][4] != 0);
    } else {
      bench.ws.edit.EditMatrix[n % 8][2] ^= 1;
      bench.editor.StoreGlyph();
    }
    ++n;
    benchmark::DoNotOptimize(bench.ui.table->Picture().Image().constBits());
  }
  state.SetLabel(state.range(0) == 0 ? "dot" : "store");
  state.SetItemsProcessed(state.iterations() * (state.range(0) == 0 ? 2 : 1));
}
BENCHMARK(BM_CommandWithViews)->ArgsProduct({{0, 1}, {16, 32, 64}})->Unit(benchmark::kMicrosecond);

// state.range(0): the transform, state.range(1) the side. Each run records its step, so the stack
// fills to its limit and then drops its oldest steps, as in a long session.
// "Жирнее" would soon light every dot and change nothing more: it is undone
// within the round, and the round counts both.
void BM_SetWideTransformWithViews(benchmark::State& state) {
  BenchApp();
  UndoBench bench(static_cast<int>(state.range(1)));
  const auto transform = static_cast<GlyphTransform>(state.range(0));
  const bool undo = transform == GlyphTransform::Bolder;
  for (auto _ : state) {
    bench.editor.Transform(transform, true);
    if (undo) bench.stack().undo();
    benchmark::DoNotOptimize(bench.ui.table->Picture().Image().constBits());
  }
  state.SetLabel(Editor::TransformName(transform).toStdString() + (undo ? " + undo" : ""));
}
BENCHMARK(BM_SetWideTransformWithViews)
    ->Args({static_cast<int>(GlyphTransform::MirrorLeftRight), 16})
    ->Args({static_cast<int>(GlyphTransform::RotateClockwise), 16})
    ->Args({static_cast<int>(GlyphTransform::ShiftDown), 16})
    ->Args({static_cast<int>(GlyphTransform::Bolder), 16})
    ->Args({static_cast<int>(GlyphTransform::Bolder), 32})
    ->Args({static_cast<int>(GlyphTransform::Bolder), 64})
    ->Unit(benchmark::kMicrosecond);

// "Повернуть набор на 90° вправо" over the whole set and its undo, every view
// built: state.range(0) the side. An iteration is the turn and its undo.
void BM_SetTurnWithViews(benchmark::State& state) {
  BenchApp();
  UndoBench bench(static_cast<int>(state.range(0)));
  const int steps = bench.stack().count();
  for (auto _ : state) {
    bench.editor.TurnWholeSet(true);
    if (bench.stack().count() != steps + 1) state.SkipWithError("no step recorded");
    bench.stack().undo();
    benchmark::DoNotOptimize(bench.ui.table->Picture().Image().constBits());
  }
  state.SetLabel(Editor::TurnSetName(true).toStdString() + " + undo");
}
BENCHMARK(BM_SetTurnWithViews)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

// A metrics command with every view built: state.range(0) 0 the current
// glyph one column narrower and wider again, 1 the baseline one row up and
// down again, 2 "Ширина по рисунку" over the whole set and its undo. Two
// commands a round.
void BM_MetricsCommandWithViews(benchmark::State& state) {
  BenchApp();
  UndoBench bench;
  // Ink in columns 0..11 only, so that the width from the drawing is a change.
  for (DotMatrix& glyph : bench.ws.font.GlyphSet)
    for (int c = 12; c < kMaxDots; ++c) glyph.Bits(c) = 0;
  for (auto _ : state) {
    switch (state.range(0)) {
      case 0:
        bench.editor.StepGlyphWidth(-1, false);
        bench.editor.StepGlyphWidth(+1, false);
        break;
      case 1:
        bench.editor.StepBaseline(-1);
        bench.editor.StepBaseline(+1);
        break;
      default:
        bench.editor.WidthFromDrawing(true);
        bench.stack().undo();
        break;
    }
    benchmark::DoNotOptimize(bench.ui.grid->Picture().Image().constBits());
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_MetricsCommandWithViews)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// state.range(0): 0 set-wide transforms, 1 dots with a store every tenth.
void BM_HistoryBytesAfter1000EditorSteps(benchmark::State& state) {
  BenchApp();
  std::size_t held = 0;
  int steps = 0;
  const int side = static_cast<int>(state.range(1));
  for (auto _ : state) {
    UndoBench bench(side);
    const GlyphTransform moving[] = {GlyphTransform::ShiftDown, GlyphTransform::MirrorLeftRight,
                                     GlyphTransform::RotateClockwise};
    for (int i = 0; bench.stack().count() < History::kStepLimit; ++i) {
      if (state.range(0) == 0) {
        bench.editor.Transform(moving[i % 3], true);
      } else if (i % 10 == 9) {
        bench.editor.StoreGlyph();
      } else {
        const int c = (i * 7) % side, r = (i * 11 + i / side) % side;
        bench.editor.PressDot(c, r, bench.ws.edit.EditMatrix[c][r] != 0);
      }
    }
    held = bench.editor.history().HeldBytes();
    steps = bench.stack().count();
  }
  state.SetLabel(state.range(0) == 0 ? "set-wide transforms" : "dots, a store every tenth");
  state.counters["steps"] = steps;
  state.counters["held_bytes"] = static_cast<double>(held);
  state.counters["held_MB"] = static_cast<double>(held) / (1024.0 * 1024.0);
}
BENCHMARK(BM_HistoryBytesAfter1000EditorSteps)
    ->ArgsProduct({{0, 1}, {16, 32, 64}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A Unicode set of 65,536 glyphs of random dots, X by Y = side by side,
// with every window built: a dot set on the grid and its undo, which must
// not walk the glyphs. A glyph far into the set is on the grid.
void BM_DotAndUndoInLargestUnicodeSet(benchmark::State& state) {
  BenchApp();
  const int side = static_cast<int>(state.range(0));
  UndoBench bench(side);
  std::vector<char32_t> chars;
  for (char32_t c = 0; chars.size() < kMaxUnicodeGlyphs; ++c)
    if (c < 0xD800 || c > 0xDFFF) chars.push_back(c);
  bench.ws.font.MakeUnicode(chars);
  FillRandomly(bench.ws.font.GlyphSet, 2024);
  bench.editor.ReloadAtSize();  // every view shows the set anew
  bench.ws.view.BrowseRow = 40000 / 16;
  bench.editor.SelectEntry(40000 % 16, true);
  if (bench.ws.edit.CurrentGlyph != 40000) state.SkipWithError("glyph 40000 not chosen");
  const int steps = bench.stack().index();
  for (auto _ : state) {
    bench.editor.PressDot(3, 4, bench.ws.edit.EditMatrix[3][4] != 0);
    bench.stack().undo();
    benchmark::DoNotOptimize(bench.ui.grid->Picture().Image().constBits());
  }
  if (bench.stack().index() != steps) state.SkipWithError("the dot was not one step");
  state.counters["dot_and_undo"] =
      benchmark::Counter(static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DotAndUndoInLargestUnicodeSet)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace

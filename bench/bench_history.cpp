// The undo history on the largest set, 16 x 16 dots and 256 glyphs: what
// 1000 steps hold, what recording, undoing and redoing one step costs, and
// the set-wide transforms themselves. Model only; the views come on top.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <vector>

#include "document_delta.h"
#include "model/glyph_transform.h"
#include "workspace.h"
#include "workspace_compare.h"

namespace {

constexpr int kSteps = 1000;

Workspace LargestSet() {
  Workspace ws;
  FillRandomly(ws.font.GlyphSet, 2024);
  ws.font.X = 16;
  ws.font.Y = 16;
  ws.font.KS = 256;
  ws.edit.EditMatrix = ws.font.GlyphSet[65];
  return ws;
}

// Each moves every dot of a random glyph, so each step changes all 256.
constexpr GlyphTransform kMovingTransforms[] = {
    GlyphTransform::MirrorLeftRight, GlyphTransform::MirrorTopBottom,
    GlyphTransform::RotateClockwise, GlyphTransform::RotateCounterClockwise,
    GlyphTransform::ShiftLeft,       GlyphTransform::ShiftRight,
    GlyphTransform::ShiftUp,         GlyphTransform::ShiftDown,
};

void SetWideStep(Workspace& ws, int i) {
  TransformWholeSet(ws, kMovingTransforms[i % std::size(kMovingTransforms)]);
}

// A dot with the mouse; every tenth command stores the grid into a glyph.
void DotEditStep(Workspace& ws, int i) {
  if (i % 10 == 9) {
    ws.edit.CurrentGlyph = (i * 37) % ws.font.KS;
    ws.StoreGlyph();
    return;
  }
  const int c = (i * 7) % ws.font.X;
  const int r = (i * 11 + i / 16) % ws.font.Y;
  ws.SetDot(c, r, ws.edit.EditMatrix[c][r] == 0);
}

template <typename Step>
std::vector<DocumentDelta> Record(Workspace& ws, Step step, int count) {
  std::vector<DocumentDelta> steps;
  steps.reserve(count);
  for (int i = 0; i < count; ++i) {
    const DocumentSnapshot before = DocumentSnapshot::Of(ws);
    step(ws, i);
    DocumentDelta delta = DocumentDelta::Between(before, ws);
    if (!delta.IsEmpty()) steps.push_back(std::move(delta));
  }
  return steps;
}

// state.range(0): 0 set-wide transforms (the worst case), 1 dot edits.
void BM_HistoryBytesAfter1000Steps(benchmark::State& state) {
  const bool setWide = state.range(0) == 0;
  std::size_t held = 0;
  std::size_t steps = 0;
  std::size_t glyphs = 0;
  for (auto _ : state) {
    Workspace ws = LargestSet();
    const std::vector<DocumentDelta> history =
        setWide ? Record(ws, SetWideStep, kSteps) : Record(ws, DotEditStep, kSteps);
    held = history.capacity() * sizeof(DocumentDelta) - history.size() * sizeof(DocumentDelta);
    glyphs = 0;
    for (const DocumentDelta& delta : history) {
      held += delta.HeldBytes();
      glyphs += delta.ChangedGlyphCount();
    }
    steps = history.size();
  }
  state.SetLabel(setWide ? "set-wide transforms" : "dot edits, a store every tenth");
  state.counters["steps"] = static_cast<double>(steps);
  state.counters["held_bytes"] = static_cast<double>(held);
  state.counters["held_MB"] = static_cast<double>(held) / (1024.0 * 1024.0);
  state.counters["glyphs_per_step"] = static_cast<double>(glyphs) / static_cast<double>(steps);
}

// One undo and one redo of the same step, so that the Workspace is always in
// the state the step expects; the counter gives the time of one of them.
void BM_UndoRedoStep(benchmark::State& state) {
  const bool setWide = state.range(0) == 0;
  Workspace ws = LargestSet();
  const std::vector<DocumentDelta> history =
      setWide ? Record(ws, SetWideStep, 1) : Record(ws, DotEditStep, 1);
  if (history.size() != 1) state.SkipWithError("no step recorded");
  for (auto _ : state) {
    history.front().Undo(ws);
    history.front().Redo(ws);
    benchmark::ClobberMemory();
  }
  state.SetLabel(setWide ? "set-wide transform" : "dot edit");
  state.counters["one_step"] =
      benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// What every command adds to record itself: the snapshot before, the delta after.
void BM_RecordStep(benchmark::State& state) {
  const bool setWide = state.range(0) == 0;
  Workspace ws = LargestSet();
  int i = 0;
  for (auto _ : state) {
    const DocumentSnapshot before = DocumentSnapshot::Of(ws);
    if (setWide)
      SetWideStep(ws, i);
    else
      DotEditStep(ws, i);
    benchmark::DoNotOptimize(DocumentDelta::Between(before, ws));
    ++i;
  }
  state.SetLabel(setWide ? "set-wide transform, transform included" : "dot edit");
}

// state.range(0): the transform.
void BM_TransformWholeSet(benchmark::State& state) {
  const auto transform = static_cast<GlyphTransform>(state.range(0));
  Workspace ws = LargestSet();
  for (auto _ : state) {
    TransformWholeSet(ws, transform);
    benchmark::ClobberMemory();
  }
  static const char* const kNames[] = {"mirror left-right",
                                       "mirror top-bottom",
                                       "rotate clockwise",
                                       "rotate counter-clockwise",
                                       "shift left",
                                       "shift right",
                                       "shift up",
                                       "shift down",
                                       "bolder"};
  state.SetLabel(kNames[state.range(0)]);
}

}  // namespace

BENCHMARK(BM_HistoryBytesAfter1000Steps)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRedoStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TransformWholeSet)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

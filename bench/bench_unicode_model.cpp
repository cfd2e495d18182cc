// The model of the largest Unicode set, 65,536 glyphs of 32 x 32 dots, as
// every command of the editor meets it: the copy the history takes before a
// command, the step found after it, whether the set still matches its file,
// and the same for a dot set and its undo.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "formats/set_file.h"
#include "model/font.h"
#include "model/font_delta.h"

namespace {

const Font& LargestSet() {
  static const Font font = [] {
    Font f;
    f.X = f.Y = 32;
    std::vector<char32_t> chars;
    for (char32_t c = 0x20; chars.size() < static_cast<std::size_t>(kMaxUnicodeGlyphs); ++c)
      chars.push_back(c);
    f.MakeUnicode(std::move(chars));
    std::mt19937 random(2024);
    for (DotMatrix& dots : f.GlyphSet)
      for (int col = 0; col < kMaxDots; ++col)
        for (int row = 0; row < kMaxDots; ++row) dots[col][row] = static_cast<uint8_t>(random() & 1);
    for (int g = 0; g < f.KS; g += 3) f.SetWidth(g, 1 + g % 31);
    return f;
  }();
  return font;
}

void BM_CopyLargestUnicodeSet(benchmark::State& state) {
  const Font& font = LargestSet();
  for (auto _ : state) {
    Font copy = font;
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_CopyLargestUnicodeSet)->Unit(benchmark::kMicrosecond);

// One glyph changed since the copy.
void BM_BetweenOneChangedGlyph(benchmark::State& state) {
  const Font& before = LargestSet();
  Font after = before;
  after.GlyphSet[40000][3][4] ^= 1;
  for (auto _ : state) {
    FontDelta delta = FontDelta::Between(before, after);
    benchmark::DoNotOptimize(delta);
  }
}
BENCHMARK(BM_BetweenOneChangedGlyph)->Unit(benchmark::kMicrosecond);

// state.range(0): 0 the set as stored, 1 a dot set, 2 the dot set and
// cleared again (its block no longer shared).
void BM_StoredSetMatches(benchmark::State& state) {
  const Font& file = LargestSet();
  const StoredSet stored = StoredSet::Of(file);
  Font font = file;
  if (state.range(0) >= 1) font.GlyphSet[40000][3][4] ^= 1;
  if (state.range(0) >= 2) font.GlyphSet[40000][3][4] ^= 1;
  for (auto _ : state) benchmark::DoNotOptimize(stored.Matches(font));
}
BENCHMARK(BM_StoredSetMatches)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A dot and its undo as the history records them, model only: the copy
// before the command, the dot, the step, the check against the file, the
// copy taken again; then the undo, the check and the copy.
void BM_DotAndUndoModel(benchmark::State& state) {
  Font font = LargestSet();
  const StoredSet stored = StoredSet::Of(font);
  Font before = font;
  for (auto _ : state) {
    font.GlyphSet[40000][3][4] ^= 1;
    const FontDelta step = FontDelta::Between(before, font);
    benchmark::DoNotOptimize(stored.Matches(font));
    before = font;
    step.Apply(font, false);
    benchmark::DoNotOptimize(stored.Matches(font));
    before = font;
  }
}
BENCHMARK(BM_DotAndUndoModel)->Unit(benchmark::kMicrosecond);

// A character added to the set of 65,535 glyphs, at the start or the end,
// and its undo.
void BM_AddCharacterAndUndo(benchmark::State& state) {
  Font font = LargestSet();
  font.RemoveGlyph(state.range(0) == 0 ? 0 : font.KS - 1);
  const char32_t added = state.range(0) == 0 ? 0x20 : font.Chars[font.Chars.size() - 1] + 1;
  for (auto _ : state) {
    const Font before = font;
    font.AddCharacters({added});
    const FontDelta step = FontDelta::Between(before, font);
    step.Apply(font, false);
    benchmark::DoNotOptimize(font);
  }
}
BENCHMARK(BM_AddCharacterAndUndo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

// The characters of a firmware's strings for --chars-from: CharsOfText on a
// 64 MB UTF-8 text, mostly ASCII with Cyrillic words, signs, arrows, a few
// CJK characters and emoji (state.range(0) 1), and all ASCII (0).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "text/char_list.h"

namespace {

// Appends whole lines until kSize is reached, so the text runs slightly past 64 MB and never ends
// inside a UTF-8 character. The fixed seed repeats the same word sequence on every run with one
// standard library.
std::string FirmwareStrings(bool mixed) {
  constexpr size_t kSize = size_t{64} << 20;
  const char* const words[] = {"printf(\"%d\", value);",
                               "Temp",
                               "Error",
                               "Температура",
                               "Ошибка",
                               "25°C",
                               "→",
                               "←",
                               "OK",
                               "Батарея",
                               "日本語",
                               "😀",
                               "±0.5",
                               "Заряд",
                               "menu_item[3]",
                               "Ёмкость"};
  const char* const plain[] = {"printf(\"%d\", value);", "Temp", "Error",       "25 C", "OK",
                               "menu_item[3]",           "0x1F", "static const"};
  std::mt19937 random(64);
  std::string text;
  text.reserve(kSize + 64);
  while (text.size() < kSize) {
    const int count = std::uniform_int_distribution<int>(3, 12)(random);
    for (int i = 0; i < count; ++i) {
      // The lists hold 16 and 8 entries, both divisors of the generator's 2^32 values, so the
      // remainder favours no word.
      text += mixed ? words[random() % std::size(words)] : plain[random() % std::size(plain)];
      text += ' ';
    }
    text += "\r\n";
  }
  return text;
}

void BM_CharsOfText(benchmark::State& state) {
  // Built before the loop, so generating the text is not timed.
  const std::string text = FirmwareStrings(state.range(0) != 0);
  size_t found = 0;
  for (auto _ : state) {
    const CharListResult result = CharsOfText(text);
    // The result dies with each iteration, so its count is kept outside for the counter below.
    found = result.chars.size();
    benchmark::DoNotOptimize(result.chars.data());
  }
  // Uses the real length, not kSize, because the last line overshoots it.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  // A plain counter: reported as it stands, not divided by time or iterations.
  state.counters["chars"] = static_cast<double>(found);
}
BENCHMARK(BM_CharsOfText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

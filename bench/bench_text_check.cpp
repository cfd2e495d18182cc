// --check-text over a firmware's sources: CharsOfFirmwareText on 10 MB of
// C (state.range(0) 0: code with comments, #includes, numbers and string
// literals of ASCII, Cyrillic, signs, escapes and raw strings) and on the
// same bytes taken as a plain text (1).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "text/text_check.h"

namespace {

std::string FirmwareSource() {
  constexpr size_t kSize = size_t{10} << 20;
  const char* const lines[] = {
      "#include \"display.h\"\n",
      "// Draws the menu; the values come from the sensor task.\n",
      "static const char* const kItems[] = {u8\"Температура\", u8\"Влажность\", \"Back\"};\n",
      "  lcd.print(\"T=\"); lcd.print(value, 1); lcd.print(\"\\xB0\" \"C\\n\");\n",
      "  snprintf(buffer, sizeof buffer, \"%3d%% → %s\", level, kItems[i]);\n",
      "  if (state == 0x1F && count > 1'000) return 'E';\n",
      "/* The battery's level, 0..100: the icon has five steps.\n   Ёмкость меряется раз в минуту. "
      "*/\n",
      "  u8g2.drawUTF8(0, 12, \"Заряд: \\u2588\\u2588\\u2591 ±5%\");\n",
      "  const char* help = R\"(Press \"OK\" to save, ← to go back)\";\n",
      "  for (int i = 0; i < 16; ++i) buffer[i] = table[(i * 7) & 15];\n",
      "  show(L\"日本語\", 2.5e-3f, 'x');\n",
      "\n"};
  std::mt19937 random(10);
  std::string text;
  text.reserve(kSize + 256);
  while (text.size() < kSize) text += lines[random() % std::size(lines)];
  return text;
}

void BM_CharsOfFirmwareText(benchmark::State& state) {
  const std::string text = FirmwareSource();
  const TextKind kind = state.range(0) == 0 ? TextKind::CSource : TextKind::Plain;
  size_t found = 0;
  for (auto _ : state) {
    const TextCharsResult result = CharsOfFirmwareText(text, kind);
    found = result.chars.size();
    benchmark::DoNotOptimize(result.chars.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["chars"] = static_cast<double>(found);
}
BENCHMARK(BM_CharsOfFirmwareText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

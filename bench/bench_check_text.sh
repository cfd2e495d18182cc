#!/usr/bin/env bash
# Whole-process wall time of rastrion-convert --check-text over 10 MB of C
# sources in 100 files (literals of ASCII, Cyrillic, signs and escapes,
# comments, #includes), against a set of code page 1251 that lacks some of
# their characters: start, read every file, report, exit. Median of RUNS runs
# (10 unless told) after one warm-up run.
#
#   bench/bench_check_text.sh [path/to/rastrion-convert]
set -euo pipefail
convert=$(realpath "${1:-build/cli/rastrion-convert}")
runs=${RUNS:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk 'BEGIN { printf "256\r\n8\r\n8\r\n"; for (i = 0; i < 256 * 8; ++i) printf "00000000\r\n" }' \
  >"$work/set.sam"
awk -v dir="$work" 'BEGIN {
  srand(10);
  line[0] = "#include \"display.h\"";
  line[1] = "// Draws the menu; the values come from the sensor task.";
  line[2] = "static const char* const kItems[] = {u8\"Температура\", u8\"Влажность\", \"Back\"};";
  line[3] = "  lcd.print(\"T=\"); lcd.print(value, 1); lcd.print(\"\\xB0\" \"C\\n\");";
  line[4] = "  snprintf(buffer, sizeof buffer, \"%3d%% → %s\", level, kItems[i]);";
  line[5] = "  if (state == 0x1F && count > 1000) return 0;";
  line[6] = "/* The battery level, 0..100: Ёмкость меряется раз в минуту. */";
  line[7] = "  u8g2.drawUTF8(0, 12, \"Заряд: \\u2588\\u2591 ±5%\");";
  line[8] = "  for (int i = 0; i < 16; ++i) buffer[i] = table[(i * 7) & 15];";
  line[9] = "  show(L\"日本語\", 2.5e-3f, 0);";
  for (f = 0; f < 100; ++f) {
    file = sprintf("%s/src%02d.c", dir, f); size = 0;
    while (size < 104858) { l = line[int(rand() * 10)]; print l > file; size += length(l) + 1 }
    close(file);
  }
}'
echo "work directory: $work ($(du -sh --apparent-size "$work" | cut -f1) of sources)"

now() { date +%s%N; }
check() { "$convert" "$work/set.sam" --check-text "$work"/src*.c 2>/dev/null || [ $? -eq 1 ]; }
check
times=()
for _ in $(seq "$runs"); do
  t0=$(now)
  check
  t1=$(now)
  times+=($(((t1 - t0) / 10000)))
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
med=$(sed -n "$(((runs + 1) / 2))p" <<<"$sorted")
printf 'check-text 10 MB / 100 files   median %d.%02d ms  (min %d.%02d, max %d.%02d, %d runs)\n' \
  $((med / 100)) $((med % 100)) \
  $(($(head -n1 <<<"$sorted") / 100)) $(($(head -n1 <<<"$sorted") % 100)) \
  $(($(tail -n1 <<<"$sorted") / 100)) $(($(tail -n1 <<<"$sorted") % 100)) "$runs"
"$convert" "$work/set.sam" --check-text "$work"/src00.c || true

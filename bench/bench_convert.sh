#!/usr/bin/env bash
# Whole-process wall time of rastrion-convert on the largest set (X = Y = 16,
# KS = 256): start, read, convert, save, exit. Median of RUNS runs (20 unless
# told) after one warm-up run, so the figure is that of a build pipeline
# calling the converter once per font.
#
#   bench/bench_convert.sh [path/to/rastrion-convert]
#   TMPDIR=/dev/shm RUNS=50 bench/bench_convert.sh build/cli/rastrion-convert
set -euo pipefail
convert=$(realpath "${1:-build/cli/rastrion-convert}")
runs=${RUNS:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The largest set, random dots from a fixed seed, CR LF as the editor writes.
awk 'BEGIN {
  srand(1); printf "256\r\n16\r\n16\r\n";
  for (line = 0; line < 256 * 16; ++line) {
    row = ""; for (c = 0; c < 16; ++c) row = row (rand() < 0.5 ? "0" : "1");
    printf "%s\r\n", row;
  }
}' >"$work/big.sam"

# The safe save syncs the output to disk, so a busy disk shows in the figures:
# TMPDIR=/dev/shm measures the converter alone.
echo "work directory: $work ($(stat -f -c %T "$work"))"

now() { date +%s%N; }
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }

# Prints the median and the range, in milliseconds with two decimals.
measure() {
  local label=$1
  shift
  "$@" >/dev/null  # warm-up: the libraries into the page cache
  local times=() t0 t1
  for _ in $(seq "$runs"); do
    t0=$(now)
    "$@" >/dev/null
    t1=$(now)
    times+=($(((t1 - t0) / 10000)))  # hundredths of a millisecond
  done
  local sorted med
  sorted=$(printf '%s\n' "${times[@]}" | sort -n)
  med=$(median "${times[@]}")
  printf '%-34s median %d.%02d ms  (min %d.%02d, max %d.%02d, %d runs)\n' "$label" \
    $((med / 100)) $((med % 100)) \
    $(($(head -n1 <<<"$sorted") / 100)) $(($(head -n1 <<<"$sorted") % 100)) \
    $(($(tail -n1 <<<"$sorted") / 100)) $(($(tail -n1 <<<"$sorted") % 100)) "$runs"
}

measure "process start (--version)" "$convert" --version
measure "16x16x256 .sam -> .heh" "$convert" "$work/big.sam" -o "$work/big.heh"
measure "16x16x256 .sam -> .heb" "$convert" "$work/big.sam" -o "$work/big.heb"
measure "16x16x256 .heh -> .sam" "$convert" "$work/big.heh" -o "$work/back.sam"
measure "16x16x256 .sam -> .h" "$convert" "$work/big.sam" -o "$work/big.h"
if fc-list 'DejaVu Sans' family | grep -q .; then
  measure "--font 'DejaVu Sans' 16 px -> .sam" env -u DISPLAY "$convert" --font "DejaVu Sans" \
    --size 16 --x 16 --y 16 --ks 256 -o "$work/font.sam"
fi

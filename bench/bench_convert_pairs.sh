#!/usr/bin/env bash
# The converter's whole-process figures as ratios to what bounds them from
# below, each pair run in turn (A, B, A, B, ...) so that a change of load
# hits both alike, timed by bash's own clock (no process forked to read it);
# medians of RUNS runs (41 unless told) after a warm-up.
#
#   bench/bench_convert_pairs.sh [path/to/rastrion-convert [path/to/an/older/rastrion-convert]]
#   TMPDIR=/dev/shm RUNS=41 bench/bench_convert_pairs.sh build/cli/rastrion-convert
#
# The pairs:
#   plain conversion of a 16 x 16 set      / int main(){return 0;}, built here
#   plain conversion of the largest set,   / the same
#   32 x 32
#   the same conversion                    / the older converter, when given
#   two outputs (.heh and .h) in one run   / one output
#   --font, 16 px, 16 x 16, 256 glyphs     / a Qt program that starts a
#                                            QGuiApplication offscreen and
#                                            looks the family up
set -euo pipefail
convert=$(realpath "${1:-build/cli/rastrion-convert}")
older=${2:+$(realpath "$2")}
runs=${RUNS:-41}
family=${FAMILY:-DejaVu Sans}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Sets of 256 glyphs of side by side dots, random dots from a fixed seed,
# CR LF as the editor writes.
random_set() {
  awk -v side="$1" 'BEGIN {
    srand(1); printf "256\r\n%d\r\n%d\r\n", side, side;
    for (line = 0; line < 256 * side; ++line) {
      row = ""; for (c = 0; c < side; ++c) row = row (rand() < 0.5 ? "0" : "1");
      printf "%s\r\n", row;
    }
  }'
}
random_set 16 >"$work/big.sam"
random_set 32 >"$work/largest.sam"

cxx=${CXX:-c++}
echo 'int main() { return 0; }' >"$work/empty.cpp"
"$cxx" -O2 -o "$work/empty" "$work/empty.cpp"
cat >"$work/qt_lookup.cpp" <<'CPP'
#include <QFontDatabase>
#include <QGuiApplication>
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return QFontDatabase::hasFamily(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
CPP
have_qt=0
if "$cxx" -O2 -fPIC -std=c++17 -o "$work/qt_lookup" "$work/qt_lookup.cpp" \
  $(pkg-config --cflags --libs Qt6Gui 2>/dev/null) 2>/dev/null; then
  have_qt=1
fi

# The safe save syncs every output: a busy disk shows in the figures, and
# TMPDIR=/dev/shm measures the programs alone.
echo "work directory: $work ($(stat -f -c %T "$work")), $runs runs a side"

. "$(dirname "$0")/pairs.sh"

pair ".sam -> .heh, 16x16x256" "int main(){return 0;}" "3" \
  -- "$convert" "$work/big.sam" -o "$work/a.heh" -- "$work/empty"
pair ".sam -> .heh, 32x32x256" "int main(){return 0;}" "3" \
  -- "$convert" "$work/largest.sam" -o "$work/a.heh" -- "$work/empty"
if [ -n "$older" ]; then
  pair ".sam -> .heh, 16x16x256" "the same, older converter" "1/3" \
    -- "$convert" "$work/big.sam" -o "$work/a.heh" -- "$older" "$work/big.sam" -o "$work/b.heh"
fi
pair ".sam -> .heh and .h in one run" ".sam -> .heh" "1.2" \
  -- "$convert" "$work/big.sam" -o "$work/a.heh" -o "$work/a.h" \
  -- "$convert" "$work/big.sam" -o "$work/a.heh"
if [ "$have_qt" = 1 ] && fc-list "$family" family | grep -q .; then
  pair "--font '$family' 16 px -> .sam" "QGuiApplication + family lookup" "1.3" \
    -- env -u DISPLAY "$convert" --font "$family" --size 16 --x 16 --y 16 --ks 256 \
    -o "$work/font.sam" -- env -u DISPLAY "$work/qt_lookup" "$family"
else
  echo "--font pair skipped: no Qt 6 Gui development files or no '$family'"
fi

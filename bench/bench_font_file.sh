#!/usr/bin/env bash
# A set filled from a font file against otf2bdf drawing the same file at the
# same size and characters, whole processes side by side, with the fill
# from the installed font (--font, through the toolkit and fontconfig)
# beside them: DejaVu Sans and Liberation Sans at 12 pixels, the 95 ASCII
# characters and the Cyrillic U+0400-U+045F. Each pair runs in turn (A, B,
# A, B, ...) so that a change of load hits both alike; medians of RUNS runs
# (11 unless told) after a warm-up, on tmpfs. Target: --font-file within
# 1.3 x of otf2bdf.
#
#   bench/bench_font_file.sh [path/to/rastrion-convert]
#   TMPDIR=/dev/shm RUNS=21 bench/bench_font_file.sh build/cli/rastrion-convert
#
# Needs otf2bdf, fonts-dejavu-core and fonts-liberation.
set -euo pipefail
convert=$(realpath "${1:-build/cli/rastrion-convert}")
runs=${RUNS:-11}
command -v otf2bdf >/dev/null || { echo "otf2bdf is not installed" >&2; exit 1; }
work=$(mktemp -d -p "${TMPDIR:-/dev/shm}")
trap 'rm -rf "$work"' EXIT
echo "work directory: $work ($(stat -f -c %T "$work")), $runs runs a side"

median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
ms() { printf '%d.%02d ms' $(($1 / 1000)) $(($1 % 1000 / 10)); }

# trio LABEL -- FONTFILE... -- OTF2BDF... -- FONT...
trio() {
  local label=$1
  shift 2
  local a=() b=() c=()
  while [ "$1" != -- ]; do a+=("$1"); shift; done
  shift
  while [ "$1" != -- ]; do b+=("$1"); shift; done
  shift
  c=("$@")
  "${a[@]}" >/dev/null 2>&1 || { echo "$label --font-file: fails" >&2; return 1; }
  # otf2bdf's exit status is no guide (8 after a good run): its output is.
  rm -f "$work/b.bdf"
  "${b[@]}" >/dev/null 2>&1 || true
  [ -s "$work/b.bdf" ] || { echo "$label otf2bdf: fails" >&2; return 1; }
  "${c[@]}" >/dev/null 2>&1 || { echo "$label --font: fails" >&2; return 1; }
  local ta=() tb=() tc=() t0 t1 t2 t3
  for _ in $(seq "$runs"); do
    t0=$EPOCHREALTIME
    "${a[@]}" >/dev/null 2>&1
    t1=$EPOCHREALTIME
    "${b[@]}" >/dev/null 2>&1 || true
    t2=$EPOCHREALTIME
    "${c[@]}" >/dev/null 2>&1
    t3=$EPOCHREALTIME
    ta+=($((10#${t1/./} - 10#${t0/./})))
    tb+=($((10#${t2/./} - 10#${t1/./})))
    tc+=($((10#${t3/./} - 10#${t2/./})))
  done
  local ma mb mc
  ma=$(median "${ta[@]}")
  mb=$(median "${tb[@]}")
  mc=$(median "${tc[@]}")
  printf '%s\n  --font-file %s, otf2bdf %s: ratio %s (target 1.3); --font %s (%s x)\n' \
    "$label" "$(ms "$ma")" "$(ms "$mb")" "$(awk -v a="$ma" -v b="$mb" 'BEGIN { printf "%.2f", a / b }')" \
    "$(ms "$mc")" "$(awk -v a="$mc" -v b="$mb" 'BEGIN { printf "%.2f", a / b }')"
}

fonts=/usr/share/fonts/truetype
# family, file; ranges as --chars and as otf2bdf's -l.
for entry in "DejaVu Sans|dejavu/DejaVuSans.ttf" \
  "Liberation Sans|liberation/LiberationSans-Regular.ttf"; do
  family=${entry%%|*}
  file=$fonts/${entry#*|}
  cp "$file" "$work/font.ttf"
  for range in "U+0020-U+007E|32_126" "U+0400-U+045F|1024_1119"; do
    chars=${range%%|*}
    trio "$family 12 px, $chars" \
      -- "$convert" --font-file "$work/font.ttf" --size 12 --x 12 --y 16 --chars "$chars" \
      -o "$work/a.sam" \
      -- otf2bdf -p 12 -r 72 -l "${range#*|}" -o "$work/b.bdf" "$work/font.ttf" \
      -- "$convert" --font "$family" --size 12 --x 12 --y 16 --chars "$chars" -o "$work/c.sam"
  done
done

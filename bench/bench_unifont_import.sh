#!/usr/bin/env bash
# Importing Unifont into a Unicode set, whole processes: the converter on
# Debian's xfonts-unifont PCF (as packaged, gzip-compressed, and unpacked)
# and on the BDF pcf2bdf makes of it, against bdftopcf on that BDF. Each
# pair runs in turn (A, B, A, B, ...) so that a change of load hits both
# alike; medians of RUNS runs (11 unless told) after a warm-up.
#
#   bench/bench_unifont_import.sh [path/to/rastrion-convert]
#   TMPDIR=/dev/shm RUNS=11 bench/bench_unifont_import.sh build/cli/rastrion-convert
#
# Needs xfonts-unifont, pcf2bdf and bdftopcf (xfonts-utils).
set -euo pipefail
convert=$(realpath "${1:-build/cli/rastrion-convert}")
runs=${RUNS:-11}
font=${UNIFONT:-/usr/share/fonts/X11/misc/unifont.pcf.gz}
for tool in pcf2bdf bdftopcf; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
[ -r "$font" ] || { echo "$font is missing (apt install xfonts-unifont)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gzip -dc "$font" >"$work/unifont.pcf"
pcf2bdf -o "$work/unifont.bdf" "$work/unifont.pcf"
echo "work directory: $work ($(stat -f -c %T "$work")), $runs runs a side;" \
  "BDF $(stat -c %s "$work/unifont.bdf") bytes"

. "$(dirname "$0")/pairs.sh"

to_pcf=(bdftopcf -o "$work/back.pcf" "$work/unifont.bdf")
pair "unifont.bdf -> .sam, --codepage unicode" "bdftopcf unifont.bdf" 3 \
  -- "$convert" "$work/unifont.bdf" --codepage unicode -o "$work/a.sam" -- "${to_pcf[@]}"
pair "unifont.pcf -> .sam, --codepage unicode" "bdftopcf unifont.bdf" 3 \
  -- "$convert" "$work/unifont.pcf" --codepage unicode -o "$work/b.sam" -- "${to_pcf[@]}"
pair "unifont.pcf.gz -> .sam, --codepage unicode" "bdftopcf unifont.bdf" 3 \
  -- "$convert" "$font" --codepage unicode -o "$work/c.sam" -- "${to_pcf[@]}"

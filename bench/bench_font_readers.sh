#!/usr/bin/env bash
# The readers of our own against the X11 and console tools, whole processes
# side by side: the converter importing a BDF into a set against bdftopcf
# on the same BDF, a PCF against pcf2bdf, a PSF against psfxtable (reading
# the font and writing its Unicode table). Each pair runs in turn (A, B, A,
# B, ...) so that a change of load hits both alike; medians of RUNS runs (11
# unless told) after a warm-up, on tmpfs. Target: each ratio within 1.3.
#
#   bench/bench_font_readers.sh [path/to/rastrion-convert]
#   TMPDIR=/dev/shm RUNS=11 bench/bench_font_readers.sh build/cli/rastrion-convert
#
# Needs xfonts-base, xfonts-terminus, console-setup-linux, pcf2bdf, gzip,
# bdftopcf (xfonts-utils) and psfxtable (kbd).
set -euo pipefail
convert=$(realpath "${1:-build/cli/rastrion-convert}")
runs=${RUNS:-11}
for tool in pcf2bdf bdftopcf psfxtable; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
work=$(mktemp -d -p "${TMPDIR:-/dev/shm}")
trap 'rm -rf "$work"' EXIT
echo "work directory: $work ($(stat -f -c %T "$work")), $runs runs a side"

. "$(dirname "$0")/pairs.sh"

# Fonts of 256 glyphs, and one of some 5,000 (9x18: ISO 10646).
for name in 6x13-ISO8859-1 ter-u16n_koi8-r 9x18; do
  gzip -dc "/usr/share/fonts/X11/misc/$name.pcf.gz" >"$work/$name.pcf"
  pcf2bdf -o "$work/$name.bdf" "$work/$name.pcf"
  pair "$name.bdf -> .sam" "bdftopcf $name.bdf" 1.3 \
    -- "$convert" "$work/$name.bdf" -o "$work/a.sam" -- bdftopcf -o "$work/b.pcf" "$work/$name.bdf"
  pair "$name.pcf -> .sam" "pcf2bdf $name.pcf" 1.3 \
    -- "$convert" "$work/$name.pcf" -o "$work/a.sam" -- pcf2bdf -o "$work/b.bdf" "$work/$name.pcf"
done
for name in Lat2-Terminus16 Uni2-Terminus32x16; do
  gzip -dc "/usr/share/consolefonts/$name.psf.gz" >"$work/$name.psf"
  pair "$name.psf -> .sam" "psfxtable $name.psf" 1.3 \
    -- "$convert" "$work/$name.psf" -o "$work/a.sam" \
    -- psfxtable -i "$work/$name.psf" -ot "$work/table.txt"
done
# The gzip-compressed fonts as they are installed, unpacked by our inflate:
# pcf2bdf reads a .pcf.gz itself; bdftopcf and psfxtable take the font only
# unpacked, so gzip -dc unpacks it for them in a pipe.
for name in 6x13-ISO8859-1 9x18; do
  gz="/usr/share/fonts/X11/misc/$name.pcf.gz"
  cp "$gz" "$work/$name.pcf.gz"
  pair "$name.pcf.gz -> .sam" "pcf2bdf $name.pcf.gz" 1.3 \
    -- "$convert" "$work/$name.pcf.gz" -o "$work/a.sam" -- pcf2bdf -o "$work/b.bdf" "$work/$name.pcf.gz"
  gzip -c "$work/$name.bdf" >"$work/$name.bdf.gz"
  pair "$name.bdf.gz -> .sam" "gzip -dc | bdftopcf" 1.3 \
    -- "$convert" "$work/$name.bdf.gz" -o "$work/a.sam" \
    -- sh -c "gzip -dc '$work/$name.bdf.gz' | bdftopcf -o '$work/b.pcf'"
done
for name in Lat2-Terminus16 Uni2-Terminus32x16; do
  cp "/usr/share/consolefonts/$name.psf.gz" "$work/$name.psf.gz"
  pair "$name.psf.gz -> .sam" "gzip -dc | psfxtable" 1.3 \
    -- "$convert" "$work/$name.psf.gz" -o "$work/a.sam" \
    -- sh -c "gzip -dc '$work/$name.psf.gz' | psfxtable -ot '$work/table.txt'"
done

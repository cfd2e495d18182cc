#!/bin/sh
# Renders the committed PNG icons from rastrion.svg (needs rsvg-convert,
# Debian librsvg2-bin). Rerun after changing the SVG and commit the PNGs.
set -eu
cd "$(dirname "$0")"
for size in 48 128; do
  mkdir -p "$size"
  rsvg-convert --width "$size" --height "$size" rastrion.svg > "$size/rastrion.png"
done

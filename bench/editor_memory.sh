#!/usr/bin/env bash
# The editor's memory with a large set open against an empty editor: the
# resident size of each, a few seconds after its window is up, under a
# private Xvfb. By default the set is Unifont imported into a Unicode set
# (Debian's xfonts-unifont).
#
#   bench/editor_memory.sh [build] [SET.sam]
#
# Prints both sizes and the difference, in MB.
set -euo pipefail
build=$(realpath "${1:-build}")
set_file=${2:-}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
if [ -z "$set_file" ]; then
  font=${UNIFONT:-/usr/share/fonts/X11/misc/unifont.pcf.gz}
  [ -r "$font" ] || { echo "$font is missing (apt install xfonts-unifont)" >&2; exit 1; }
  set_file=$work/unifont.sam
  "$build/cli/rastrion-convert" "$font" --codepage unicode -o "$set_file"
fi
exec 3<> >(:)
Xvfb -displayfd 3 -screen 0 1024x600x24 >/dev/null 2>&1 &
read -r -t 10 display <&3
export DISPLAY=:$display QT_QPA_PLATFORM=xcb

# resident KEY [FILE]: the editor's VmRSS and VmHWM once it has settled.
resident() {
  "$build/app/rastrion" "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep "${SETTLE:-5}"
  awk '/VmRSS|VmHWM/ { printf "%s %.1f  ", $1, $2 / 1024 }' "/proc/$pid/status"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
empty=$(resident)
open=$(resident "$set_file")
echo "empty editor: $empty"
echo "with $(head -1 "$set_file" | tr -d '\r') glyphs open: $open"
rss() { sed 's/.*VmRSS: \([0-9.]*\).*/\1/' <<<"$1"; }
awk -v a="$(rss "$empty")" -v b="$(rss "$open")" 'BEGIN { printf "difference: %.1f MB\n", b - a }'

#!/usr/bin/env bash
# Makes doc/main_window.png: the editor under Xvfb with a set filled from
# DejaVu Sans Mono, 8 by 12 dots, loaded through "Файл" > "Загрузить набор"
# by keyboard and mouse as a user would.
#
# usage: doc/make_screenshot.sh [BUILD_DIR]   (default: build; run `make build` first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
out=$root/doc/main_window.png

if [ "${2:-}" != --inner ]; then
  # The picture shows the Russian interface, whatever the locale.
  RASTRION_LANG=ru LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb exec xvfb-run -a -s '-screen 0 1280x800x24' "$0" "$build" --inner
fi

# A fixed folder: the window shows the loaded file's path.
work=/tmp/rastrion-screenshot
mkdir -p "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT
set_file=$work/dejavu_mono_8x12.sam
QT_QPA_PLATFORM=offscreen "$build/cli/rastrion-convert" --font "DejaVu Sans Mono" --size 12 \
  --x 8 --y 12 --ks 256 -o "$set_file"

"$build/app/rastrion" & pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name 'Растрион' | head -n1)
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$win")"

# "Файл" is the first entry of the menu bar; "Загрузить набор" its second item.
xdotool mousemove $((X + 20)) $((Y + 10)) click 1
sleep 0.3
xdotool key Down Down Return
sleep 1
xdotool type --delay 5 "$set_file"
xdotool key Return
sleep 1
# The letter A, code 65 (row 4_, column _1 of the symbol table), into the grid.
xdotool mousemove $((X + 561)) $((Y + 167)) click 1
sleep 0.5
xdotool mousemove $((X + 1)) $((Y + 1))
sleep 0.3

"$build/tests/dist/window_shot" "$out" "$X" "$Y" "$WIDTH" "$HEIGHT"
echo "wrote $out (${WIDTH}x${HEIGHT})"

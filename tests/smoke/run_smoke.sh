#!/usr/bin/env bash
# Starts the real editor under Xvfb, checks its window on a screenshot and
# ends it through "Выход".
set -euo pipefail
editor=$(realpath "$1")
probe=$(dirname "$editor")/../tests/screen_probe
out=${SMOKE_OUT:-$(dirname "$editor")/../smoke}
mkdir -p "$out"

if [ "${2:-}" = --inner ]; then
  set -euo pipefail
  "$editor" & pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  win=$(timeout 20 xdotool search --sync --onlyvisible --name 'Растрион' | head -n1)
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$win")"
  echo "window at $X,$Y size ${WIDTH}x${HEIGHT}"
  [ "$X" = 297 ] && [ "$Y" = 121 ] || { echo "window not at (297, 121)"; exit 1; }
  [ "$WIDTH" = 894 ] || { echo "client width $WIDTH, not 894"; exit 1; }
  read -r ex ey < <(QT_QPA_PLATFORM=xcb "$probe" "$out/main_window.png" "$X" "$Y")
  xdotool mousemove "$ex" "$ey" click 1
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then echo "editor still running after Выход"; exit 1; fi
  wait $pid
  echo "smoke test passed; screenshot $out/main_window.png"
  exit 0
fi
# The window is found by its Russian title and menu, whatever the locale; xdotool
# matches that title only in a UTF-8 locale, and C.UTF-8 is always there.
RASTRION_LANG=ru LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb exec xvfb-run -a -s '-screen 0 1600x1200x24' "$0" "$1" --inner

#!/usr/bin/env bash
# Start-up of the real editor under Xvfb: from the start of the process to its
# window on screen, then out through "Выход". Reports the median of several
# runs and the peak memory.
set -euo pipefail
editor=$(realpath "$1")
probe=$(dirname "$editor")/../tests/screen_probe
runs=${RUNS:-9}

if [ "${2:-}" = --inner ]; then
  set -euo pipefail
  now() { date +%s%N; }
  # Where "Выход" is: ask the probe once.
  "$editor" & pid=$!
  win=$(timeout 20 xdotool search --sync --onlyvisible --name 'Растрион' | head -n1)
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$win")"
  read -r ex ey < <(QT_QPA_PLATFORM=xcb "$probe" /tmp/rastrion_startup.png "$X" "$Y")
  xdotool mousemove "$ex" "$ey" click 1
  wait $pid
  shown=() total=() peak=()
  for _ in $(seq "$runs"); do
    t0=$(now)
    /usr/bin/time -f %M -o /tmp/rastrion_rss "$editor" & pid=$!
    until xdotool search --onlyvisible --name 'Растрион' >/dev/null 2>&1; do sleep 0.002; done
    t1=$(now)
    xdotool mousemove "$ex" "$ey" click 1
    wait $pid
    t2=$(now)
    shown+=($(( (t1 - t0) / 1000000 )))
    total+=($(( (t2 - t0) / 1000000 )))
    peak+=($(cat /tmp/rastrion_rss))
  done
  median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
  echo "start-up to window shown: median $(median "${shown[@]}") ms"
  echo "start-up, shown and out through Выход: median $(median "${total[@]}") ms"
  echo "peak resident memory: median $(( $(median "${peak[@]}") / 1024 )) MB"
  exit 0
fi
# The window is found by its Russian title and menu, whatever the locale; xdotool
# matches that title only in a UTF-8 locale, and C.UTF-8 is always there.
RASTRION_LANG=ru LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb exec xvfb-run -a -s '-screen 0 1600x1200x24' "$0" "$1" --inner

#!/usr/bin/env bash
# The editor's first paint under Xvfb against a QMainWindow holding one
# QLabel, run in turns: from the start of the process to the first paint of
# its main window (each program prints the time and quits). Prints the
# medians, the ratio, and when the editor had all five windows built.
#
# usage: bench/first_paint.sh build/app/rastrion [build/bench/first_paint_label]
# SET=FILE.sam opens that set in the editor from its command line.
set -euo pipefail
editor=$(realpath "$1")
label=$(realpath "${2:-$(dirname "$editor")/../bench/first_paint_label}")
runs=${RUNS:-21}

if [ "${3:-}" = --inner ]; then
  now() { date +%s%N; }
  # One run of each first, to warm the caches of the disk and the X server.
  RASTRION_REPORT_FIRST_PAINT=1 "$editor" ${SET:+"$SET"} >/dev/null
  "$label" >/dev/null
  ours=() theirs=() built=()
  for _ in $(seq "$runs"); do
    t0=$(now)
    out=$(RASTRION_REPORT_FIRST_PAINT=1 "$editor" ${SET:+"$SET"})
    painted=$(sed -n 's/^first-paint-ns //p' <<<"$out")
    all=$(sed -n 's/^all-windows-ns //p' <<<"$out")
    ours+=($(( (painted - t0) / 1000 )))
    built+=($(( (all - t0) / 1000 )))
    t0=$(now)
    painted=$("$label" | sed -n 's/^first-paint-ns //p')
    theirs+=($(( (painted - t0) / 1000 )))
  done
  median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
  m_ours=$(median "${ours[@]}")
  m_theirs=$(median "${theirs[@]}")
  m_built=$(median "${built[@]}")
  echo "first paint, editor:                 median $(( m_ours / 1000 )).$(( m_ours % 1000 / 100 )) ms"
  echo "first paint, QMainWindow + QLabel:   median $(( m_theirs / 1000 )).$(( m_theirs % 1000 / 100 )) ms"
  echo "editor, all five windows built:      median $(( m_built / 1000 )).$(( m_built % 1000 / 100 )) ms"
  awk -v a="$m_ours" -v b="$m_theirs" 'BEGIN { printf "ratio editor / QMainWindow + QLabel: %.2f x (runs: %d pairs)\n", a / b, '"$runs"' }'
  exit 0
fi
[ -z "${SET:-}" ] || SET=$(realpath "$SET")
QT_QPA_PLATFORM=xcb SET="${SET:-}" exec xvfb-run -a -s '-screen 0 1600x1200x24' "$0" "$editor" "$label" --inner

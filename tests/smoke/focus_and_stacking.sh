#!/usr/bin/env bash
# The real editor on an X display, once without a window manager and once
# under openbox: the new-set window stays above the main window when the
# greyed main window is clicked, the text preview stays above it as a tool
# window, and after the help, the preview and the open dialog the keyboard
# reaches the main window again (its shortcuts work without a click).
#
# usage: focus_and_stacking.sh EDITOR
set -euo pipefail
editor=$(realpath "$1")

if [ "${2:-}" = --inner ]; then
  wm=$3
  if [ "$wm" = openbox ]; then
    openbox --config-file /dev/null >/dev/null 2>&1 &
    sleep 1
  fi
  "$editor" & pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  main=$(timeout 20 xdotool search --sync --onlyvisible --name 'Растрион' | head -n1)
  sleep 0.5
  fail() { echo "[$wm] $*"; exit 1; }
  visible_others() { xdotool search --onlyvisible --class rastrion 2>/dev/null | grep -vx "$main" || true; }
  # Bottom to top; only a window manager keeps this list.
  above_main() {
    local list
    list=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    local seen_main=0
    for w in $list; do
      [ $((w)) = "$main" ] && seen_main=1 && continue
      [ $seen_main = 1 ] && [ $((w)) = "$1" ] && return 0
    done
    return 1
  }
  eval "$(xdotool getwindowgeometry --shell "$main")"
  mx=$X my=$Y
  # Generous: a loaded 2-core machine can take seconds to hand the focus back.
  wait_for() { for _ in $(seq 100); do eval "$1" && return 0; sleep 0.1; done; return 1; }

  # The keyboard is the main window's at the start.
  xdotool key ctrl+n
  wait_for '[ -n "$(visible_others)" ]' || fail "Ctrl+N opened no new-set window"
  newset=$(visible_others | head -n1)
  # A click on the greyed main window must not hide the new-set window.
  xdotool mousemove $((mx + 400)) $((my + 300)) click 1
  sleep 0.5
  [ -n "$(visible_others)" ] || fail "the new-set window went away"
  if [ "$wm" = openbox ]; then above_main "$newset" || fail "the new-set window fell behind"; fi
  # "Принять": a set of 5 x 7, the main window enabled again.
  eval "$(xdotool getwindowgeometry --shell "$newset")"
  xdotool mousemove $((X + 920 - 531)) $((Y + 182 - 130)) click 1
  wait_for '[ -z "$(visible_others)" ]' || fail "Принять left the new-set window open"

  # The help opens with F1 and closes with Esc; the keyboard comes back.
  xdotool key F1
  wait_for '[ -n "$(visible_others)" ]' || fail "F1 opened no help"
  xdotool key Escape
  wait_for '[ -z "$(visible_others)" ]' || fail "Esc left the help open"
  # The preview: a tool window of the main window, closed with Esc.
  xdotool key F10 Right Right Right Return
  wait_for '[ -n "$(visible_others)" ]' || fail "F10 and the menu opened no preview after the help"
  preview=$(visible_others | head -n1)
  xdotool mousemove $((mx + 400)) $((my + 300)) click 1
  sleep 0.5
  if [ "$wm" = openbox ]; then above_main "$preview" || fail "the preview fell behind the main window"; fi
  xdotool windowactivate --sync "$preview" 2>/dev/null || xdotool windowfocus --sync "$preview"
  xdotool key Escape
  wait_for '[ -z "$(visible_others)" ]' || fail "Esc left the preview open"
  # The open dialog, cancelled with Esc.
  xdotool key ctrl+o
  wait_for '[ -n "$(visible_others)" ]' || fail "Ctrl+O opened no dialog"
  sleep 0.5
  xdotool key Escape
  wait_for '[ -z "$(visible_others)" ]' || fail "Esc left the open dialog open"
  # Without a click the main window's shortcut works.
  xdotool key ctrl+n
  wait_for '[ -n "$(visible_others)" ]' || fail "Ctrl+N after the dialogs reached nothing"
  echo "[$wm] focus and stacking passed"
  exit 0
fi
for wm in none openbox; do
  RASTRION_LANG=ru LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s '-screen 0 1280x800x24' "$0" "$1" --inner "$wm"
done

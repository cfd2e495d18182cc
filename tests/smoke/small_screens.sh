#!/usr/bin/env bash
# The real editor on screens of 1024 x 600 and 1280 x 800, without a window
# manager and under openbox: the new-set window lies over the main window's
# inside (never over its title bar) with its border drawn whole, Enter
# accepts it and Esc cancels it; the text preview lies on the screen and
# leaves the grid in sight. Screenshots go to SMOKE_OUT.
#
# usage: small_screens.sh EDITOR
set -euo pipefail
editor=$(realpath "$1")
probe=$(dirname "$editor")/../tests/screen_probe
out=${SMOKE_OUT:-$(dirname "$editor")/../smoke}
mkdir -p "$out"

if [ "${2:-}" = --inner ]; then
  wm=$3 screen=$4
  tag="$screen-$wm"
  screen_w=${screen%x*} screen_h=${screen#*x}
  if [ "$wm" = openbox ]; then
    openbox --config-file /dev/null >/dev/null 2>&1 &
    sleep 1
  fi
  "$editor" & pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  main=$(timeout 20 xdotool search --sync --onlyvisible --name 'Растрион' | head -n1)
  sleep 0.5
  fail() { echo "[$tag] $*"; exit 1; }
  visible_others() { xdotool search --onlyvisible --class rastrion 2>/dev/null | grep -vx "$main" || true; }
  wait_for() { for _ in $(seq 100); do eval "$1" && return 0; sleep 0.1; done; return 1; }
  # The inside of a window (x y width height) and its frame (left right top
  # bottom; none without a window manager).
  inside() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'; }
  frame() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    echo "${extents:-0 0 0 0}"
  }
  read -r mx my mw mh < <(inside "$main")
  echo "[$tag] main window inside at $mx,$my size ${mw}x$mh"

  # The new-set window: over the inside, its border whole, Enter accepts.
  xdotool key ctrl+n
  wait_for '[ -n "$(visible_others)" ]' || fail "Ctrl+N opened no new-set window"
  sleep 0.5
  newset=$(visible_others | head -n1)
  read -r nx ny nw nh < <(inside "$newset")
  echo "[$tag] new-set window at $nx,$ny size ${nw}x$nh"
  [ "$ny" -ge "$my" ] || fail "the new-set window covers the main window's title bar"
  [ $((ny + nh)) -le "$screen_h" ] && [ $((nx + nw)) -le "$screen_w" ] ||
    fail "the new-set window runs off the screen"
  QT_QPA_PLATFORM=xcb "$probe" --dark-line "$out/new_set_$tag.png" "$nx" $((ny + nh - 1)) "$nw" ||
    fail "the new-set window's bottom border is not drawn whole"
  QT_QPA_PLATFORM=xcb "$probe" --dark-line "$out/new_set_$tag.png" "$nx" "$ny" "$nw" ||
    fail "the new-set window's top border is not drawn whole"
  xdotool key Escape
  wait_for '[ -z "$(visible_others)" ]' || fail "Esc left the new-set window open"
  xdotool key ctrl+n
  wait_for '[ -n "$(visible_others)" ]' || fail "Ctrl+N after Esc opened no new-set window"
  sleep 0.3
  # X of 16, so that the grid is at its largest.
  xdotool type 16
  xdotool key Return
  wait_for '[ -z "$(visible_others)" ]' || fail "Enter left the new-set window open"

  # The preview: on the screen, clear of the grid of 16 x 7 dots and of
  # the grid's room below it (the grid at its largest, 321 pixels a side,
  # at client (56, 160) under the menu bar).
  xdotool key F10 Right Right Right Return
  wait_for '[ -n "$(visible_others)" ]' || fail "the menu opened no preview"
  sleep 0.5
  preview=$(visible_others | head -n1)
  read -r px py pw ph < <(inside "$preview")
  read -r fl fr ft fb < <(frame "$preview")
  left=$((px - fl)) top=$((py - ft)) right=$((px + pw + fr)) bottom=$((py + ph + fb))
  echo "[$tag] preview frame from $left,$top to $right,$bottom"
  [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le "$screen_w" ] &&
    [ "$bottom" -le "$screen_h" ] || fail "the preview runs off the screen"
  grid_left=$((mx + 56)) grid_right=$((mx + 56 + 321))
  grid_top=$((my + 160)) grid_bottom=$((my + mh))
  if [ "$left" -lt "$grid_right" ] && [ "$right" -gt "$grid_left" ] &&
    [ "$top" -lt "$grid_bottom" ] && [ "$bottom" -gt "$grid_top" ]; then
    fail "the preview covers the grid"
  fi
  QT_QPA_PLATFORM=xcb "$probe" --dark-line "$out/preview_$tag.png" $((mx + 56)) $((my + 160 + 20)) 1 ||
    fail "the grid's corner is not seen beside the preview"
  echo "[$tag] small screens passed; screenshots $out/new_set_$tag.png, $out/preview_$tag.png"
  exit 0
fi
for screen in 1024x600 1280x800; do
  for wm in none openbox; do
    RASTRION_LANG=ru LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb \
      xvfb-run -a -s "-screen 0 ${screen}x24" "$0" "$1" --inner "$wm" "$screen"
  done
done

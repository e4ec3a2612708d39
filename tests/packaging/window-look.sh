#!/bin/bash
# The window of each build, for CTest, on a private Xvfb display (tests/app/with-xvfb.sh):
#   window-look.sh PROGRAM WORK
# Each build's window has its title and its icon, and opens as large as fits the screen
# (within it, wider than the old 1280 x 720 cap on this 1920 x 1200 display), in the screen's
# shape. Needs xprop and xwininfo (x11-utils).
program=$1 work=$2
fail() { echo "window-look: $1" >&2; exit 1; }
for tool in xprop xwininfo; do command -v "$tool" >/dev/null || fail "$tool is not installed (x11-utils)"; done
rm -rf "$work" && mkdir -p "$work" || exit 2
for look in "letters:Letterloop" "numbers:Numberloop" "launcher:Learnapp"; do
  build=${look%%:*} title=${look#*:}
  "$program" "$build" --frames 100000 --data-dir "$work/$build" >"$work/$build.log" 2>&1 &
  pid=$!
  id= icon=
  for _ in $(seq 200); do
    id=$(xwininfo -root -tree 2>/dev/null | awk -v t="\"$title\":" '$2 == t {print $1; exit}')
    # The icon follows the window's first appearance.
    [ -n "$id" ] && icon=$(xprop -f _NET_WM_ICON 32c -len 16 -id "$id" _NET_WM_ICON 2>/dev/null) &&
      [ "$icon" = "_NET_WM_ICON(CARDINAL) = 256, 256" ] && break
    kill -0 "$pid" 2>/dev/null || { cat "$work/$build.log"; fail "$build ended before its window showed"; }
    sleep 0.1
  done
  [ -n "$id" ] || { kill "$pid"; fail "$build: no window titled $title"; }
  geometry=$(xwininfo -id "$id")
  kill "$pid"; wait "$pid" 2>/dev/null
  [ "$icon" = "_NET_WM_ICON(CARDINAL) = 256, 256" ] || fail "$build: the window has no 256 x 256 icon ($icon)"
  width=$(printf '%s\n' "$geometry" | awk '/Width:/ {print $2}')
  height=$(printf '%s\n' "$geometry" | awk '/Height:/ {print $2}')
  [ "$width" -gt 1280 ] && [ "$width" -le 1920 ] && [ "$height" -le 1200 ] ||
    fail "$build: the window is ${width}x${height}, not fitted to the 1920x1200 screen"
  [ $((width * 9 / 16)) -eq "$height" ] || [ $((width * 9 / 16 + 1)) -eq "$height" ] ||
    fail "$build: ${width}x${height} is not the screen's 16:9"
  echo "window-look: $build: '$title', icon, ${width}x${height}"
done

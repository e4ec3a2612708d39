#!/bin/sh
# Without --headless where no window can open, for CTest:   no-display.sh PROGRAM DATA_DIR
# With no display, and with a display that nobody answers on, the program says so in one line
# naming --headless and exits 1, having touched nothing; with --headless it runs.
program=$1 data=$2
fail() { echo "no-display: $1" >&2; exit 1; }
rm -rf "$data" && mkdir -p "$data" || exit 2
# A display number with no server behind it.
dead=:0
for n in $(seq 90 190); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then dead=":$n"; break; fi
done
check() {  # check WHAT, the program's words after env
  what=$1; shift
  env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" "$program" letters --data-dir "$data/player" >"$data/out" 2>"$data/err"
  code=$?
  cat "$data/out" "$data/err"
  [ "$code" -eq 1 ] || fail "$what: exit code $code, not 1"
  [ ! -s "$data/out" ] || fail "$what: printed on standard output"
  [ "$(wc -l <"$data/err")" -eq 1 ] || fail "$what: not one line"
  grep -q -- '--headless' "$data/err" || fail "$what: the line does not name --headless"
  [ ! -e "$data/player" ] || fail "$what: the data folder was made"
}
check "no display" -u DISPLAY
check "a dead display $dead" DISPLAY="$dead"
env -u DISPLAY -u WAYLAND_DISPLAY "$program" letters --headless --frames 5 --data-dir "$data/player" >/dev/null 2>&1 ||
  fail "--headless without a display does not run"

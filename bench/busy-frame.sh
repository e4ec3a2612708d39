#!/usr/bin/env bash
# CPU of a busy game in full screen beside GCompris's software renderer, in one run on one
# private Xvfb display of 1920x1080 (so both draw 1920 x 1080 pixels, neither with OpenGL):
# ours, the letters game played by the autoplayer (--autoplay --fullscreen, 60 frames a second
# at most); GCompris (Debian package gcompris-qt), --software-renderer --fullscreen --mute on
# its falling-letters activity (gletters), which keeps moving by itself. Each is started
# ROUNDS times (default 3), the two taking turns; CPU is the share of one core used from 5 s to
# 25 s after the start, and the medians are printed, then ours as a share of GCompris's.
#   bench/busy-frame.sh [path/to/learnapp]   (default build/release/app/learnapp)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
app=${1:-build/release/app/learnapp}
rounds=${ROUNDS:-3}
[[ -x $app ]] || { echo "busy-frame: build the release preset first (./run builds it)" >&2; exit 1; }
# A copy of the program elsewhere (another build to compare) draws this checkout's content.
export LEARNAPP_CONTENT=${LEARNAPP_CONTENT:-$PWD/build/release/content}
command -v Xvfb >/dev/null || { echo "busy-frame: Xvfb is not installed" >&2; exit 1; }
gcompris=$(command -v gcompris-qt || echo /usr/games/gcompris-qt)
[[ -x $gcompris ]] || { echo "busy-frame: gcompris-qt is not installed (Debian package gcompris-qt)" >&2; exit 1; }

dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -br -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 200); do [[ -s $dir/display ]] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$dir/display")"

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

measure() {  # name command...: one start, its CPU from 5 s to 25 s, appended to $dir/<name>
  local name=$1
  shift
  "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep 5
  local before
  before=$(ticks "$pid")
  sleep 20
  local after
  after=$(ticks "$pid")
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  awk -v a="$before" -v b="$after" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f\n", (b - a) / hz / 20 * 100 }' >>"$dir/$name"
}

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for _ in $(seq "$rounds"); do
  rm -rf "$dir/data"
  measure learnapp "$app" letters --autoplay --fullscreen --data-dir "$dir/data"
  HOME="$dir/home" XDG_RUNTIME_DIR="$dir" measure gcompris "$gcompris" --software-renderer --fullscreen --mute --launch gletters
done
ours=$(median "$dir/learnapp")
theirs=$(median "$dir/gcompris")
echo "learnapp cpu_percent=$ours (runs: $(tr '\n' ' ' <"$dir/learnapp"))"
echo "gcompris cpu_percent=$theirs (runs: $(tr '\n' ' ' <"$dir/gcompris"))"
awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "ratio    cpu=%s\n", (b > 0 ? sprintf("%.2f", a / b) : "-") }'

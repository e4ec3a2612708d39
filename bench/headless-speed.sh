#!/usr/bin/env bash
# Headless speed as a multiple of real time: frames stepped per wall second against the 60
# frames a second of real time. Runs the demo idle and the letters game autoplayed, each a few
# times on a fresh data folder, and prints the best run.
#   bench/headless-speed.sh [path/to/learnapp]   (default build/release/app/learnapp)
set -euo pipefail
app=${1:-build/release/app/learnapp}
[[ -x $app ]] || { echo "headless-speed: $app is not built (cmake --build --preset release)" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Prints the best wall time in seconds of the command over three runs.
best() {
  local fastest=
  for _ in 1 2 3; do
    rm -rf "$data/run"
    local start end
    start=$(date +%s.%N)
    "$@" --data-dir "$data/run" >/dev/null 2>&1
    end=$(date +%s.%N)
    fastest=$(awk -v a="$start" -v b="$end" -v f="$fastest" 'BEGIN { t = b - a; print (f == "" || t < f) ? t : f }')
  done
  echo "$fastest"
}

report() {  # name frames seconds
  awk -v n="$1" -v f="$2" -v s="$3" 'BEGIN {
    printf "%-34s %9d frames in %7.3f s: %10.0f frames/s = %7.0f x real time\n", n, f, s, f / s, f / s / 60 }'
}

frames=1000000
report "demo, idle" "$frames" "$(best "$app" demo --headless --frames "$frames")"
frames=12000  # 200 s of play, inside one game
report "letters, autoplayed" "$frames" "$(best "$app" letters --headless --autoplay --frames "$frames")"

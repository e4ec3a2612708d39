#!/usr/bin/env bash
# Start-up and rest figures of the letters build in a window, beside TuxMath's when it is
# installed (Debian package tuxmath), in one run on one private Xvfb display at 1280x720, both
# with their default settings. Each program is started three times; the medians are printed,
# then ours as a share of TuxMath's.
#   bench/startup.sh [path/to/learnapp]   (default build/release/app/learnapp)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
app=${1:-build/release/app/learnapp}
probe=build/release/bench/learnapp_startup_probe
[[ -x $app && -x $probe ]] || { echo "startup: build the release preset first (cmake --build --preset release)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "startup: Xvfb is not installed" >&2; exit 1; }

dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x720x24 -br -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 200); do [[ -s $dir/display ]] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$dir/display")"

# Median of the key's values over the lines of a file.
median() { grep -o "$2=[-0-9.]*" "$1" | cut -d= -f2 | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure() {  # name command...
  local name=$1 out="$dir/$1"
  shift
  for _ in 1 2 3; do "$probe" "$@" >>"$out" 2>/dev/null || true; done
  printf '%-10s' "$name"
  for key in first_map_ms first_paint_ms first_content_ms memory_mib threads idle_cpu_percent; do printf ' %s=%s' "$key" "$(median "$out" "$key")"; done
  echo
}

measure learnapp "$app" letters --data-dir "$dir/data"
if command -v tuxmath >/dev/null || [[ -x /usr/games/tuxmath ]]; then
  tuxmath=$(command -v tuxmath || echo /usr/games/tuxmath)
  HOME="$dir/home" measure tuxmath "$tuxmath"
  printf '%-10s' "ratio"
  for key in first_map_ms first_paint_ms first_content_ms memory_mib threads idle_cpu_percent; do
    awk -v k="$key" -v a="$(median "$dir/learnapp" "$key")" -v b="$(median "$dir/tuxmath" "$key")" \
      'BEGIN { printf " %s=%s", k, (b > 0 ? sprintf("%.2f", a / b) : "-") }'
  done
  echo
else
  echo "tuxmath is not installed: no figures to compare with"
fi

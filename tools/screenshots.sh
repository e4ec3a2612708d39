#!/usr/bin/env bash
# Screenshots of every letters screen (the screen tour, app --tour) at 4:3, 16:9 and 20:9 in
# every language: OUT/<width>x<height>/<LANG>/<stop>.png, and a line for each control that
# leaves the screen or overlaps another. Builds the release preset first; runs on a private
# Xvfb display (tests/app/with-xvfb.sh), so it works without a desktop too.
#
#   tools/screenshots.sh [OUT]        (default: build/screenshots)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/build/screenshots}"
cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release -j4 >/dev/null
app="$root/build/release/app/learnapp"
status=0
for size in 1440x1080 1920x1080 2400x1080; do
  for lang in EN FI RU JA; do
    dir="$out/$size/$lang"
    rm -rf "$dir"
    mkdir -p "$dir"
    if ! tests/app/with-xvfb.sh "$app" letters --size "$size" --lang "$lang" --data-dir "$dir/data" \
        --tour "$dir" --log "$dir/log.txt" >/dev/null 2>&1; then
      echo "screenshots: the tour failed at $size in $lang (see $dir/log.txt)" >&2
      status=1
    fi
    rm -rf "$dir/data"
    grep -h "Screen tour:" "$dir/log.txt" || true
    echo "$size $lang: $(find "$dir" -name '*.png' | wc -l) screenshots in $dir"
  done
done
exit $status

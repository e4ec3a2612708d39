#!/usr/bin/env bash
# Screenshots of every screen of every build (the screen tour, app --tour) at 4:3, 16:9 and 20:9
# in every language: OUT/<build>/<width>x<height>/<LANG>/<stop>.png, and a line for each
# control that leaves the screen or overlaps another and each picture drawn as its placeholder.
# Builds the release preset first; runs on a private Xvfb display (tests/app/with-xvfb.sh), so
# it works without a desktop too.
#
#   tools/screenshots.sh [OUT] [BUILD...]     (default: build/screenshots, every build)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/build/screenshots}"
shift || true
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=(letters numbers launcher)
cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release -j4 >/dev/null
app="$root/build/release/app/learnapp"
status=0
for build in "${builds[@]}"; do
  for size in 1440x1080 1920x1080 2400x1080; do
    for lang in EN FI RU JA; do
      dir="$out/$build/$size/$lang"
      rm -rf "$dir"
      mkdir -p "$dir"
      if ! tests/app/with-xvfb.sh "$app" "$build" --size "$size" --lang "$lang" --seed 1 --data-dir "$dir/data" \
          --tour "$dir" --log "$dir/log.txt" >/dev/null 2>&1; then
        echo "screenshots: the $build tour failed at $size in $lang (see $dir/log.txt)" >&2
        status=1
      fi
      rm -rf "$dir/data"
      grep -h "Screen tour:\|Placeholder drawn for" "$dir/log.txt" || true
      echo "$build $size $lang: $(find "$dir" -name '*.png' | wc -l) screenshots in $dir"
    done
  done
done
exit $status

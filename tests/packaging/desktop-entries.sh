#!/bin/sh
# The desktop integration of an installed tree, for CTest:   desktop-entries.sh PREFIX
# (the tree install-tree.sh made). Each build's entry passes desktop-file-validate, its metainfo
# appstreamcli validate --pedantic (offline), its icon is there as SVG made of shapes (no text,
# which would depend on the fonts) and as a 256 x 256 PNG, and the entry's command starts the
# build it names. A missing validator fails the test.
prefix=$1
fail() { echo "desktop-entries: $1" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (tools/setup.sh installs it)"
done
builds=$("$prefix/bin/learnapp" --help | sed -n 's/^  BUILD .*: //p' | tr -d ',' | sed 's/ (default)//')
count=0
for entry in "$prefix"/share/applications/*.desktop; do
  [ -f "$entry" ] || fail "no desktop entries in $prefix/share/applications"
  count=$((count + 1))
  id=$(basename "$entry" .desktop)
  desktop-file-validate "$entry" || fail "$entry does not validate"
  appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "$id's metainfo does not validate"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  svg="$prefix/share/icons/hicolor/scalable/apps/$icon.svg"
  png="$prefix/share/icons/hicolor/256x256/apps/$icon.png"
  [ -f "$svg" ] && [ -f "$png" ] || fail "$id: icon $icon is not in hicolor/scalable and hicolor/256x256"
  if grep -qE '<(text|tspan|textPath|image)\b|font' "$svg"; then fail "$svg holds text or an image"; fi
  grep -q '<path' "$svg" || fail "$svg has no paths"
  size=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$size" = 256x256 ] || fail "$png is $size, not 256x256"
  set -- $(sed -n 's/^Exec=//p' "$entry")
  [ "$1" = learnapp ] && [ $# -eq 2 ] || fail "$id: Exec should be 'learnapp BUILD', not '$*'"
  printf '%s\n' $builds | grep -qx "$2" || fail "$id: '$2' is not a build of learnapp --help ($builds)"
  data=$(mktemp -d)
  (cd / && env -u LEARNAPP_CONTENT "$prefix/bin/$1" "$2" --headless --frames 30 --data-dir "$data" >"$data.log" 2>&1) ||
    { cat "$data.log"; rm -rf "$data" "$data.log"; fail "$id: '$*' does not start"; }
  rm -rf "$data" "$data.log"
done
[ "$count" -eq 3 ] || fail "$count desktop entries, not one per build (letters, numbers, launcher)"
echo "desktop-entries: $count entries, their metainfo and icons are valid"

#!/bin/sh
# An autoplayed game leaves the player's own data folder alone, for CTest:
#   autoplay-player-data.sh PROGRAM WORK BUILD   (CTest runs one per game build, side by side)
# The player's XDG data folder holds a saved game; a headless run (which autoplays a whole game)
# without --data-dir plays in a temporary folder, removes it, and leaves the player's files as
# they were, byte for byte.
program=$1 work=$2 build=$3
fail() { echo "autoplay-player-data: $1" >&2; exit 1; }
rm -rf "$work" && mkdir -p "$work/tmp" "$work/data/learnapp" || exit 2
chmod 700 "$work/data/learnapp"
printf '<?xml version="1.0"?>\n<Letterloopconfig><TotalScore>12</TotalScore></Letterloopconfig>\n' \
  >"$work/data/learnapp/Letterloopconfig.xml"
printf '{"openTimes":3}\n' >"$work/data/learnapp/prefs.json"
snapshot() { (cd "$work/data" && find . -type f -exec sha256sum {} + | sort; find . | sort); }
before=$(snapshot)
[ -n "$build" ] || fail "no build named"
output=$(cd "$work" && env -u LEARNAPP_DATA_DIR TMPDIR="$work/tmp" XDG_DATA_HOME="$work/data" HOME="$work" \
         "$program" "$build" --headless 2>&1) || { printf '%s\n' "$output"; fail "$build: the run failed"; }
printf '%s\n' "$output" | grep -q "^Game over: 6 rounds" || { printf '%s\n' "$output"; fail "$build: no whole game"; }
printf '%s\n' "$output" | grep -q "Autoplay plays in the temporary data folder $work/tmp/learnapp-autoplay-" ||
  fail "$build: no line naming the temporary folder"
[ "$(snapshot)" = "$before" ] || fail "$build: the player's data folder changed"
[ -z "$(ls -A "$work/tmp")" ] || fail "$build: the temporary folder was left behind: $(ls "$work/tmp")"

#!/bin/sh
# Two instances on one data folder, for CTest:   second-instance.sh PROGRAM DATA_DIR
# While another process holds the data folder's lock, a run says so in one line, plays, and
# writes nothing there; once the lock is free, the next run saves.
program=$1 data=$2
rm -rf "$data" && mkdir -p "$data" || exit 2
fail() { echo "second-instance: $1" >&2; exit 1; }
output=$(flock "$data/.lock" "$program" letters --headless --seed 4 --data-dir "$data" 2>&1) || fail "the run failed"
printf '%s\n' "$output"
[ "$(printf '%s\n' "$output" | grep -c 'another instance of the app is using it; this run does not save')" -eq 1 ] ||
  fail "no single line about the other instance"
printf '%s\n' "$output" | grep -q "^Game over" || fail "the second instance did not play"
[ -z "$(ls "$data")" ] || fail "the second instance wrote: $(ls "$data")"
# A short run is enough here: the progress file is written at the latest when the app quits.
"$program" letters --headless --frames 100 --seed 4 --data-dir "$data" >/dev/null 2>&1 || fail "the run after failed"
[ -f "$data/Letterloopconfig.xml" ] || fail "a run holding the folder did not save"

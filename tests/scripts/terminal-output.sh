#!/bin/sh
# What a newcomer's terminal shows of a headless run of each game, for CTest:
#   terminal-output.sh PROGRAM DATA_DIR [BUILD...]     (default: letters numbers)
# Standard output and standard error together must show each round line once, the game's end,
# and the seed in one line.
program=$1 data=$2
shift 2
[ $# -gt 0 ] || set -- letters numbers
fail() { echo "terminal-output: $1" >&2; exit 1; }
for build in "$@"; do
  rm -rf "$data" && mkdir -p "$data" || exit 2
  output=$("$program" "$build" --headless --data-dir "$data" 2>&1) || { printf '%s\n' "$output"; exit 1; }
  printf '%s\n' "$output"
  for round in 1 2 3 4 5 6; do
    count=$(printf '%s\n' "$output" | grep -c "Round $round:")
    [ "$count" -eq 1 ] || fail "$build: round $round shows $count times"
  done
  printf '%s\n' "$output" | grep -q "^Game over: 6 rounds" || fail "$build: no game end"
  [ "$(printf '%s\n' "$output" | grep -c 'Seed [0-9]* (fresh; --seed [0-9]* replays this run)')" -eq 1 ] ||
    fail "$build: no seed line"
done

#!/bin/bash
# Kills the app with SIGKILL at random moments while it saves, for CTest:
#   kill-during-saves.sh PROGRAM DATA_DIR [KILLS]
# CTest runs several of these side by side, each on a data folder of its own.
# The app plays (autoplay) under a script that pauses and resumes it every frame, so the
# progress file is replaced all the time. After each kill every store file must be a whole
# version (the old or the new one), and the next start must read them without a complaint.
program=$1 data=$2 kills=${3:-30}
fail() { echo "kill-during-saves: $1" >&2; exit 1; }
rm -rf "$data" && mkdir -p "$data" || exit 2
script="$data.script"
{
  echo "seed 5"
  for _ in $(seq 1 3000); do printf 'app pause\napp resume\nframes 1\n'; done
} >"$script"

whole_progress() {  # the progress file, if any, is one whole document
  local file="$data/Letterloopconfig.xml"
  [ -e "$file" ] || return 0
  [ -f "$file" ] || return 1
  [ "$(grep -o '="' "$file" | wc -l)" -eq 16 ] || return 1  # 14 attributes + the declaration's 2
  tail -c 3 "$file" | grep -q '/>' || return 1
}

for kill in $(seq 1 "$kills"); do
  "$program" letters --headless --autoplay --data-dir "$data" --script "$script" >/dev/null 2>&1 &
  pid=$!
  # Anywhere from the menu to a few tasks into the game, where every frame saves: the kills
  # spread over that span in order, each at a random moment of its share, so the last one of
  # even a short series comes late in the game.
  share=$((2500 / kills > 0 ? 2500 / kills : 1))
  delay=$((300 + (kill - 1) * share + RANDOM % share))
  sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
  # The last kill comes once the game has saved some score, however slow the machine is at
  # the moment (bounded: two minutes), so the series always ends in the middle of a game.
  if ((kill == kills)); then
    for _ in $(seq 1 2400); do
      grep -qs 'TotalScore="[1-9]' "$data/Letterloopconfig.xml" && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    sleep "0.$(printf '%03d' $((RANDOM % 300)))"
  fi
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  whole_progress || { cat "$data/Letterloopconfig.xml"; fail "kill $kill left a progress file that is not whole"; }
  ls "$data" | grep -q '\.bad\.' && fail "kill $kill: a store file was found damaged: $(ls "$data")"
  output=$("$program" letters --headless --frames 2 --seed 1 --data-dir "$data" 2>&1) ||
    { printf '%s\n' "$output"; fail "the start after kill $kill failed"; }
  if printf '%s\n' "$output" | grep -E "could not be loaded|is damaged|is not read|does not save"; then
    fail "the start after kill $kill complained"
  fi
done
ls "$data" | grep -q '\.tmp$' && fail "temporary files were left: $(ls "$data")"
grep -q 'TotalScore="[1-9]' "$data/Letterloopconfig.xml" || fail "the killed runs never saved a game's progress"
echo "kill-during-saves: $kills kills, every store file whole"
cat "$data/Letterloopconfig.xml"

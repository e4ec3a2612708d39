#!/bin/bash
# Kills the launcher with SIGKILL right after it has added a player group, for CTest:
#   kill-after-adding-group.sh PROGRAM DATA_DIR
# The first run passes the lock's gate, adds "Bears" and stays open; as soon as its log file has
# the add's line the process is killed (nothing after the add can save anything). The stored
# preferences must then hold the group and its selection, and the next start shows it selected.
program=$1 data=$2
fail() { echo "kill-after-adding-group: $1" >&2; exit 1; }
rm -rf "$data" && mkdir -p "$data" || exit 2
add="$data/../add-group.script" kept="$data/../group-kept.script" log="$data/../add-group.log"
cat >"$add" <<'SCRIPT'
seed 7
wait-until shown UnlockButton 10
tap UnlockButton
tap CalculatorPopUp/Card/Face/Pad/3
tap CalculatorPopUp/Card/Face/Pad/0
wait 2
tap GroupSelection
tap "Dropdown List/Add a group"
tap GroupInputField
type "Bears"
tap GroupInputContainer/Panel/AddButton
# Stays open until it is killed (the kill comes long before this ends).
wait 3600
SCRIPT
cat >"$kept" <<'SCRIPT'
seed 7
expect text GroupSelection/Caption "Bears"
wait 1
expect hidden EmailInputContainer
tap UnlockButton
tap CalculatorPopUp/Card/Face/Pad/3
tap CalculatorPopUp/Card/Face/Pad/0
wait 2
expect shown LockButton
expect text GroupSelection/Caption "Bears"
expect shown GroupDeleteButton
expect no-log "Quarn GDD: "
# The device utilities were handed this run's activity: the launcher's own package.
expect log "Device utilities: the context is org.learnapp.launcher ("
SCRIPT

rm -f "$log"
"$program" launcher --headless --data-dir "$data" --script "$add" --log "$log" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 300); do  # at most 30 s
  grep -q "QUARN : Adding group called Bears" "$log" 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -KILL "$pid" 2>/dev/null || { cat "$log"; fail "the launcher ended before it was killed"; }
{ wait "$pid"; } 2>/dev/null
status=$?
[ "$status" -eq 137 ] || fail "the launcher ended with $status, not by the kill"
grep -q "QUARN : Adding group called Bears" "$log" || { cat "$log"; fail "the group was never added"; }

prefs="$data/prefs.json"
grep -q '"stored_groups": *"Bears"' "$prefs" || { cat "$prefs"; fail "the group is not stored"; }
grep -q '"selected_group": *"Bears"' "$prefs" || { cat "$prefs"; fail "the group is not stored as selected"; }
ls "$data" | grep -q '\.tmp$' && fail "a temporary file was left: $(ls "$data")"

output=$("$program" launcher --headless --data-dir "$data" --script "$kept" 2>&1) ||
  { printf '%s\n' "$output"; fail "the start after the kill does not show the group selected"; }
echo "kill-after-adding-group: the group added just before the kill is stored and selected"

#!/bin/sh
# Runs a launcher script against a mailing list's server on loopback (list-server.py), then
# checks what the server received, for CTest.
#   run-with-list-server.sh DATA_DIR PROGRAM SCRIPT EXPECTED_RECORD
# The settings point newsletterHost at the server; EXPECTED_RECORD is the one line the server
# must have recorded ("<path><TAB><body>").
data=$1 program=$2 script=$3 expected=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d) || exit 2
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
python3 "$here/list-server.py" "$work/record" 120 > "$work/port" &
server=$!
for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
port=$(cat "$work/port")
[ -n "$port" ] || { echo "run-with-list-server: the server did not start" >&2; exit 2; }
printf 'newsletterHost=http://127.0.0.1:%s\nnewsletterAccount=a1b2\nnewsletterList=c3d4\n' "$port" > "$work/settings"
LEARNAPP_SCRIPT_OPTIONS="--settings $work/settings ${LEARNAPP_SCRIPT_OPTIONS:-}" \
  "$here/run-script.sh" "$data" "$program" launcher "$script" headless || exit 1
got=$(cat "$work/record" 2>/dev/null)
[ "$got" = "$(printf '%b' "$expected")" ] || { echo "run-with-list-server: the server got '$got'" >&2; exit 1; }

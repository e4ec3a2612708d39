#!/bin/sh
# Runs learnapp on an automation script with a fresh data folder, for CTest.
#   run-script.sh DATA_DIR PROGRAM BUILD SCRIPT headless|desktop [FAILURE]
# Without FAILURE the script must pass (exit 0). With it the script must fail (exit 1) and the
# output must contain FAILURE, e.g. 'script:4: expect text Taps "9": saw "1"'. The desktop mode
# expects a display (tests/app/with-xvfb.sh gives it one). The program runs in the data folder,
# so a script's relative file names (screenshot shot.png) land there. $LEARNAPP_SCRIPT_OPTIONS,
# if set, holds more options of the program (e.g. --autoplay); $LEARNAPP_SCRIPT_DATA, if set, is a
# folder whose files are copied into the fresh data folder first (a saved progress file).
data=$1 program=$2 build=$3 script=$4 mode=$5
shift 5
headless=--headless
[ "$mode" = desktop ] && headless=
rm -rf "$data" && mkdir -p "$data" && cd "$data" || exit 2
if [ -n "${LEARNAPP_SCRIPT_DATA:-}" ]; then cp -R "$LEARNAPP_SCRIPT_DATA"/. "$data" || exit 2; fi
if [ $# -eq 0 ]; then
  exec "$program" "$build" $headless --data-dir "$data" --script "$script" ${LEARNAPP_SCRIPT_OPTIONS:-}
fi
output=$("$program" "$build" $headless --data-dir "$data" --script "$script" ${LEARNAPP_SCRIPT_OPTIONS:-} 2>&1)
code=$?
printf '%s\n' "$output"
[ "$code" -eq 1 ] || { echo "run-script: expected exit code 1, got $code" >&2; exit 1; }
printf '%s\n' "$output" | grep -qF -- "$1" || { echo "run-script: the output lacks: $1" >&2; exit 1; }

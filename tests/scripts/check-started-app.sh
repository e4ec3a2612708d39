#!/bin/sh
# Waits (at most 30 s) until an app started as a child process has written a file into its own
# data folder: the proof that the launcher really started it, for CTest.
#   check-started-app.sh FILE
for _ in $(seq 300); do [ -e "$1" ] && exit 0; sleep 0.1; done
echo "check-started-app: no $1" >&2
exit 1

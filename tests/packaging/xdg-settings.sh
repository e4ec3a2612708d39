#!/bin/sh
# Settings from the XDG config folders when no --settings is given, for CTest:
#   xdg-settings.sh PROGRAM WORK
# The user's $XDG_CONFIG_HOME/learnapp/settings is read (and beats the system folders'); with no
# such file nothing is read; --settings beats both.
program=$1 work=$2
fail() { echo "xdg-settings: $1" >&2; exit 1; }
rm -rf "$work" && mkdir -p "$work/user/learnapp" "$work/system/learnapp" "$work/given" || exit 2
printf 'webTimeout=4\nstoreWebUrl=http://127.0.0.1:9/store\n' >"$work/user/learnapp/settings"
printf 'webTimeout=3\n' >"$work/system/learnapp/settings"
printf 'webTimeout=2\n' >"$work/given/settings"
run() { env XDG_CONFIG_DIRS="$work/system" "$@" "$program" demo --headless --frames 2 --data-dir "$work/data" 2>&1; }
output=$(run XDG_CONFIG_HOME="$work/user")
printf '%s\n' "$output" | grep -qF "Settings from $work/user/learnapp/settings (2 read)" ||
  { printf '%s\n' "$output"; fail "the user's settings were not read"; }
output=$(run XDG_CONFIG_HOME="$work/none")
printf '%s\n' "$output" | grep -qF "Settings from $work/system/learnapp/settings (1 read)" ||
  { printf '%s\n' "$output"; fail "the system folder's settings were not read"; }
output=$(env XDG_CONFIG_DIRS="$work/none" XDG_CONFIG_HOME="$work/none" "$program" demo --headless --frames 2 \
         --data-dir "$work/data" 2>&1)
if printf '%s\n' "$output" | grep -q "Settings from"; then fail "settings read where there are none"; fi
output=$(env XDG_CONFIG_DIRS="$work/system" XDG_CONFIG_HOME="$work/user" "$program" demo --headless --frames 2 \
         --data-dir "$work/data" --settings "$work/given/settings" 2>&1)
if printf '%s\n' "$output" | grep -q "Settings from"; then fail "the XDG settings were read beside --settings"; fi

#!/usr/bin/env bash
# Makes the translators' template of the localisation tables:
#   tools/make-pot.sh OUT.pot content/loc/EN.po SOURCE.cpp...
# Its entries are the keys the code names with their section (localization.Get("KEY",
# "Letterloop")), found by xgettext, and every key of the English table, the one every language
# falls back to (keys made while the app runs, such as a task's "<K>_WORD_TEXT", are only there),
# each with an empty translation.
set -euo pipefail
out=$1 english=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=Get:1,2c,2t --omit-header --sort-output \
         --package-name=learnapp -o "$work/code.pot" "$@"
touch "$work/code.pot"
# Only a section of the tables makes a two-argument Get a text lookup.
msggrep --msgctxt -E -e '^(Letterloop|Numberloop)$' -o "$work/sections.pot" "$work/code.pot" 2>/dev/null ||
  : >"$work/sections.pot"
msgen "$english" | msgfilter --keep-header -o "$work/english.pot" sh -c 'cat >/dev/null' 
msgcat --use-first -o "$work/all.pot" "$work/english.pot" "$work/sections.pot"
mv "$work/all.pot" "$out"

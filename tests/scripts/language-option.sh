#!/bin/sh
# --lang takes only a language the content has, for CTest:   language-option.sh PROGRAM DATA_DIR
# Anything else (an unknown code, a path) ends the program with exit code 2 and the list.
program=$1 data=$2
rm -rf "$data" && mkdir -p "$data" || exit 2
fail() { echo "language-option: $1" >&2; exit 1; }
for code in XX ../../x 'e n'; do
  output=$("$program" letters --headless --frames 1 --data-dir "$data" --lang "$code" 2>&1)
  code_=$?
  printf '%s\n' "$output"
  [ "$code_" -eq 2 ] || fail "--lang $code exited with $code_"
  case "$code" in
    XX) printf '%s\n' "$output" | grep -qF -- "--lang XX: the content has no such language (it has EN, FI, JA, RU)" ||
          fail "no list of languages" ;;
  esac
done
"$program" letters --headless --frames 1 --data-dir "$data" --lang fi >/dev/null 2>&1 || fail "--lang fi refused"

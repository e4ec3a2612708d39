#!/bin/sh
# Checks attributes of the letters progress file a script run left behind, for CTest:
#   check-progress-file.sh FILE NAME=VALUE...
# Each NAME="VALUE" must stand in the file.
file=$1
shift
[ -f "$file" ] || { echo "check-progress-file: no file $file" >&2; exit 1; }
cat "$file"
for pair in "$@"; do
  attribute="${pair%%=*}=\"${pair#*=}\""
  grep -qF -- "$attribute" "$file" || { echo "check-progress-file: $file lacks $attribute" >&2; exit 1; }
done

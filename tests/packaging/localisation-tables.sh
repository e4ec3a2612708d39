#!/bin/sh
# The localisation tables as translators' tools see them, for CTest:
#   localisation-tables.sh TABLES_DIR TEMPLATE
# Every table passes msgfmt -c (header, format, plural checks); the template (learnapp.pot, made
# by the build) holds every key of every table, and English has a text for every key of it.
tables=$1 template=$2
fail() { echo "localisation-tables: $1" >&2; exit 1; }
for tool in msgfmt msgcmp; do command -v "$tool" >/dev/null || fail "$tool is not installed (the Debian package gettext)"; done
[ -f "$template" ] || fail "no template $template"
count=0
for table in "$tables"/*.po; do
  msgfmt -c -o /dev/null "$table" || fail "$table does not pass msgfmt -c"
  msgcmp --use-untranslated "$template" "$table" || fail "$table has keys the template lacks"
  count=$((count + 1))
done
[ "$count" -ge 4 ] || fail "only $count tables in $tables"
msgcmp "$tables/EN.po" "$template" || fail "English lacks a text for a key of the template"
echo "localisation-tables: $count tables pass msgfmt -c and match $template"

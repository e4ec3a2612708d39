#!/bin/sh
# The install tree, for CTest:   install-tree.sh BUILD_DIR PREFIX
# Installs the build into PREFIX (a fresh folder), then checks what an installed program needs:
# the FHS layout, the program started by name from another folder (no LEARNAPP_CONTENT) finds
# its content, plays each build headless without a missing resource, and writes nothing into
# its own install tree.
build=$1 prefix=$2
fail() { echo "install-tree: $1" >&2; exit 1; }
rm -rf "$prefix" && mkdir -p "$prefix" || exit 2
cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; fail "cmake --install failed"; }
for file in bin/learnapp share/learnapp/loc/EN.po share/learnapp/loc/FI.po share/man/man1/learnapp.1.gz \
            share/doc/learnapp/LICENSE share/doc/learnapp/copyright share/doc/learnapp/svgmoji-noto.LICENSE \
            share/learnapp/icons/org.learnapp.letters.png; do
  [ -f "$prefix/$file" ] || fail "no $file in the install tree"
done
[ -d "$prefix/share/learnapp/Audio" ] && [ -d "$prefix/share/learnapp/pictures" ] || fail "no content folders"
for leftover in share/learnapp/CMakeFiles share/learnapp/libcontent.a share/learnapp/fonts; do
  [ ! -e "$prefix/$leftover" ] || fail "$leftover does not belong in the install tree"
done
zcat "$prefix/share/man/man1/learnapp.1.gz" | grep -q 'headless' || fail "the man page does not list the options"

# Every file's size and time before the runs; the same after them.
listing() { (cd "$prefix" && find . -printf '%p %s %T@ %m\n' | sort); }
before=$(listing)
home=$(mktemp -d) && trap 'rm -rf "$home"' EXIT
cd / || exit 2
unset LEARNAPP_CONTENT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" PATH="$prefix/bin:$PATH"
learnapp --version | grep -q '^learnapp [0-9]' || fail "--version"
learnapp --help | grep -q 'letters (default)' || fail "--help"
for build in letters numbers launcher; do
  output=$(learnapp "$build" --headless --frames 120 --seed 1 --log "$home/$build.log" 2>&1) ||
    { printf '%s\n' "$output"; fail "learnapp $build exited with $?"; }
  if grep -E 'not found|No such file|cannot be opened|has no sprite' "$home/$build.log"; then fail "$build misses content"; fi
done
[ "$(listing)" = "$before" ] || { printf '%s\n' "$before" >"$home/before"; listing >"$home/after";
                                   diff "$home/before" "$home/after" | head; fail "a run changed the install tree"; }
echo "install-tree: the installed program runs from / and leaves $prefix as it was"

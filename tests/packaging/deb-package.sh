#!/bin/sh
# The Debian package, for CTest:   deb-package.sh BUILD_DIR OUT
# Makes the package of the build with cpack (gzip instead of xz, to stay quick: the release
# package is made the same way, see the README) and checks its contents and dependencies.
build=$1 out=$2
fail() { echo "deb-package: $1" >&2; exit 1; }
command -v dpkg-deb >/dev/null || fail "dpkg-deb is not installed"
rm -rf "$out" && mkdir -p "$out" || exit 2
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; fail "cpack failed"; }
set -- "$out"/learnapp_*.deb
[ -f "$1" ] || fail "cpack made no learnapp_*.deb"
deb=$1
dpkg-deb -c "$deb" | awk '{print $6}' >"$out/contents" || fail "dpkg-deb -c cannot list $deb"
for file in ./usr/bin/learnapp ./usr/share/learnapp/loc/EN.po ./usr/share/man/man1/learnapp.1.gz \
            ./usr/share/doc/learnapp/copyright ./usr/share/doc/learnapp/LICENSE \
            ./usr/share/applications/org.learnapp.letters.desktop ./usr/share/applications/org.learnapp.numbers.desktop \
            ./usr/share/applications/org.learnapp.launcher.desktop ./usr/share/metainfo/org.learnapp.letters.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/org.learnapp.numbers.svg \
            ./usr/share/icons/hicolor/256x256/apps/org.learnapp.launcher.png; do
  grep -qxF "$file" "$out/contents" || fail "the package lacks $file"
done
if grep -v '^\./usr/' "$out/contents" | grep -qv '^\./$'; then fail "the package installs outside /usr"; fi
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libcurl4 libssl3 libfontconfig1 \
               fonts-dejavu-core fonts-ipafont-gothic xdg-utils; do
  printf '%s\n' "$depends" | tr ',' '\n' | grep -q "^ *$package\b" || fail "the package does not depend on $package"
done
for field in Package Version Maintainer Description Section; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "no $field"
done
echo "deb-package: $(basename "$deb"): $(wc -l <"$out/contents") entries"

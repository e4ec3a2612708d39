#!/usr/bin/env bash
# Installs the Debian package on a clean Debian 12 and starts each build from its desktop entry:
#   tools/check-deb-in-chroot.sh PACKAGE.deb [FOLDER]
# FOLDER (default build/deb12) holds a minimal Debian 12 made once with debootstrap (from the
# mirror of the machine's own apt sources) and a fresh copy of it for each check. In the copy:
# apt-get installs the package with its dependencies and nothing else; every desktop entry's
# icon must be in hicolor; each entry's command runs headless; then, with Xvfb added (only for
# the check), each opens its window and saves a screenshot (FOLDER/<entry>.png). Needs root.
set -euo pipefail
deb=$(realpath "$1")
folder=$(realpath -m "${2:-build/deb12}")
base="$folder/base" root="$folder/root"
mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)
mirror=${mirror:-http://deb.debian.org/debian}
[[ $(id -u) -eq 0 ]] || { echo "check-deb: needs root (debootstrap, chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "check-deb: debootstrap is not installed (tools/setup.sh)" >&2; exit 1; }
if [[ ! -x "$base/usr/bin/apt-get" ]]; then
  echo "check-deb: making a minimal Debian 12 in $base from $mirror"
  rm -rf "$base"
  timeout 1200 debootstrap --variant=minbase bookworm "$base" "$mirror" >"$folder.debootstrap.log" 2>&1 ||
    { tail -n 5 "$folder.debootstrap.log" >&2; echo "check-deb: debootstrap failed (log: $folder.debootstrap.log)" >&2; exit 1; }
fi
rm -rf "$root" && cp -a "$base" "$root"
cleanup() { umount "$root/proc" "$root/dev" 2>/dev/null || true; }
trap cleanup EXIT
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/learnapp.deb"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends /tmp/learnapp.deb >/dev/null
echo "check-deb: installed $(in_root dpkg-query -W -f='${Package} ${Version}' learnapp)"
entries=("$root"/usr/share/applications/org.learnapp.*.desktop)
[[ -f ${entries[0]} ]] || { echo "check-deb: no desktop entries installed" >&2; exit 1; }
for entry in "${entries[@]}"; do
  icon=$(sed -n 's/^Icon=//p' "$entry")
  for file in "scalable/apps/$icon.svg" "256x256/apps/$icon.png"; do
    [[ -f "$root/usr/share/icons/hicolor/$file" ]] || { echo "check-deb: $(basename "$entry"): no icon $file" >&2; exit 1; }
  done
  command=$(sed -n 's/^Exec=//p' "$entry")
  in_root sh -c "cd / && $command --headless --frames 60 --data-dir /tmp/headless-$icon" >/dev/null ||
    { echo "check-deb: '$command --headless' failed" >&2; exit 1; }
  echo "check-deb: $(basename "$entry"): icon $icon, '$command' runs headless with only the package's dependencies"
done
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xvfb xauth >/dev/null
# A display number that nobody uses on this machine: X servers also listen on abstract sockets,
# which a chroot shares with the host, so xvfb-run -a (which only sees the chroot's /tmp) could
# pick the number of a host's server and the program would open its window there.
display=
for n in $(seq 300 399); do
  [[ -e /tmp/.X$n-lock || -e "$root/tmp/.X$n-lock" ]] && continue
  ss -xlH 2>/dev/null | grep -q "/tmp/.X11-unix/X$n\b" && continue
  display=$n && break
done
[[ -n $display ]] || { echo "check-deb: no free X display number from 300 to 399" >&2; exit 1; }
for entry in "${entries[@]}"; do
  name=$(basename "$entry" .desktop)
  command=$(sed -n 's/^Exec=//p' "$entry")
  in_root env SDL_AUDIODRIVER=dummy xvfb-run -n "$display" -s "-screen 0 1600x900x24" \
    sh -c "cd / && $command --frames 90 --screenshot /tmp/$name.png" >"$folder/$name.log" 2>&1 ||
    { cat "$folder/$name.log" >&2; echo "check-deb: '$command' did not run in a window" >&2; exit 1; }
  cp "$root/tmp/$name.png" "$folder/$name.png"
  # The window fits 90 % of the 1600 x 900 screen, in its shape: 1440 x 810.
  size=$(od -An -tu1 -j16 -N8 "$folder/$name.png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [[ $size == 1440x810 ]] || { echo "check-deb: $name: the window is $size, not 1440x810 on its 1600x900 screen" >&2; exit 1; }
  echo "check-deb: $name: '$command' opened its $size window ($folder/$name.png)"
done

#!/usr/bin/env bash
# Makes sure every Debian package of tools/packages.txt is installed, installing the missing ones
# with apt-get (through sudo when not root), then checks the tools the build cannot do without.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

mapfile -t wanted < <(grep -v '^\s*#' "$here/packages.txt" | sed '/^\s*$/d')
missing=()
for package in "${wanted[@]}"; do
  # A tool installed another way (npm with Node's own packages) counts: apt would conflict with it.
  command -v "$package" >/dev/null && continue
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "setup: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

for tool in cmake ninja espeak-ng sox; do
  command -v "$tool" >/dev/null || { echo "setup: '$tool' is not available after installing; the build cannot make its content without it" >&2; exit 1; }
done

# The server's page test drives the system Chromium with playwright-core, pinned by the committed
# lock file; installed again only when the lock file changed. No browser is downloaded.
browser_tests="$here/../tests/server/browser"
if ! cmp -s "$browser_tests/package-lock.json" "$browser_tests/node_modules/.learnapp-installed-lock" 2>/dev/null; then
  echo "setup: installing the page test's npm packages (tests/server/browser)"
  (cd "$browser_tests" && npm ci --ignore-scripts --no-audit --no-fund --silent) ||
    { echo "setup: npm ci failed in tests/server/browser" >&2; exit 1; }
  cp "$browser_tests/package-lock.json" "$browser_tests/node_modules/.learnapp-installed-lock"
fi

#!/usr/bin/env bash
# Runs a command on a private, fresh Xvfb display with SDL's dummy sound driver and the plain
# software renderer (no OpenGL behind the window surface either): the window tests need a
# display of their own (never the developer's desktop) and exact colours. LeakSanitizer skips
# what libdbus keeps for the process's life (desktop.lsan.supp). Xvfb picks a free display number itself (-displayfd),
# so tests started in parallel never race for one. Without Xvfb the tests fail, loudly.
set -uo pipefail
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "with-xvfb: Xvfb is not installed (tools/setup.sh installs it); the window tests cannot run" >&2
  exit 1
fi
dir="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
cleanup() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
for _ in $(seq 200); do
  [[ -s "$dir/display" ]] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "with-xvfb: Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 1
  fi
  sleep 0.05
done
if [[ ! -s "$dir/display" ]]; then
  echo "with-xvfb: Xvfb gave no display within 10 s" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$dir/display")"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_RENDER_DRIVER="${SDL_RENDER_DRIVER:-software}"
export SDL_FRAMEBUFFER_ACCELERATION="${SDL_FRAMEBUFFER_ACCELERATION:-0}"
export LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/desktop.lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
"$@"

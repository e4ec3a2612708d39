#!/usr/bin/env bash
# Fuzzes the readers of outside files with libFuzzer (clang), from the kept corpus fuzz/corpus/:
#   tools/fuzz.sh                   every harness in turn, 60 s each
#   tools/fuzz.sh NAME [SECONDS]    one harness (progress, preferences, settings, script, po, wav,
#                                   remoteconfig, adfeed, retryafter, picture, and any added in
#                                   fuzz/CMakeLists.txt), as long as you like
#                                   (0: until stopped); new inputs go to BUILD/found/NAME
#   tools/fuzz.sh --check [SECONDS] what ./test runs: replay the corpus, then each harness a few
#                                   seconds (3 by default), all side by side; fails on the first
#                                   broken property
# BUILD is $LEARNAPP_FUZZ_BUILD (the test build's own <build>/fuzz, which that build makes), or
# build/fuzz of the source tree; it is brought up to date first (FUZZ_JOBS jobs, default all).
# A crash leaves crash-*/leak-* in BUILD/artifacts/NAME; copy the input into fuzz/corpus/NAME/
# when fixed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LEARNAPP_FUZZ_BUILD:-$root/build/fuzz}"
if [[ ! -f "$build/build.ninja" ]]; then
  command -v clang++ >/dev/null || { echo "fuzz: clang++ is not installed (the Debian package clang; tools/setup.sh installs it)" >&2; exit 1; }
  CXX=clang++ cmake -S "$root/fuzz" -B "$build" -G Ninja >/dev/null
fi
cmake --build "$build" -j "${FUZZ_JOBS:-$(nproc)}" >/dev/null
read -r -a names <<<"$(tr ';' ' ' <"$build/fuzzers.txt")"

run() {  # name seconds [extra libFuzzer options]
  local name=$1 seconds=$2
  shift 2
  local found="$build/found/$name"
  mkdir -p "$found" "$build/artifacts/$name"
  "$build/fuzz_$name" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=1024 \
    -artifact_prefix="$build/artifacts/$name/" -print_final_stats=0 "$@" "$found" "$root/fuzz/corpus/$name"
}

check() {  # name seconds: the kept corpus, then a few seconds of fuzzing; the report on failure
  local name=$1 seconds=$2
  mkdir -p "$build/artifacts/$name"
  "$build/fuzz_$name" -runs=0 -artifact_prefix="$build/artifacts/$name/" "$root/fuzz/corpus/$name" \
    >"$build/$name.log" 2>&1 || { echo "fuzz $name: the kept corpus fails"; tail -40 "$build/$name.log"; return 1; }
  run "$name" "$seconds" >"$build/$name.log" 2>&1 || { echo "fuzz $name: fuzzing failed"; tail -40 "$build/$name.log"; return 1; }
  echo "fuzz $name: corpus, then ${seconds} s: passed"
}

if [[ "${1:-}" == --check ]]; then
  seconds=${2:-3}
  pids=()
  for name in "${names[@]}"; do
    check "$name" "$seconds" &
    pids+=($!)
  done
  status=0
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  exit "$status"
fi
if [[ $# -ge 1 ]]; then
  run "$1" "${2:-0}"
else
  for name in "${names[@]}"; do run "$name" 60; done
fi

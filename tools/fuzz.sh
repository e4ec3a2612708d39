#!/usr/bin/env bash
# Fuzzes the readers of outside files with libFuzzer (clang), from the kept corpus fuzz/corpus/:
#   tools/fuzz.sh                   every harness in turn, 60 s each
#   tools/fuzz.sh NAME [SECONDS]    one harness (progress, preferences, settings, script, po, wav,
#                                   and any added in fuzz/CMakeLists.txt), as long as you like
#                                   (0: until stopped); new inputs go to build/fuzz/found/NAME
#   tools/fuzz.sh --check [SECONDS] what ./test runs: replay the corpus, then each harness a few
#                                   seconds (3 by default); fails on the first broken property
# A crash leaves crash-*/leak-* beside the run; copy the input into fuzz/corpus/NAME/ when fixed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/fuzz"
command -v clang++ >/dev/null || { echo "fuzz: clang++ is not installed (the Debian package clang; tools/setup.sh installs it)" >&2; exit 1; }
CXX=clang++ cmake -S "$root/fuzz" -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j "${FUZZ_JOBS:-2}" >/dev/null
read -r -a names <<<"$(tr ';' ' ' <"$build/fuzzers.txt")"

run() {  # name seconds [extra libFuzzer options]
  local name=$1 seconds=$2
  shift 2
  local found="$build/found/$name"
  mkdir -p "$found" "$build/artifacts/$name"
  "$build/fuzz_$name" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=1024 \
    -artifact_prefix="$build/artifacts/$name/" -print_final_stats=0 "$@" "$found" "$root/fuzz/corpus/$name"
}

if [[ "${1:-}" == --check ]]; then
  seconds=${2:-3}
  for name in "${names[@]}"; do
    echo "fuzz $name: corpus, then ${seconds} s"
    mkdir -p "$build/artifacts/$name"
    "$build/fuzz_$name" -runs=0 -artifact_prefix="$build/artifacts/$name/" "$root/fuzz/corpus/$name" 2>/dev/null ||
      { "$build/fuzz_$name" -runs=0 "$root/fuzz/corpus/$name"; exit 1; }
    run "$name" "$seconds" 2>"$build/$name.log" || { tail -40 "$build/$name.log"; exit 1; }
  done
  exit 0
fi
if [[ $# -ge 1 ]]; then
  run "$1" "${2:-0}"
else
  for name in "${names[@]}"; do run "$name" 60; done
fi

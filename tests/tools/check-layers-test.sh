#!/usr/bin/env bash
# The layer check must catch an include that goes the wrong way: on small trees, one case a row,
# and on a copy of the real sources with one include planted.
#
#   tests/tools/check-layers-test.sh <source root>
set -uo pipefail
root="$1"
check="$root/tools/check-layers.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# expect <pass|fail> <file> <include line> [<text the output must hold>]
expect() {
    local outcome="$1" file="$2" include="$3" text="${4:-}"
    local tree="$work/case"
    rm -rf "$tree"
    mkdir -p "$tree/engine" "$(dirname "$tree/$file")"
    printf '%s\n' "$include" >"$tree/$file"
    local output status
    output="$("$check" "$tree" 2>&1)"
    status=$?
    if [[ "$outcome" == pass && $status -ne 0 ]] || [[ "$outcome" == fail && $status -ne 1 ]]; then
        echo "FAIL: $file with '$include': expected $outcome, exit $status: $output"
        failures=$((failures + 1))
    elif [[ -n "$text" && "$output" != *"$text"* ]]; then
        echo "FAIL: $file with '$include': output lacks '$text': $output"
        failures=$((failures + 1))
    fi
}

expect fail engine/Engine.cpp '#include "core/BaseTask.h"' 'engine/Engine.cpp:1: engine/ includes "core/BaseTask.h" from core/'
expect fail core/BaseTask.cpp '#include "ui/Rotate.h"' 'from ui/, which is not below it'
expect fail numbers/Station.cpp '#include "letters/ReferenceHolder.h"' 'numbers/ includes "letters/ReferenceHolder.h"'
expect fail letters/Shop.cpp '  #  include "numbers/Station.h"' 'letters/ includes "numbers/Station.h"'
expect fail services/rating/RateMyApp.h '#include "parents/ParentsButtons.h"' 'services/ includes "parents/ParentsButtons.h"'
expect fail parents/MainMenu.cpp '#include "content/Layout.h"' 'from content/'
expect fail content/Layout.cpp '#include "app/Options.h"' 'from app/'
expect fail ui/Rotate.cpp '#include "tests/support/TestWorld.h"' 'which the app never includes'
expect pass parents/groups/GDD.cpp '#include "services/UserActions.h"'
expect pass services/ads/Ads.cpp '#include "numbers/NumberloopGameManager.h"'
expect pass app/Main.cpp '#include "content/Registry.h"'
expect pass numbers/tasks/Count.cpp '#include "numbers/NumberloopBaseTask.h"'
expect pass core/Enums.h '#include "EnumNames.inl"'
expect pass engine/Log.h '#include <string>'

# The real sources pass; with one include planted they fail on that line.
real="$work/real"
mkdir -p "$real"
(cd "$root" && find engine core ui letters numbers localisation services parents content app \
    \( -name '*.h' -o -name '*.cpp' -o -name '*.inl' \) -print0 | tar --null -T - -cf - | tar -xf - -C "$real")
if ! output="$("$check" "$real" 2>&1)"; then
    echo "FAIL: the copied sources do not pass: $output"
    failures=$((failures + 1))
fi
printf '#include "letters/GameManager.h"\n' >>"$real/numbers/NumberloopGameManager.cpp"
lines="$(wc -l <"$real/numbers/NumberloopGameManager.cpp")"
output="$("$check" "$real" 2>&1)"
status=$?
if [[ $status -ne 1 || "$output" != *"numbers/NumberloopGameManager.cpp:$lines: numbers/ includes \"letters/GameManager.h\""* ]]; then
    echo "FAIL: the planted include was not caught (exit $status): $output"
    failures=$((failures + 1))
fi

if ((failures)); then
    echo "$failures case(s) failed"
    exit 1
fi
echo "every case as expected"

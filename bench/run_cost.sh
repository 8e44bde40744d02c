#!/usr/bin/env bash
# Machine instructions of one Calculate, field access included: callgrind
# counts eidesign-run-cost over 2N fresh forms and over N, and the difference
# divided by N is the cost of one (a fresh in-memory form with the design's
# texts, and the run). Goals: at most 20 000 for the start-up design and
# 30 000 for the seven-secondary design.
#
# usage: bench/run_cost.sh [BUILD_DIR]   (default: build, the Release preset)
# Builds eidesign-run-cost in BUILD_DIR and exits non-zero if a design is over its goal.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build}
n=${N:-1000}

source "$repo/bench/release_target.sh"
release_target "$build" eidesign-run-cost
program="$build/bin/eidesign-run-cost"

# Instructions of eidesign-run-cost $1 $2.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" "$1" "$2" 2>&1 >/dev/null |
        sed -n 's/.*Collected : *//p'
}

echo "instructions per Calculate (cost of $((2 * n)) minus $n, / $n):"
status=0
for entry in startup:20000 seven:30000; do
    design=${entry%%:*}
    goal=${entry##*:}
    small=$(instructions "$design" "$n")
    large=$(instructions "$design" $((2 * n)))
    perRun=$(((large - small) / n))
    verdict=met
    if ((perRun > goal)); then
        verdict="OVER"
        status=1
    fi
    printf '  %-8s %8d   goal %6d: %s\n' "$design" "$perRun" "$goal" "$verdict"
done
exit $status

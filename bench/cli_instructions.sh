#!/usr/bin/env bash
# Machine instructions per eidesign-cli --batch session of one Calculate, start-up
# excluded: callgrind counts a run of 2000 sessions and one of 1000, and the
# difference divided by 1000 is the cost of one session (JSON in and out, the
# run, the field texts). Each of the three reference designs is measured on its
# own; the goal is at most 100 000 instructions for every one of them.
#
# usage: bench/cli_instructions.sh [BUILD_DIR]   (default: build, the Release preset)
# Configures BUILD_DIR as a Release build if it has not been configured yet,
# builds eidesign-cli there, and exits non-zero if a design is over the goal.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build}
goal=100000

source "$repo/bench/release_target.sh"
release_target "$build" eidesign-cli
cli="$build/bin/eidesign-cli"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

names=(
    "start-up texts (S1 9 V at 0.1 A)"
    "S1 24 V at 5 A, regulation 10 %"
    "S1 to S7 in use"
)
sessions=(
    '{}'
    '{"set": {"cboU2": "24", "cboI2": "5", "cboE5": "10"}}'
    '{"set": {"cboU3": "12", "cboI3": "0.5", "cboU4": "5", "cboI4": "0.2", "cboU5": "6", "cboI5": "0.3", "cboU6": "7.5", "cboI6": "0.4", "cboU7": "8", "cboI11": "0.1", "cboU8": "10", "cboI12": "0.2"}}'
)

# Instructions of one batch run over the first $2 copies of session $1.
instructions() {
    local input="$work/sessions.jsonl"
    yes "$1" | head -n "$2" >"$input" || true
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$cli" --batch <"$input" 2>&1 >/dev/null |
        sed -n 's/.*Collected : *//p'
}

echo "eidesign-cli --batch, instructions per session (cost of 2000 minus 1000, / 1000):"
worst=0
for i in "${!sessions[@]}"; do
    small=$(instructions "${sessions[$i]}" 1000)
    large=$(instructions "${sessions[$i]}" 2000)
    perSession=$(((large - small) / 1000))
    if ((perSession > worst)); then worst=$perSession; fi
    printf '  %-36s %8d\n' "${names[$i]}" "$perSession"
done
if ((worst > goal)); then
    echo "over the goal of $goal instructions per session"
    exit 1
fi
echo "goal of at most $goal per session: met (highest $worst)"

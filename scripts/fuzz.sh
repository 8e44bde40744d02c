#!/usr/bin/env bash
# Builds the libFuzzer target (preset fuzz, clang with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it for SECONDS (default 60) from the
# seeds in fuzz/corpus. Exits non-zero on a finding; the input that shows it
# is saved in build/fuzz/findings/ and belongs, once fixed, in a regression
# case of the ordinary tests (tests/).
#
# usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=$(nproc 2>/dev/null || echo 2)

cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"

# New inputs go into build/fuzz/corpus, so that the seeds stay as they are and
# later runs on the same machine start from what earlier ones found.
mkdir -p build/fuzz/corpus build/fuzz/findings
if ! build/fuzz/bin/eidesign_fuzz_run -max_total_time="$seconds" -timeout=5 \
    -print_final_stats=1 -artifact_prefix=build/fuzz/findings/ build/fuzz/corpus fuzz/corpus; then
    echo "fuzz: a finding; the input is in build/fuzz/findings/:" >&2
    ls -l build/fuzz/findings >&2
    exit 1
fi
echo "fuzz: ${seconds} s without a finding"

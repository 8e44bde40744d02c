#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the web page (the core
# in WebAssembly), the Release build with all tests (the page's among them, in
# headless Chromium), the window's tests repeated, the instruction-count goals
# and the Debian package through the validators, then the
# core and command-line tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)

# Without emscripten there is no page, and its tests fail for want of it.
if command -v emcc >/dev/null; then
    scripts/build-web.sh
else
    echo "test.sh: emcc is missing, so the web page is not built and its tests will fail" >&2
fi

cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"
# The window's tests four times more, so that a test that fails now and then
# fails here rather than in a later clone.
ctest --preset default -L ui --repeat until-fail:5 -j "$jobs"
# The cost goals, in instructions under callgrind (repeatable on a busy
# machine): each script fails when a figure is over its goal.
bench/run_cost.sh build
bench/cli_instructions.sh build
scripts/check-package.sh build

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

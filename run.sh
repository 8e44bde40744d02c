#!/usr/bin/env bash
# Installs what is missing, builds with the default preset and opens the design
# window. Without a display it says so and prints the start-up design from the
# command-line front end instead.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake --preset default
# Only what it runs, the window and the command line: ./test.sh builds the rest.
cmake --build --preset default -j "$(nproc 2>/dev/null || echo 2)" --target eidesign eidesign-cli

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo
    echo "No display here (DISPLAY and WAYLAND_DISPLAY are empty), so the window cannot open."
    echo "The start-up design, from build/bin/eidesign-cli:"
    echo
    exec build/bin/eidesign-cli
fi
exec build/bin/eidesign

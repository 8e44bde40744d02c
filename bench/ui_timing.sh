#!/usr/bin/env bash
# Times the design window: milliseconds from process start to the first paint,
# and a Calculate with all seven secondaries in use (the run alone, with the
# painting of the fields it changed, and with a repaint of the whole window).
# Runs under Xvfb when xvfb-run is there and no display is set, else offscreen.
#
#   bench/ui_timing.sh [path/to/eidesign-window-bench]      RUNS=20 starts by default
set -euo pipefail
cd "$(dirname "$0")/.."

bin=${1:-build/bin/eidesign-window-bench}
runs=${RUNS:-20}
[[ -x "$bin" ]] || { echo "no $bin: build first (cmake --preset default && cmake --build --preset default)" >&2; exit 1; }

if [[ -z "${EIDESIGN_TIMING_INNER:-}${QT_QPA_PLATFORM:-}${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]] &&
    command -v xvfb-run >/dev/null; then
    # One X server for every start, so that its own start-up is not counted.
    EIDESIGN_TIMING_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$bin"
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    export QT_QPA_PLATFORM=offscreen
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
platform=${QT_QPA_PLATFORM:-"display ${DISPLAY:-$WAYLAND_DISPLAY}"}
echo "platform: $platform"

# The launch time is taken just before the start, in nanoseconds; the window
# prints the difference when its first paint is done and quits.
samples=()
for ((i = 0; i < runs; i++)); do
    out=$("$bin" --first-paint "$(date +%s%N)" 2>/dev/null)
    samples+=("$(sed -n 's/^first paint: \([0-9.]*\) ms.*/\1/p' <<<"$out")")
done
printf '%s\n' "${samples[@]}" | sort -n | awk -v runs="$runs" -v first="${samples[0]}" '
    { v[NR] = $1 }
    END { printf "first paint, %d starts: first %.1f ms, median %.1f ms, worst %.1f ms (target 150 ms)\n",
                 runs, first, v[int((NR + 1) / 2)], v[NR] }'

"$bin" --bench-calculate 2000 2>/dev/null
echo "(target: Calculate with seven secondaries updating every field within 2 ms)"

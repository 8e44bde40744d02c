# Sourced by the instruction-count scripts: release_target BUILD_DIR TARGET
# configures BUILD_DIR as a Release build if it has not been configured yet,
# refuses any other build type (the figures are defined for Release), and
# builds TARGET there. Needs valgrind, which the counts are taken with.
release_target() {
    local build=$1 target=$2 repo type
    repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
    if [[ ! -f "$build/CMakeCache.txt" ]]; then
        cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    fi
    type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
    if [[ "$type" != Release ]]; then
        echo "$build is a '$type' build; the figure is defined for Release" >&2
        exit 1
    fi
    cmake --build "$build" --target "$target" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
}

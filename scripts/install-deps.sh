#!/usr/bin/env bash
# Installs from Debian's packages whatever the build, the tests, the window, the
# web page and the fuzzer (clang with its libFuzzer and sanitizer runtimes) need and is not
# there yet. Does nothing when everything is installed.
#   scripts/install-deps.sh [--cross]
# --cross adds the toolchains and emulators of the other platforms, which only
# scripts/cross-check.sh needs (about 2.6 GB installed).
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    libcli11-dev rapidjson-dev libfast-float-dev libfmt-dev
    qt6-base-dev libqt6svg6 qt6-translations-l10n fonts-wqy-zenhei
    qt6-tools-dev qt6-l10n-tools  # Qt6LinguistTools for CMake; lupdate, lrelease
    dpkg-dev desktop-file-utils appstream lintian shared-mime-info
    locales valgrind clang-format
    man-db groff-base  # the examples test reads the manual pages as man shows them
    clang libclang-rt-14-dev
    # The web page: the core through emscripten (with node), packed into the page
    # by zopfli (gzip streams some 5 % smaller than gzip -9's), tested in headless
    # Chromium through its WebDriver from /usr/bin/python3.
    emscripten nodejs zopfli chromium chromium-driver python3-selenium
)
if [[ ${1:-} == --cross ]]; then
    packages+=(
        googletest   # /usr/src/googletest, built for each target
        g++-i686-linux-gnu
        g++-aarch64-linux-gnu qemu-user-static
        g++-mingw-w64-x86-64-posix wine wine64
        emscripten nodejs
    )
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    ((EUID == 0)) || sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The number-text tests also run under a decimal-comma locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "note: could not generate de_DE.UTF-8"
fi

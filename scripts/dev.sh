#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian machine for Bremora, builds it, and then either starts the
# program or runs every test.
#
#   bash scripts/dev.sh start   install what is missing, build, start the program
#   bash scripts/dev.sh test    install what is missing, build, run every test
#   bash scripts/dev.sh web     install what is missing, build build-web/bremora.html
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$here/build"
jobs=$(nproc 2>/dev/null || echo 2)

packages=(
    cmake make g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
    libgtest-dev libfast-float-dev
    xvfb xauth xdotool imagemagick python3-pil
    libbenchmark-dev
    libx11-dev libxdamage-dev libxtst-dev
    clang-14 libclang-rt-14-dev
    dbus-daemon at-spi2-core python3-pyatspi
    qt6-translations-l10n
    dpkg-dev file man-db lintian appstream desktop-file-utils
    reuse
    python3-matplotlib chromium poppler-utils
    emscripten googletest python3-fonttools python3-brotli
    chromium-driver python3-selenium firefox-esr
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$build" -j"$jobs"
}

# The browser build: the same sources compiled to WebAssembly by emscripten,
# into one page. emscripten finds its own JavaScript modules through NODE_PATH
# when Node.js is not Debian's.
web_build() {
    local web="$here/build-web"
    export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
    emcmake cmake -S "$here" -B "$web" -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
    cmake --build "$web" -j"$jobs" "$@"
}

# Its tests: the headless suites under Node.js, then the page in headless
# Chromium and Firefox.
web_test() {
    web_build
    (cd "$here/build-web" && ctest --output-on-failure -j"$jobs")
}

case "${1:-}" in
start)
    install_missing
    configure_and_build
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "No display: Bremora is a desktop program and needs a screen." >&2
        echo "From a desktop session run:  $build/bremora" >&2
        echo "On a machine without one, run it on a virtual screen:  xvfb-run -a $build/bremora" >&2
        exit 2
    fi
    exec "$build/bremora"
    ;;
test)
    install_missing
    configure_and_build
    cd "$build"
    ctest --output-on-failure -j"$jobs"
    # The whole suite once more, built with AddressSanitizer and
    # UndefinedBehaviorSanitizer; LeakSanitizer judges every process at its
    # exit. The suppressions name leaks of system libraries, not ours.
    sanitize="$here/build-sanitize"
    cmake -S "$here" -B "$sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREMORA_SANITIZE=ON
    cmake --build "$sanitize" -j"$jobs"
    cd "$sanitize"
    ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS="suppressions=$here/tests/sanitizers/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --output-on-failure -j"$jobs"
    web_test
    ;;
web)
    install_missing
    web_build --target bremora_html >&2
    echo "$here/build-web/bremora.html"
    ;;
*)
    echo "usage: bash scripts/dev.sh start|test|web" >&2
    exit 64
    ;;
esac

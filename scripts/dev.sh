#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian machine for Bremora, builds it, and then either starts the
# program or runs the tests. The builds are the CMake presets of
# CMakePresets.json; this script only installs what each one needs and runs
# them in order.
#
#   bash scripts/dev.sh start       install what the program needs, build it, start it
#   bash scripts/dev.sh test        install what the tests need, build, run every pass
#   bash scripts/dev.sh test PART   one pass: core, qt, sanitize, fuzz or web
#   bash scripts/dev.sh web         install what the page needs, build build-web/bremora.html
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)

# What each build needs from Debian. A teacher trying the desktop program gets
# the first list only; the tests add their tools part by part.
app_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev libfast-float-dev
    qt6-translations-l10n
)
core_packages=(
    cmake ninja-build g++ pkg-config libfast-float-dev ccache locales
    libgtest-dev googletest python3 python3-pytest reuse clang-format
)
# A real screen reader listening, silent, on a private desktop: Orca with
# French speech, its buses and a window manager.
screen_reader_packages=(
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
    dbus-daemon at-spi2-core openbox x11-utils xvfb xauth xdotool locales
)
qt_packages=(
    "${app_packages[@]}" "${core_packages[@]}"
    xvfb xauth xdotool imagemagick python3-pil
    libbenchmark-dev libx11-dev libxdamage-dev libxtst-dev
    dbus-daemon at-spi2-core python3-pyatspi
    dpkg-dev file man-db lintian appstream desktop-file-utils
    python3-matplotlib python3-jinja2 python3-pdfminer chromium chromium-driver python3-selenium poppler-utils
    openbox x11-utils x11-xkb-utils xclip
    libreoffice-writer-nogui libreoffice-impress-nogui libreoffice-calc-nogui python3-odf python3-lxml
    python3-fonttools python3-brotli fonts-liberation2 fonts-dejavu-extra
    "${screen_reader_packages[@]}"
)
fuzz_packages=(
    "${core_packages[@]}" clang-14 libclang-rt-14-dev
)
web_packages=(
    "${core_packages[@]}" emscripten nodejs python3-fonttools python3-brotli python3-pil
    chromium chromium-driver python3-selenium firefox-esr webkit2gtk-driver xvfb xauth xdotool x11-xkb-utils
    node-terser libreoffice-calc-nogui xclip python3-websocket "${screen_reader_packages[@]}"
)

install_missing() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    # One name once, in the order first given.
    mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk '!seen[$0]++')
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The conversions are tested in a French locale too, to show that the C
# library's locale does not change how a caption is read, and the screen
# reader in the tests speaks French only in it; Debian generates
# only the locales listed in /etc/locale.gen.
ensure_french_locale() {
    locale -a 2>/dev/null | grep -qix 'fr_FR\.utf-\?8' && return
    echo "Generating the fr_FR.UTF-8 locale"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo sed -i 's/^# *\(fr_FR\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^fr_FR\.UTF-8 UTF-8' /etc/locale.gen || echo 'fr_FR.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
}

# Configure, build and test one preset; the test preset may differ (the guide
# runs in the default build). Every test preset fails when it finds no test.
# ccache (found by CMakeLists.txt) keeps what each compile gave, so that a
# second run, or a fresh clone in another folder, compiles only what changed.
build_preset() {
    forget_other_generator "$1"
    cmake --preset "$1" >/dev/null &&
        cmake --build --preset "$1" -j"$jobs"
}
# The presets build with Ninja; a build folder that an older checkout set up
# with Makefiles is configured afresh (its objects come back from ccache),
# since CMake refuses to change the generator of a folder.
forget_other_generator() {
    local folder="$here/build"
    [ "$1" = default ] || folder="$here/build-$1"
    if [ -f "$folder/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$folder/CMakeCache.txt"; then
        echo "Configuring $folder afresh for Ninja"
        rm -rf "$folder/CMakeCache.txt" "$folder/CMakeFiles"
    fi
}
# How many tests the last test run counted, from ctest's closing line, for
# the summary.
test_count=""
test_preset() {
    local log status=0
    log=$(mktemp)
    (cd "$here" && ctest --preset "$1" -j"$jobs") 2>&1 | tee "$log" || status=$?
    test_count=$(sed -n 's/.*tests\{0,1\} failed out of \([0-9][0-9]*\).*/\1/p' "$log" | tail -n 1)
    rm -f "$log"
    return "$status"
}

# One pass of the tests: its packages, its build, its tests.
run_pass() {
    case "$1" in
    core)
        install_missing "${core_packages[@]}" && ensure_french_locale && build_preset core && test_preset core ;;
    qt)
        install_missing "${qt_packages[@]}" && ensure_french_locale && build_preset default && test_preset default ;;
    sanitize)
        # Only the tests that run the program's code: the checks of the
        # source tree (labelled "tree") gain nothing from the sanitizers.
        install_missing "${qt_packages[@]}" && ensure_french_locale && build_preset sanitize &&
            test_preset sanitize ;;
    fuzz)
        install_missing "${fuzz_packages[@]}" && build_preset fuzz && test_preset fuzz ;;
    web)
        install_missing "${web_packages[@]}" && ensure_french_locale && build_preset web && test_preset web ;;
    *)
        echo "no such part: $1 (core, qt, sanitize, fuzz or web)" >&2
        return 64 ;;
    esac
}

cd "$here"
case "${1:-}" in
start)
    install_missing "${app_packages[@]}"
    build_preset app
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "No display: Bremora is a desktop program and needs a screen." >&2
        echo "From a desktop session run:  $here/build-app/bremora" >&2
        echo "On a machine without one, run it on a virtual screen:  xvfb-run -a $here/build-app/bremora" >&2
        exit 2
    fi
    exec "$here/build-app/bremora"
    ;;
test)
    if [ -n "${2:-}" ]; then
        status=0
        run_pass "$2" || status=$?
        echo "=== $2: ${test_count:-no} tests run ==="
        exit "$status"
    fi
    # Every pass runs, even after one fails, so that one failure does not
    # hide the next pass's results; the summary comes at the end. The core's
    # tests run inside the qt pass, which builds everything the core build has.
    failed=()
    summary=()
    for pass in qt sanitize fuzz web; do
        echo "=== $pass ==="
        start_time=$SECONDS
        test_count=""
        if run_pass "$pass"; then
            outcome="passed in $((SECONDS - start_time)) s"
        else
            outcome="FAILED after $((SECONDS - start_time)) s"
            failed+=("$pass")
        fi
        echo "=== $pass: $outcome ==="
        summary+=("$pass: ${test_count:-no} tests run, $outcome")
    done
    printf '%s\n' "${summary[@]}"
    if [ ${#failed[@]} -gt 0 ]; then
        echo "Failed passes: ${failed[*]}" >&2
        exit 1
    fi
    echo "Every pass passed: qt sanitize fuzz web"
    ;;
web)
    install_missing "${web_packages[@]}"
    forget_other_generator web
    cmake --preset web >/dev/null
    cmake --build --preset web -j"$jobs" --target bremora_html >&2
    echo "$here/build-web/bremora.html"
    ;;
*)
    echo "usage: bash scripts/dev.sh start | test [core|qt|sanitize|fuzz|web] | web" >&2
    exit 64
    ;;
esac

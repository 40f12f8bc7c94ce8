#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark of docs/performance.md on a screen of its own and prints
# the figures, with the machine and its load before each step.
#
#   bash bench/run.sh [BUILD_DIR] [DISPLAY_NUMBER] [RUNS]
#
# BUILD_DIR is a Release build (default build-release), DISPLAY_NUMBER the Xvfb
# screen to start (default 50), RUNS the alternated runs of the start-up
# figures (default 15). Stop other work on the machine first: every figure here
# is a wall-clock time.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build-release}" && pwd)
display=":${2:-50}"
runs=${3:-15}

export LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

load() {
    echo "load: $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min averages; $(nproc) cores)"
    awk '$1 > 0.5 { print "warning: the machine is busy; the figures that follow are slower than it can do" }' \
        /proc/loadavg
}

echo "== machine"
echo "cores: $(nproc)"
echo "cpu: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo "memory: $(free -m | awk '/^Mem:/ {print $2 " MiB"}')"
echo "qt: $(qtpaths6 --qt-version 2>/dev/null || echo unknown)"
echo "kernel: $(uname -r)"
echo "build: $build ($(grep -m1 CMAKE_BUILD_TYPE: "$build/CMakeCache.txt" | cut -d= -f2))"
load

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done
export DISPLAY=$display

echo
echo "== start-up, document windows and memory: bremora against the reference, $runs runs each, alternated"
load
"$build/bench/frame_bench" --bremora "$build/bremora" --reference "$build/bench/bremora_reference" \
    --runs "$runs" --cadence 5

echo
echo "== document 2 day clock, inside the program"
load
"$build/bench/cadence_bench" --runs 5

echo
echo "== document 1 day clock, inside the program"
load
"$build/bench/cadence_bench" --document 1 --runs 3

echo
echo "== one tick and one run (Google Benchmark), on the Xvfb screen"
load
"$build/bench/tick_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

echo
echo "== one tick and one run (Google Benchmark), offscreen"
load
QT_QPA_PLATFORM=offscreen "$build/bench/tick_bench" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true

echo
echo "at the end, $(load | head -1)"

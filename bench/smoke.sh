#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each benchmark once, as briefly as it allows, to show that it still
# works; its figures mean nothing here. Expects DISPLAY to be an Xvfb screen.
#   bash bench/smoke.sh BUILD_DIR
set -euo pipefail
build=$1
export LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM
"$build/bench/frame_bench" --bremora "$build/bremora" --reference "$build/bench/bremora_reference" \
    --runs 1 --warmups 0 --cadence 1
"$build/bench/cadence_bench" --runs 1
"$build/bench/cadence_bench" --document 1 --runs 1
if [ -x "$build/bench/tick_bench" ]; then
    QT_QPA_PLATFORM=offscreen "$build/bench/tick_bench" --benchmark_min_time=0.01
fi

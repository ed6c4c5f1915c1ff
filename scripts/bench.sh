#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark of the release build. Arguments go to the Google Benchmark programs; without any,
# each of them reports the median of 5 repetitions, steadier on a shared machine than one run.
# The start-up benchmark runs twice: offscreen, and under Xvfb (xcb) with openbox and a session bus of its
# own; both in a fresh HOME and temporary folder, as the tests run.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
isolated=tests/support/isolated.sh
echo "== bench_rest_tage"
build/release/bench/bench_rest_tage "$@"
echo "== bench_load"
build/release/bench/bench_load
echo "== bench_calendar"
build/release/bench/bench_calendar
echo "== bench_startup"
STARTUP_RUNS=${STARTUP_RUNS:-61}
QT_QPA_PLATFORM=offscreen bash "$isolated" build/release/bench/bench_startup "$STARTUP_RUNS"
bash "$isolated" bash tests/sessions/session.sh openbox build/release/bench/bench_startup "$STARTUP_RUNS"
echo "== bench_panel"
bash "$isolated" bash tests/sessions/session.sh openbox build/release/bench/bench_panel "${PANEL_RUNS:-15}"

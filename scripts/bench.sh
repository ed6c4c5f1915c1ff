#!/usr/bin/env bash
# Runs every benchmark of the release build. Arguments go to the Google Benchmark programs; without any,
# each of them reports the median of 5 repetitions, steadier on a shared machine than one run.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo "== bench_rest_tage"
build/release/bench/bench_rest_tage "$@"
echo "== bench_load"
build/release/bench/bench_load
echo "== bench_startup"
build/release/bench/bench_startup 21

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets and runs each for SECONDS (default 60) on a working copy of its seed corpus.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/setup.sh fuzz

status=0
for seeds in fuzz/corpus/*/; do
    name=$(basename "$seeds")
    target=build/fuzz/fuzz/fuzz_$name
    work=build/fuzz/corpus-$name
    artifacts=build/fuzz/artifacts-$name/
    log=build/fuzz/fuzz_$name.log
    mkdir -p "$work" "$artifacts"
    dict=()
    [ ! -f "fuzz/$name.dict" ] || dict=(-dict="fuzz/$name.dict")
    echo "fuzz_$name: $seconds s"
    if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 "${dict[@]}" \
        -artifact_prefix="$artifacts" "$work" "$seeds" >"$log" 2>&1; then
        grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log" | sed "s/^/  /"
    else
        echo "fuzz_$name FAILED; the end of $log:"
        tail -n 40 "$log"
        status=1
    fi
done
exit $status

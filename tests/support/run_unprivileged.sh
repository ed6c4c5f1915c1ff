#!/usr/bin/env bash
# Runs a test program as user nobody; exit 77 (skipped) when not root or nobody cannot reach the program.
set -u
program=$1
[ "$(id -u)" -eq 0 ] || { echo "not root: the test itself runs the permission cases"; exit 77; }
command -v runuser >/dev/null || { echo "no runuser"; exit 77; }
runuser -u nobody -- test -x "$program" || { echo "nobody cannot run $program"; exit 77; }
cd /tmp && exec runuser -u nobody -- env HOME=/tmp "QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}" \
    "ASAN_OPTIONS=${ASAN_OPTIONS:-}" "UBSAN_OPTIONS=${UBSAN_OPTIONS:-}" "$program"

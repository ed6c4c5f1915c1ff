#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as user nobody, so that its file-permission cases run where the suite runs as root.
# The program and the files it needs (FILE... : placed beside it) are copied into a folder of nobody's
# own, which nobody can reach wherever the build lies (a checkout in /root, say).
# Only the test functions FRISTUHR_TEST_FUNCTIONS names (separated by blanks) run.
# Usage: run_unprivileged.sh PROGRAM [FILE...]   (inside isolated.sh; exit 77, skipped, when not root)
set -u
program=$1
shift
[ "$(id -u)" -eq 0 ] || { echo "skipped: not root, so the test itself already ran the permission cases"; exit 77; }
command -v runuser >/dev/null || { echo "skipped: runuser is not installed"; exit 77; }
root=${FRISTUHR_TEST_ROOT:?run inside tests/support/isolated.sh}
chmod 711 "$root"
own=$root/nobody
mkdir -m 700 "$own" "$own/tmp" && cp -r "$program" "$@" "$own/" && chown -R nobody: "$own" || exit 1
copy=$own/$(basename "$program")
runuser -u nobody -- test -x "$copy" ||
    { echo "skipped: nobody cannot reach $own (a parent folder is closed to other users)"; exit 77; }
cd "$own" && runuser -u nobody -- env HOME="$own" TMPDIR="$own/tmp" XDG_RUNTIME_DIR="$own/tmp" \
    "QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}" "ASAN_OPTIONS=${ASAN_OPTIONS:-}" \
    "UBSAN_OPTIONS=${UBSAN_OPTIONS:-}" "$copy" ${FRISTUHR_TEST_FUNCTIONS:-}

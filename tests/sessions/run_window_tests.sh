#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the window test programs, and the program started as a process, on the session's display server.
# Usage: run_window_tests.sh TEST_PROGRAM...
set -u
status=0
for program in "$@"; do
    echo "== $(basename "$program") on $QT_QPA_PLATFORM"
    timeout 170 "$program" -silent || status=1
done
exit $status

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program file is built hardened and names no build path: a position-independent executable with full
# RELRO and immediate binding, the stack protector and fortified C library calls in use.
# (Control-flow protection cannot be had on Debian 12: its own start files carry no CET marks.)
# Usage: check_hardening.sh PROGRAM SOURCE_DIR BUILD_DIR
set -u
program=$1 source_dir=$2 build_dir=$3
failures=0
fail() { echo "FAIL (hardening of $program): $*"; failures=$((failures + 1)); }
command -v readelf >/dev/null || { echo "skipped: readelf is not installed"; exit 77; }

readelf -h "$program" | grep -q 'Type:.*DYN' || fail "not a position-independent executable"
readelf -lW "$program" | grep -q GNU_RELRO || fail "no RELRO segment"
readelf -dW "$program" | grep -qE 'BIND_NOW|FLAGS_1.*\bNOW\b' || fail "not bound at once (no -z now)"
symbols=$(readelf --dyn-syms -W "$program")
grep -q '__stack_chk_fail' <<<"$symbols" || fail "no stack protector"
grep -qE '__[a-z_]+_chk@' <<<"$symbols" || fail "no fortified C library call"
for path in "$source_dir" "$build_dir"; do
    ! grep -qaF "$path" "$program" || fail "names the build path $path"
done
[ "$failures" -eq 0 ] && echo "hardened: $program"
exit $((failures > 0))

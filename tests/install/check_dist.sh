#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make dist from two clones, with different umasks and time zones: the same bytes; the tarball holds the
# commit's tracked files and nothing else, none writable by group or others.
# Usage: check_dist.sh SOURCE_DIR (skipped where SOURCE_DIR is no git checkout, as in a release tarball)
set -u
source=$1
git -C "$source" rev-parse --git-dir >/dev/null 2>&1 || { echo "skipped: $source is no git checkout"; exit 77; }
command -v xz >/dev/null || { echo "skipped: xz is not installed"; exit 77; }
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL (dist): $*"
    failures=$((failures + 1))
}
git clone --quiet --no-hardlinks "$source" "$work/a" && git clone --quiet --no-hardlinks "$source" "$work/b" ||
    { echo "FAIL (dist): could not clone $source"; exit 1; }
a=$(cd "$work/a" && umask 0077 && TZ=Pacific/Kiritimati bash scripts/dist.sh) || fail "make dist failed in the first clone"
b=$(cd "$work/b" && umask 0002 && TZ=America/Los_Angeles bash scripts/dist.sh) || fail "make dist failed in the second clone"
[ $failures -eq 0 ] || exit 1
cmp -s "$work/a/$a" "$work/b/$b" || fail "two clones gave different tarballs"
prefix=$(basename "$a" .tar.xz)/
diff <(tar -tJf "$work/a/$a" | grep -v '/$' | sed "s|^$prefix||" | sort) \
    <(git -C "$work/a" ls-tree -r --name-only HEAD | sort) >"$work/files.diff" ||
    fail "the tarball's files are not the commit's: $(head -20 "$work/files.diff")"
odd=$(tar -tvJf "$work/a/$a" | awk '$1 !~ /^(-rw-r--r--|-rwxr-xr-x|drwxr-xr-x)$/')
[ -z "$odd" ] || fail "modes other than 0644 and 0755: $odd"
[ $failures -eq 0 ] && echo "ok (dist): $(basename "$a"), the same bytes from two clones, the commit's files only"
[ $failures -eq 0 ]

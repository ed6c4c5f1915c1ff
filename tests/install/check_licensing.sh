#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file the project tracks says under which licence it stands, as `reuse lint` checks: the tracked
# files as they stand in the work tree are copied aside and linted there, so that a user's own notes and
# logs in the checkout are none of its business. Only in a git checkout (a source package has no git).
# Usage: check_licensing.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
command -v reuse >/dev/null || { echo "skipped: reuse is not installed"; exit 77; }
git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "skipped: not a git checkout"; exit 77; }
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cd "$source_dir"
git ls-files -z | while IFS= read -r -d '' file; do
    [ -e "$file" ] && printf '%s\0' "$file"
done | xargs -0 cp --parents --no-dereference -t "$copy"
reuse --root "$copy" lint

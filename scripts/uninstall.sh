#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Removes what `make install` installed, as listed in the build's install manifest; the settings file
# Fristuhr.INI beside the program stays.
# Usage: scripts/uninstall.sh [MANIFEST]   (default: build/program/install_manifest.txt, or that of
# build/default where an older make install left it)
set -euo pipefail
cd "$(dirname "$0")/.."
manifest=${1:-build/program/install_manifest.txt}
[ -n "${1:-}" ] || [ -f "$manifest" ] || manifest=build/default/install_manifest.txt
[ -f "$manifest" ] || { echo "Nothing to uninstall: $manifest is missing (was make install run here?)"; exit 0; }
while IFS= read -r file || [ -n "$file" ]; do
    [ -n "$file" ] || continue
    if [ -e "$file" ] || [ -L "$file" ]; then
        rm -f -- "$file"
        echo "Removed: $file"
        rmdir --ignore-fail-on-non-empty -- "$(dirname "$file")" 2>/dev/null || true
    fi
done < "$manifest"
rm -f "$manifest"

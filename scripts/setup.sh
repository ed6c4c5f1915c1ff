#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing, then configures and builds one preset: for the program
# alone (make run, make install) those of packages.txt, for every other preset those of packages-test.txt
# too.
# Usage: scripts/setup.sh [PRESET]   (program, default, asan, release or fuzz; default: default)
# FRISTUHR_WERROR=ON in the environment makes compiler warnings errors (as CI builds).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}

lists=(packages.txt)
[ "$preset" = program ] || lists+=(packages-test.txt)
missing=()
while read -r line; do
    pkg=${line%%#*}
    pkg=${pkg//[[:space:]]/}
    [ -n "$pkg" ] || continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done < <(cat "${lists[@]}")

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    # A package the local lists do not know needs fresh lists first.
    for pkg in "${missing[@]}"; do
        if ! apt-cache show "$pkg" >/dev/null 2>&1; then
            "${sudo[@]}" apt-get update
            break
        fi
    done
    "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
fi

cmake --preset "$preset" ${FRISTUHR_WERROR:+-DFRISTUHR_WERROR=$FRISTUHR_WERROR}
cmake --build --preset "$preset"

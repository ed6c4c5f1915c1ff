#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when one of the programs records a shared library of the desktop (see CoreOnly.cmake).
# Usage: check_links.sh PROGRAM...
set -euo pipefail
forbidden='libQt6(Gui|Widgets)|libjpeg|libelf|libcanberra|libX11|libxcb'
status=0
for program in "$@"; do
    if found=$(readelf -d "$program" | grep NEEDED | grep -oE "$forbidden"); then
        echo "$(basename "$program") links $(echo $found)" >&2
        status=1
    fi
done
exit $status

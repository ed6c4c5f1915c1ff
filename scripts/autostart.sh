#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Adds or removes the XDG autostart entry that starts "fristuhr CHECK" at login.
# Usage: scripts/autostart.sh add [PREFIX] | remove     (PREFIX: where make install put it, default ~/.local)
set -euo pipefail
entry="${XDG_CONFIG_HOME:-$HOME/.config}/autostart/org.example.Fristuhr-check.desktop"
case "${1:-}" in
add)
    prefix=${2:-$HOME/.local}
    # make install wrote this entry with the installed program's path.
    installed="$prefix/share/fristuhr/org.example.Fristuhr-check.desktop"
    if [ ! -x "$prefix/bin/fristuhr" ] || [ ! -f "$installed" ]; then
        echo "Fristuhr is not installed in $prefix: run make install first (or pass PREFIX=...)."
        exit 1
    fi
    mkdir -p "$(dirname "$entry")"
    cp "$installed" "$entry"
    echo "Fristuhr CHECK starts at your next login: $entry"
    ;;
remove)
    rm -f "$entry"
    echo "Removed the autostart entry $entry"
    ;;
*)
    echo "usage: $0 add [PREFIX] | remove" >&2
    exit 2
    ;;
esac

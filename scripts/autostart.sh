#!/usr/bin/env bash
# Adds or removes the XDG autostart entry that starts "fristuhr CHECK" at login.
# Usage: scripts/autostart.sh add [PREFIX] | remove     (PREFIX: where make install put it, default ~/.local)
set -euo pipefail
cd "$(dirname "$0")/.."
entry="${XDG_CONFIG_HOME:-$HOME/.config}/autostart/org.example.Fristuhr-check.desktop"
case "${1:-}" in
add)
    prefix=${2:-$HOME/.local}
    program="$prefix/bin/fristuhr"
    if [ ! -x "$program" ]; then
        echo "Fristuhr is not installed in $prefix: run make install first (or pass PREFIX=...)."
        exit 1
    fi
    mkdir -p "$(dirname "$entry")"
    sed "s|@FRISTUHR_BIN@|\"$program\"|" resources/org.example.Fristuhr-check.desktop.in > "$entry"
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

# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the desktop test scripts: a private folder in $work, and every process started in the
# background recorded with `track $!`, then ended by its id (and the folder removed) when the script exits;
# place_program puts the program where it keeps its settings.
# A script that sets session_mark (NAME=VALUE, exported) also ends every process whose environment carries
# it, wherever that process was re-parented to.
work=$(mktemp -d)
pids=()
session_mark=
track() { pids+=("$1"); }
marked() { # the ids of the processes, but this shell, whose environment holds $session_mark
    local proc
    for proc in /proc/[0-9]*; do
        [ "${proc#/proc/}" != $$ ] && [ "${proc#/proc/}" != "$BASHPID" ] && grep -qzxF -- "$session_mark" "$proc/environ" 2>/dev/null &&
            echo "${proc#/proc/}"
    done
}
end_tracked() {
    local pid left
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    if [ -n "$session_mark" ]; then
        for signal in TERM TERM TERM TERM KILL; do
            left=$(marked)
            [ -n "$left" ] || break
            kill -s $signal $left 2>/dev/null
            sleep 0.2
        done
    fi
    rm -rf "$work"
}
trap end_tracked EXIT

# place_program PROGRAM: the program to start ($run) and its settings file ($ini). Beside the program: a
# copy of PROGRAM in $work, the file beside it. A build that keeps the settings per user
# (FRISTUHR_SETTINGS_PLACE=per-user, an installed package say): PROGRAM itself, the file in this HOME's
# configuration folder.
place_program() {
    if [ "${FRISTUHR_SETTINGS_PLACE:-beside}" = per-user ]; then
        run=$1
        ini=${XDG_CONFIG_HOME:-$HOME/.config}/fristuhr/Fristuhr.INI
        mkdir -p "$(dirname "$ini")"
    else
        cp "$1" "$work/fristuhr"
        run=$work/fristuhr
        ini=$work/Fristuhr.INI
    fi
}

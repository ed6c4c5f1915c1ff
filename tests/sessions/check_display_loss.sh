#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The display server goes away (a session crash, ssh -X dropped, the compositor killed) while the program
# is open: Qt ends the program at once, so every edit must have reached the settings file when it was
# made. The settings editor's OK is given, then the server is killed. Under X11 the keys come from
# xdotool; under Wayland PROGRAM is edit_then_wait, which makes the same edit from inside.
# Runs inside tests/sessions/session.sh. Usage: check_display_loss.sh PROGRAM
set -u
source "$(dirname "$0")/processes.sh"
program=$1
[ -n "${WAYLAND_DISPLAY:-}" ] || command -v xdotool >/dev/null || { echo "skipped: xdotool is not installed"; exit 77; }
server=${FRISTUHR_SESSION_SERVER_PID:?run inside session.sh}
fail() { echo "FAIL (display loss): $*"; exit 1; }
visible() { # the id of the visible window titled exactly $1, waiting up to 10 s
    local id
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.05
    done
}

place_program "$program"
printf '[Common]\nZielDatum=24.12.2099\nNurWerktage=0\nZielTagBeschr=Ziel\n' >"$ini"
if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec {out}<> <(:)
    "$run" >&"$out" 2>"$work/program.log" &
    pid=$!
    track "$pid"
    read -r -t 20 -u "$out" said && [ "$said" = edited ] || fail "no edit made: $(cat "$work/program.log")"
else
    "$run" >"$work/program.log" 2>&1 &
    pid=$!
    track "$pid"
    main=$(visible "Quindal's Fristuhr")
    [ -n "$main" ] || fail "no main window"
    xdotool windowactivate --sync "$main" 2>/dev/null
    xdotool key --clearmodifiers alt+a
    editor=$(visible 'Fristuhr: Tage-Eingabe-Editor')
    [ -n "$editor" ] || fail "no editor"
    # From OK, with workdays off (the holiday controls disabled), the Tab order reaches the description
    # third: the workdays box, the date picker, the description.
    xdotool key --clearmodifiers --delay 30 Tab Tab Tab End
    xdotool type --delay 20 " und Neujahr"
    xdotool key --clearmodifiers Return
fi
for _ in $(seq 200); do
    grep -q '^ZielTagBeschr=Ziel und Neujahr$' "$ini" && break
    sleep 0.05
done

kill -9 "$server"
for _ in $(seq 400); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$pid" 2>/dev/null && fail "the program outlived its display"
grep -q '^ZielTagBeschr=Ziel und Neujahr$' "$ini" ||
    fail "the editor's OK did not reach the file before the display went: $(cat "$ini")"
echo "the editor's OK was in the file when the display went"

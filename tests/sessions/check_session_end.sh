#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The end of the desktop session (an X session manager's SaveYourself with shutdown, then Die) while the
# settings editor is open: the editor ends as cancelled, the settings are saved, the program exits with 0.
# Runs inside tests/sessions/session.sh (X11). Usage: check_session_end.sh PROGRAM SESSION_MANAGER
set -u
source "$(dirname "$0")/processes.sh"
program=$1
manager=$2
for tool in xdotool; do
    command -v $tool >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
fail() { echo "FAIL (session end): $*"; exit 1; }

place_program "$program"
printf '; kept by hand\n[Common]\nZielDatum=24.12.2099\n' >"$ini"
coproc SM { "$manager"; }
track "$SM_PID"
read -r -t 10 address <&"${SM[0]}" || fail "the session manager gave no address"
SESSION_MANAGER=$address "$run" >"$work/program.log" 2>&1 &
pid=$!
track "$pid"
read -r -t 20 said <&"${SM[0]}" && [ "$said" = registered ] || fail "the program did not register: $said"

# The settings editor is open when the session ends.
for _ in $(seq 200); do
    main=$(xdotool search --onlyvisible --name "^Quindal's Fristuhr\$" 2>/dev/null | head -1)
    [ -n "$main" ] && break
    sleep 0.05
done
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key --clearmodifiers alt+a
for _ in $(seq 200); do
    [ -n "$(xdotool search --onlyvisible --name '^Fristuhr: Tage-Eingabe-Editor$' 2>/dev/null)" ] && break
    sleep 0.05
done
[ -n "$(xdotool search --onlyvisible --name '^Fristuhr: Tage-Eingabe-Editor$' 2>/dev/null)" ] || fail "no editor"
xdotool type --delay 20 "x"

echo end >&"${SM[1]}"
read -r -t 20 said <&"${SM[0]}" && [ "$said" = saved ] || fail "the program did not answer the save request: $said"
for _ in $(seq 400); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$pid" 2>/dev/null && fail "the program did not end with the session"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
grep -q '^NurWerktage=0$' "$ini" || fail "the settings were not saved"
echo "the session end saved the settings and ended the program with 0"

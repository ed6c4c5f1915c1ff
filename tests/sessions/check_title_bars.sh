#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a Wayland compositor that draws no title bars (weston), Qt's own title bar is not used: the program
# runs through X11 where the session has it (XWayland; here an Xvfb of the script's own stands in), and
# otherwise without a title bar. A decoration the user names explicitly is kept.
# Runs inside tests/sessions/session.sh weston. Usage: check_title_bars.sh TITLE_BAR_PROBE
set -u
source "$(dirname "$0")/processes.sh"
probe=$1
command -v Xvfb >/dev/null || { echo "skipped: Xvfb is not installed"; exit 77; }
[ -n "${WAYLAND_DISPLAY:-}" ] || { echo "run inside session.sh weston"; exit 2; }
cp "$probe" "$work/probe" # its settings file goes beside it
failed=0
expect() { # expect WANTED [ENV...]: the probe's line with those variables set
    local wanted=$1 got
    shift
    got=$(env "$@" "$work/probe" 2>"$work/probe.log")
    if [[ "$got" == $wanted ]]; then
        echo "ok: $* -> $got"
    else
        echo "FAIL: $* -> '$got', wanted '$wanted'"
        cat "$work/probe.log"
        failed=1
    fi
}

expect "wayland 0 0 0 0" QT_QPA_PLATFORM=wayland
expect "wayland 0 0 0 0" -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland
# The frame Qt draws is seen where the user asks for it: the zeros above mean no title bar.
expect "wayland 3 30 3 3" QT_QPA_PLATFORM=wayland QT_WAYLAND_DECORATION=bradient

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x800x24 -nolisten tcp -nolisten unix >"$work/xvfb.log" 2>&1 &
track $!
read -r -t 20 -u "$fd" number || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
expect "xcb *" -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland DISPLAY=":$number"
# A platform the user names is kept.
expect "wayland 0 0 0 0" QT_QPA_PLATFORM=wayland DISPLAY=":$number"
exit $failed

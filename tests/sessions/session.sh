#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command inside a real desktop session of its own and ends every process it started.
# Usage: session.sh openbox|xfwm4|weston COMMAND [ARG...]
#   openbox, xfwm4: an Xvfb server with that window manager; DISPLAY is set for COMMAND.
#   weston: weston's headless backend; WAYLAND_DISPLAY is set for COMMAND.
# Every session has, as a desktop session does, a D-Bus session bus, a HOME and a runtime folder of its own,
# all gone with it: nothing depends on the caller's bus or on libdbus starting one by itself.
# Exit code: COMMAND's; 77 (skipped) when the session's programs are not installed.
set -u
kind=$1
shift
source "$(dirname "$0")/processes.sh"
need() { command -v "$1" >/dev/null || { echo "skipped: $1 is not installed"; exit 77; }; }
need dbus-daemon

# A session manager's ICE sockets can only go to /tmp/.ICE-unix: that folder goes again if the session made it.
[ -e /tmp/.ICE-unix ] || trap 'end_tracked; rmdir /tmp/.ICE-unix 2>/dev/null' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
export XDG_STATE_HOME=$HOME/.local/state
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"
# Processes the bus starts for the session (the AT-SPI bus, xfconfd) are not our children: they are found
# at the end by this mark in their environment.
session_mark="FRISTUHR_SESSION=$work"
export "${session_mark?}"
exec {bus_fd}<> <(:)
dbus-daemon --session --nofork --nopidfile --address="unix:path=$XDG_RUNTIME_DIR/bus" \
    --print-address="$bus_fd" >"$work/bus.log" 2>&1 &
track $!
read -r -t 20 -u "$bus_fd" DBUS_SESSION_BUS_ADDRESS || { echo "dbus-daemon did not start"; cat "$work/bus.log"; exit 1; }
export DBUS_SESSION_BUS_ADDRESS

case "$kind" in
openbox | xfwm4)
    need Xvfb
    need xprop
    need "$kind"
    exec {fd}<> <(:)
    # Clients reach the server through its abstract socket; no /tmp/.X11-unix is made.
    Xvfb -displayfd "$fd" -screen 0 1280x800x24 -nolisten tcp -nolisten unix >"$work/xvfb.log" 2>&1 &
    track $!
    export FRISTUHR_SESSION_SERVER_PID=$! # for the test of a display that goes away
    read -r -t 20 -u "$fd" number || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
    export DISPLAY=":$number"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    # The server answers before the manager connects: on a loaded machine the first connection can fail.
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 && break
        sleep 0.05
    done
    start_manager() {
        if [ "$kind" = openbox ]; then
            openbox --sm-disable >>"$work/wm.log" 2>&1 &
        else
            xfwm4 --compositor=off --sm-client-disable >>"$work/wm.log" 2>&1 &
        fi
        track $!
        manager=$!
    }
    # The manager is up once it names itself on the root window; one that died at once is started again,
    # one that is still starting is waited for.
    started=false
    for attempt in 1 2; do
        start_manager
        for _ in $(seq 400); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && { started=true; break; }
            kill -0 "$manager" 2>/dev/null || break
            sleep 0.05
        done
        $started || kill -0 "$manager" 2>/dev/null && break
    done
    $started || { echo "$kind did not start on $DISPLAY"; cat "$work/wm.log" "$work/xvfb.log"; exit 1; }
    ;;
weston)
    need weston
    weston --backend=headless-backend.so --socket=wayland-fristuhr --idle-time=0 --width=1280 --height=800 \
        >"$work/weston.log" 2>&1 &
    track $!
    export FRISTUHR_SESSION_SERVER_PID=$!
    for _ in $(seq 200); do [ -S "$XDG_RUNTIME_DIR/wayland-fristuhr" ] && break; sleep 0.05; done
    [ -S "$XDG_RUNTIME_DIR/wayland-fristuhr" ] || { echo "weston did not start"; cat "$work/weston.log"; exit 1; }
    export WAYLAND_DISPLAY=wayland-fristuhr
    unset DISPLAY
    export QT_QPA_PLATFORM=wayland
    ;;
*)
    echo "usage: $0 openbox|xfwm4|weston COMMAND [ARG...]" >&2
    exit 2
    ;;
esac

"$@" &
command=$!
track $command
wait $command

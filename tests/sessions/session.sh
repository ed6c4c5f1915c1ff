#!/usr/bin/env bash
# Runs a command inside a real desktop session of its own and ends every process it started, by id.
# Usage: session.sh openbox|xfwm4|weston COMMAND [ARG...]
#   openbox, xfwm4: an Xvfb server with that window manager; DISPLAY is set for COMMAND.
#   weston: weston's headless backend; WAYLAND_DISPLAY and XDG_RUNTIME_DIR are set for COMMAND.
# Exit code: COMMAND's; 77 (skipped) when the session's programs are not installed.
set -u
kind=$1
shift
source "$(dirname "$0")/processes.sh"
need() { command -v "$1" >/dev/null || { echo "skipped: $1 is not installed"; exit 77; }; }

case "$kind" in
openbox | xfwm4)
    need Xvfb
    need "$kind"
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    track $!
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
    # The manager is up once it names itself on the root window; one that died at once is started again.
    started=false
    for attempt in 1 2; do
        start_manager
        for _ in $(seq 200); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && { started=true; break; }
            kill -0 "$manager" 2>/dev/null || break
            sleep 0.05
        done
        $started && break
    done
    $started || { echo "$kind did not start on $DISPLAY"; cat "$work/wm.log" "$work/xvfb.log"; exit 1; }
    ;;
weston)
    need weston
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    weston --backend=headless-backend.so --socket=wayland-fristuhr --idle-time=0 --width=1280 --height=800 \
        >"$work/weston.log" 2>&1 &
    track $!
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

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# fristuhr PANEL on a real X server under a real window manager, in each kind of panel there is: a
# StatusNotifierItem host on the session bus (panel_host), an XEmbed tray (trayer), and none at all.
# Runs inside tests/sessions/session.sh. Usage: check_panel.sh PROGRAM PANEL_HOST
set -u
program=$1
host=$2
source "$(dirname "$0")/processes.sh"
failures=0
fail() {
    echo "FAIL (panel): $*"
    failures=$((failures + 1))
}
for tool in xdotool wmctrl xwininfo trayer; do
    command -v $tool >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

place_program "$program"
# A hundred days from today, counted as days.
target=$(date -d '+100 days' +%d.%m.%Y)
printf '[Common]\nZielDatum=%s\nNurWerktage=0\nZielTagBeschr=Ende der Winterpause\n' "$target" >"$ini"
line="Noch 100 Tage bis zum $target, Ende der Winterpause"
title="Quindal's Fristuhr"

# The visible windows titled exactly as the main window, but for the icon's window $1.
main_windows() { xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | grep -vx "${1:-none}"; }
wait_until() { # wait_until COMMAND...: true once it succeeds (up to 30 s)
    for _ in $(seq 600); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}
ended_with_0() { # ended_with_0 PID (waits up to 15 s; one still running then is killed)
    for _ in $(seq 300); do
        if ! kill -0 "$1" 2>/dev/null; then
            wait "$1"
            return $?
        fi
        sleep 0.05
    done
    kill -KILL "$1"
    return 1
}
has_window() { [ -n "$(main_windows "$@")" ]; }
no_window() { [ -z "$(main_windows "$@")" ]; }
# close_window [ICON]: the window manager's close (as the title bar's button: the main window's OK) until
# the main window is gone. A key sent with xdotool to a window that goes meanwhile can stay pressed in
# the server and repeat into the next window, so the test types none.
close_window() {
    for _ in $(seq 10); do
        wmctrl -i -c "$(main_windows "$@" | head -1)" 2>/dev/null
        for _ in $(seq 40); do
            no_window "$@" && return 0
            sleep 0.05
        done
    done
    return 1
}

# 1. A StatusNotifierItem host: the item's tooltip, icons and menu, a click, "Beenden".
"$host" "$run" "$line" "Fristuhr: noch 100 Tage" || fail "StatusNotifierItem (above)"

# 2. An XEmbed tray: the icon in it, its window named after the count, also once the tray has restarted; a
# click opens the window, closing it (as OK) leaves the entry; a termination signal ends it.
trayer --edge top --align right --widthtype pixel --width 120 --heighttype pixel --height 32 \
    >>"$work/trayer.log" 2>&1 &
tray_pid=$!
track $tray_pid
tray_panel() { xdotool search --class '^trayer$' 2>/dev/null | while read -r id; do
    xwininfo -id "$id" 2>/dev/null | grep -q '"panel"' && echo "$id"; done | head -1; }
tray_up() { [ -n "$(tray_panel)" ]; }
tray_gone() { [ -z "$(tray_panel)" ]; }
wait_until tray_up || fail "trayer did not start"
"$run" PANEL >>"$work/program.log" 2>&1 &
pid=$!
track $pid
# The icon windows in the tray, named after the count as screen readers read them; nothing while the tray
# has no panel window (xwininfo without a window id would wait for one to be clicked).
icons() {
    local panel
    panel=$(tray_panel)
    [ -n "$panel" ] || return 0
    xwininfo -tree -id "$panel" </dev/null 2>/dev/null | grep -E "\"Fristuhr: noch [0-9]+ Tage\"" | awk '{print $1}'
}
icon() { icons | head -1; }
icon_there() { [ -n "$(icon)" ]; }
if wait_until icon_there; then
    echo "ok (panel): the icon is in the XEmbed tray"
    named() { xwininfo -tree -id "$(tray_panel)" </dev/null | grep -qF "\"Fristuhr: noch $1 Tage\""; }
    named 100 || fail "XEmbed: the icon's window is not named after the count: $(xwininfo -tree -id "$(tray_panel)" </dev/null)"
    # A new target saved by hand: the name follows the count.
    sed "s/^ZielDatum=.*/ZielDatum=$(date -d '+99 days' +%d.%m.%Y)/" "$ini" >"$ini.new" && mv "$ini.new" "$ini"
    wait_until named 99 || fail "XEmbed: the icon's name did not follow a new count"
    printf '[Common]\nZielDatum=%s\nNurWerktage=0\nZielTagBeschr=Ende der Winterpause\n' "$target" >"$ini"
    wait_until named 100 || fail "XEmbed: the icon's name did not follow the count back"
    # The tray restarts (as a panel does): the icon comes back, Qt makes its window anew, named as before.
    kill $tray_pid
    wait $tray_pid 2>/dev/null
    wait_until tray_gone || fail "trayer did not end for its restart"
    trayer --edge top --align right --widthtype pixel --width 120 --heighttype pixel --height 32 \
        >>"$work/trayer.log" 2>&1 &
    tray_pid=$!
    track $tray_pid
    wait_until tray_up || fail "trayer did not start again"
    wait_until named 100 || fail "XEmbed: after the tray's restart the icon is not back, or not named: $(xwininfo -tree -id "$(tray_panel)" </dev/null)"
    icon_window=$(icon)
    xdotool mousemove --window "$icon_window" 8 8 click 1
    if wait_until has_window "$(printf '%d' "$icon_window")"; then
        close_window "$(printf '%d' "$icon_window")" || fail "XEmbed: the window did not close"
        sleep 0.3
        kill -0 $pid 2>/dev/null || fail "XEmbed: the entry ended with its window"
    else
        fail "XEmbed: a click opened no window"
    fi
    kill -TERM $pid
    ended_with_0 $pid || fail "XEmbed: SIGTERM did not end the entry with 0"
else
    fail "XEmbed: no icon in the tray"
    kill $pid
fi
# The tray gone, its process ended: the X server has given up its selection.
kill $tray_pid
wait $tray_pid 2>/dev/null
wait_until tray_gone || fail "trayer did not end"

# 3. No panel at all: one line, and the window instead; closing it ends the program. On GNOME the line names
# the extension that would give the icon its place.
XDG_CURRENT_DESKTOP=GNOME "$run" PANEL >"$work/none.log" 2>&1 &
pid=$!
track $pid
if wait_until has_window; then
    grep -q 'keinen Platz für Symbole im Panel' "$work/none.log" || fail "no tray: no line said so: $(cat "$work/none.log")"
    grep -q 'gnome-shell-extension-appindicator' "$work/none.log" || fail "no tray on GNOME: the line names no extension: $(cat "$work/none.log")"
    close_window || fail "no tray: the window did not close"
    ended_with_0 $pid || fail "no tray: closing the window did not end the program with 0"
    echo "ok (panel): without a tray, the line and the window"
else
    fail "no tray: no window opened; it said: $(cat "$work/none.log"); windows: $(xwininfo -root -tree | grep -F "\"$title\""); $(kill -0 $pid 2>/dev/null && echo running || { wait $pid; echo "ended with $?"; })"
fi

# 4. A panel that comes late (as at a slow login): the window first, then, once the tray is there, the icon
# in it; closing the window then leaves the entry in the panel.
"$run" PANEL >"$work/late.log" 2>&1 &
pid=$!
track $pid
if wait_until has_window; then
    sleep 2 # the program has given up waiting and watches
    grep -q 'keinen Platz für Symbole im Panel' "$work/late.log" || fail "late panel: no line before it came"
    trayer --edge top --align right --widthtype pixel --width 120 --heighttype pixel --height 32 \
        >>"$work/trayer.log" 2>&1 &
    tray_pid=$!
    track $tray_pid
    wait_until tray_up || fail "trayer did not start again"
    if wait_until icon_there; then
        icon_window=$(icon)
        grep -q 'Das Panel ist jetzt da' "$work/late.log" || fail "late panel: no line said the icon came"
        # 5. A second start (the menu's, beside the login's): no second icon; it asks the first for its
        # window, which is open already, and ends with 0.
        "$run" PANEL >"$work/second.log" 2>&1 &
        second=$!
        track $second
        ended_with_0 $second || fail "second start: did not end with 0"
        grep -q 'schon im Panel; sein Fenster wird geöffnet' "$work/second.log" ||
            fail "second start: no line said so: $(cat "$work/second.log")"
        [ "$(icons | wc -l)" -eq 1 ] || fail "second start: $(icons | wc -l) icons in the tray"
        close_window "$(printf '%d' "$icon_window")" || fail "late panel: the window did not close"
        sleep 0.3
        kill -0 $pid 2>/dev/null || fail "late panel: the entry ended with its window"
        icon_there || fail "late panel: the icon went with the window"
        echo "ok (panel): a tray that came late got the icon, and kept it after the window closed"
        # With the window closed, a second start opens the first one's window.
        "$run" PANEL >"$work/second.log" 2>&1 &
        second=$!
        track $second
        ended_with_0 $second || fail "second start: did not end with 0 (window closed)"
        wait_until has_window "$(printf '%d' "$icon_window")" ||
            fail "second start: the first one's window did not open"
        close_window "$(printf '%d' "$icon_window")" || fail "second start: the window did not close"
        echo "ok (panel): a second start made no second icon and opened the first one's window"
    else
        fail "late panel: no icon in the tray that came; it said: $(cat "$work/late.log")"
    fi
    kill -TERM $pid
    ended_with_0 $pid || fail "late panel: SIGTERM did not end the entry with 0"
    kill $tray_pid
    wait $tray_pid 2>/dev/null
else
    fail "late panel: no window opened; it said: $(cat "$work/late.log")"
fi

# 6. A real notification service (dunst): the milestone the count stands at is told once, across a restart.
if command -v dunst >/dev/null && command -v dunstctl >/dev/null; then
    target=$(date -d '+50 days' +%d.%m.%Y)
    printf '[Common]\nZielDatum=%s\nNurWerktage=0\nZielTagBeschr=Ende der Winterpause\n' "$target" >"$ini"
    dunst >"$work/dunst.log" 2>&1 &
    dunst_pid=$!
    track $dunst_pid
    dunst_up() { dunstctl count history >/dev/null 2>&1; }
    # dunst's history through dbus-send, as its counts: dunstctl's own history needs busctl, which a session
    # bus from dbus-x11 (no systemd) does not bring.
    history() { dbus-send --session --print-reply --dest=org.freedesktop.Notifications /org/freedesktop/Notifications \
        org.dunstproject.cmd0.NotificationListHistory; }
    told() { echo $(($(dunstctl count displayed 2>/dev/null || echo 0) + $(dunstctl count history 2>/dev/null || echo 0) + $(dunstctl count waiting 2>/dev/null || echo 0))); }
    if wait_until dunst_up; then
        for start in first second; do
            "$run" PANEL >"$work/milestone-$start.log" 2>&1 &
            pid=$!
            track $pid
            wait_until has_window || fail "milestone: no window ($start start)"
            sleep 1
            close_window || fail "milestone: the window did not close ($start start)"
            ended_with_0 $pid || fail "milestone: the entry did not end with 0 ($start start)"
        done
        dunstctl close-all
        sleep 0.3
        count=$(told)
        [ "$count" -eq 1 ] || fail "milestone: dunst was told $count times, not once"
        history | grep -qF "string \"Noch 50 Tage bis zum $target, Ende der Winterpause\"" ||
            fail "milestone: dunst's history has no line: $(history 2>&1 | tr -s ' \n' ' ' | head -c 600)"
        grep -q "^MeilensteinGemeldet=$target,50" "$ini" || fail "milestone: not kept: $(cat "$ini")"
        [ $failures -eq 0 ] && echo "ok (panel): dunst was told the milestone once, across a restart"
    else
        fail "dunst did not start: $(cat "$work/dunst.log")"
    fi
    kill $dunst_pid
    wait $dunst_pid 2>/dev/null
else
    echo "skipped (panel): dunst is not installed"
fi

# 7. The session bus goes (its daemon killed) under an icon in a StatusNotifierItem panel: with an XEmbed
# tray there the entry moves its icon to it; without one it ends with a line, never left invisible.
# bus_and_watcher: a bus of this step's own ($bus, $bus_pid) with a panel's watcher on it ($watcher_pid).
bus_and_watcher() {
    exec {fd}<> <(:)
    dbus-daemon --session --nofork --nopidfile --address="unix:tmpdir=$work" --print-address="$fd" \
        >>"$work/bus2.log" 2>&1 &
    bus_pid=$!
    track $bus_pid
    read -r -t 20 -u "$fd" bus || { fail "bus loss: no second bus"; return 1; }
    DBUS_SESSION_BUS_ADDRESS=$bus "$host" --watcher &
    watcher_pid=$!
    track $watcher_pid
    sleep 0.5
}
printf '[Common]\nZielDatum=%s\nNurWerktage=0\nMeilensteine=0\n' "$(date -d '+300 days' +%d.%m.%Y)" >"$ini"
if bus_and_watcher; then
    trayer --edge top --align right --widthtype pixel --width 120 --heighttype pixel --height 32 \
        >>"$work/trayer.log" 2>&1 &
    tray_pid=$!
    track $tray_pid
    wait_until tray_up || fail "trayer did not start for the bus loss"
    DBUS_SESSION_BUS_ADDRESS=$bus "$run" PANEL >"$work/bus-loss.log" 2>&1 &
    pid=$!
    track $pid
    sleep 3
    icon_there && fail "bus loss: the icon went to the XEmbed tray while a StatusNotifierItem panel was there"
    { kill -KILL $bus_pid; wait $bus_pid; } 2>/dev/null # the shell says nothing of the kill
    if wait_until icon_there || wait_until icon_there || wait_until icon_there; then # up to a minute and a half
        grep -q 'XEmbed-Leiste' "$work/bus-loss.log" || fail "bus loss: no line said the icon moved"
        kill -0 $pid 2>/dev/null || fail "bus loss: the entry is gone"
        echo "ok (panel): the bus went, the icon moved to the XEmbed tray"
    else
        fail "bus loss: no icon in the XEmbed tray; it said: $(cat "$work/bus-loss.log")"
    fi
    kill -TERM $pid
    ended_with_0 $pid || fail "bus loss: SIGTERM did not end the moved entry with 0"
    kill $tray_pid $watcher_pid 2>/dev/null
    wait $tray_pid 2>/dev/null
    wait_until tray_gone || fail "trayer did not end"
fi
if bus_and_watcher; then
    DBUS_SESSION_BUS_ADDRESS=$bus "$run" PANEL >"$work/bus-loss.log" 2>&1 &
    pid=$!
    track $pid
    sleep 3
    { kill -KILL $bus_pid; wait $bus_pid; } 2>/dev/null # the shell says nothing of the kill
    # The bus is looked at with the count, once a minute.
    for _ in $(seq 1500); do
        kill -0 $pid 2>/dev/null || break
        sleep 0.05
    done
    if ended_with_0 $pid; then
        grep -q 'kein anderes Panel' "$work/bus-loss.log" || fail "bus loss, no tray: no line: $(cat "$work/bus-loss.log")"
        echo "ok (panel): the bus went with no other tray: the entry ended with a line"
    else
        fail "bus loss, no tray: the entry did not end with 0; it said: $(cat "$work/bus-loss.log")"
    fi
    kill $watcher_pid 2>/dev/null
fi

[ $failures -eq 0 ] || { cat "$work/program.log" "$work/trayer.log" 2>/dev/null | tail -20; exit 1; }

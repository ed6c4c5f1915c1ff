#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program on a real X server under a real window manager, driven from outside as a user would:
# window types and classes, title-bar hints, placement, close requests, Enter and Tab, the CHECK self-close.
# Runs inside tests/sessions/session.sh. Usage: check_x11.sh PROGRAM WINDOW_MANAGER
set -u
program=$1
manager=$2
source "$(dirname "$0")/processes.sh"
failures=0
fail() {
    echo "FAIL ($manager): $*"
    failures=$((failures + 1))
}
for tool in xdotool wmctrl xprop xwininfo; do
    command -v $tool >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

place_program "$program"
settings() { printf '[Common]\nZielDatum=%s\nNurWerktage=%s\nZielTagBeschr=Ziel\n' "$1" "${2:-1}" >"$ini"; }

start() { # start ARG...: the program, its process id in $pid
    "$run" "$@" >>"$work/program.log" 2>&1 &
    pid=$!
    track "$pid"
}
# xdotool's pattern for exactly the title $1.
title() { printf '^%s$' "$(printf '%s' "$1" | sed 's/[].[*^$\\]/\\&/g')"; }
# The visible windows titled exactly $1, but for window $2 where given, now.
windows_titled() { xdotool search --onlyvisible --name "$(title "$1")" 2>/dev/null | grep -vx "${2:-}"; }
# The visible window titled exactly $1 (but for window $2) (waits up to 10 s); empty when there is none.
window() {
    local id
    for _ in $(seq 200); do
        id=$(windows_titled "$@" | head -1)
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.05
    done
}
gone() { # gone TITLE [BUT]: true once no visible window has it, but for window BUT (waits up to 10 s)
    for _ in $(seq 200); do
        [ -z "$(windows_titled "$@")" ] && return 0
        sleep 0.05
    done
    return 1
}
ended() { # ended PID: true once the process has exited with code 0 (waits up to 20 s)
    for _ in $(seq 400); do
        if ! kill -0 "$1" 2>/dev/null; then
            wait "$1"
            return $?
        fi
        sleep 0.05
    done
    return 1
}
property() { xprop -id "$1" "$2" 2>/dev/null; }

# The frame, as the window manager drew it, centred on the work area (to within a pixel); only managers
# that set _NET_FRAME_EXTENTS can be measured.
# The program centres again once the manager has framed the window: allowed 5 s on a busy machine.
check_centred() {
    local id=$1 name=$2 x y w h left right top bottom area ax ay aw ah fx fy fw fh dx dy
    for _ in $(seq 100); do
        eval "$(xwininfo -id "$id" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4}
            /Width:/{print "w="$2} /Height:/{print "h="$2}')"
        read -r left right top bottom < <(property "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
        [ -n "${left:-}" ] || { echo "note ($manager): no _NET_FRAME_EXTENTS for $name, placement not measured"; return; }
        area=$(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,/ /g')
        read -r ax ay aw ah _ <<<"$area"
        fx=$((x - left)) fy=$((y - top)) fw=$((w + left + right)) fh=$((h + top + bottom))
        dx=$(((2 * fx + fw) - (2 * ax + aw))) dy=$(((2 * fy + fh) - (2 * ay + ah)))
        [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] && return
        sleep 0.05
    done
    fail "$name: frame ${fw}x${fh} at $fx,$fy is not centred on the work area ${aw}x${ah} at $ax,$ay"
}

# No minimise and no maximise asked for, in the whole Motif hint (both parts: functions to move and close
# only, decorations border and title only), none offered by the manager (openbox offers minimise whatever
# the hint: noted), and the size fixed.
check_title_bar() {
    local id=$1 name=$2 motif functions flags decorations actions
    motif=$(property "$id" _MOTIF_WM_HINTS | sed 's/.*= //; s/,/ /g')
    read -r flags functions decorations _ <<<"$motif"
    [ -n "${flags:-}" ] || { fail "$name: no Motif hints"; return; }
    [ "$((flags & 3))" -eq 3 ] || fail "$name: Motif hints $motif lack the functions or the decorations part"
    [ "$((decorations))" -eq $((0x2 | 0x8)) ] || fail "$name: Motif decorations $decorations are not border and title"
    if ((flags & 1)) && ((functions & 0x18)); then fail "$name: Motif functions $functions allow minimise or maximise"; fi
    if ((flags & 2)) && ((decorations & 0x70)); then fail "$name: Motif decorations $decorations ask for buttons"; fi
    actions=$(property "$id" _NET_WM_ALLOWED_ACTIONS)
    if grep -qE 'MAXIMIZE|MINIMIZE' <<<"$actions"; then
        if [ "$manager" = xfwm4 ]; then fail "$name: $manager offers $actions"; else echo "note ($manager): $name: $actions"; fi
    fi
    property "$id" WM_NORMAL_HINTS | grep -q 'program specified minimum size' ||
        fail "$name: no fixed size in WM_NORMAL_HINTS"
}

check_type() { # check_type ID NAME NORMAL|DIALOG
    property "$1" _NET_WM_WINDOW_TYPE | grep -q "= _NET_WM_WINDOW_TYPE_$3" || fail "$2: window type is not $3"
    property "$1" WM_CLASS | grep -qx 'WM_CLASS(STRING) = "org.example.Fristuhr", "Quindal.s Fristuhr"' ||
        fail "$2: WM_CLASS is $(property "$1" WM_CLASS)"
}

close_request() { wmctrl -i -c "$1"; } # what the title bar's close button and Alt+F4 send
open_editor() { # Alt+A in the main window: its id in $main, the editor's in $editor (empty if it did not open)
    main=$(window "Quindal's Fristuhr")
    xdotool windowactivate --sync "$main" 2>/dev/null
    xdotool key --clearmodifiers alt+a
    editor=$(window "Fristuhr: Tage-Eingabe-Editor")
}

# 1. The main window: a normal top-level window, centred, its close request saves and ends the program.
settings 24.12.2099
start
main=$(window "Quindal's Fristuhr")
if [ -z "$main" ]; then
    fail "the main window did not appear"; cat "$work/program.log"; exit 1
fi
check_type "$main" "main window" NORMAL
property "$main" WM_TRANSIENT_FOR | grep -q 'not found' || fail "main window: transient for another window"
check_title_bar "$main" "main window"
check_centred "$main" "main window"
close_request "$main"
ended "$pid" || fail "main window: the close request did not end the program with exit code 0"
grep -q '^AnzahlUrlaubstage=0$' "$ini" || fail "main window: the close request did not save"

# 2. The settings editor and the new-holiday dialog: dialogs of the main window, centred; a close request
#    acts as "Abbrechen"; Escape does nothing; Enter presses the focused button; a date picker is one tab stop.
settings 24.12.2099
start
open_editor
if [ -n "$editor" ]; then
    check_type "$editor" editor DIALOG
    property "$editor" WM_TRANSIENT_FOR | grep -q 'window id' || fail "editor: not transient for the main window"
    check_title_bar "$editor" editor
    check_centred "$editor" editor
    xdotool key Escape
    sleep 0.3
    [ -n "$(window "Fristuhr: Tage-Eingabe-Editor")" ] || fail "editor: Escape closed it"
    # Tab from OK: the check box, the work week, the vacation days, the periods, "Feiertag hinzufügen";
    # Enter presses that button.
    xdotool key Tab Tab Tab Tab Tab Return
    holiday=$(window "Fristuhr: Feiertag neu eingeben ...")
    if [ -n "$holiday" ]; then
        check_type "$holiday" "new-holiday dialog" DIALOG
        check_title_bar "$holiday" "new-holiday dialog"
        check_centred "$holiday" "new-holiday dialog"
        xdotool type --delay 20 "Verworfen"
        close_request "$holiday"
        gone "Fristuhr: Feiertag neu eingeben ..." || fail "new-holiday dialog: the close request did not close it"
    else
        fail "editor: Enter on the focused \"Feiertag hinzufügen\" did not open the new-holiday dialog"
    fi
    [ -n "$(window "Fristuhr: Tage-Eingabe-Editor")" ] || fail "editor closed together with the new-holiday dialog"
    xdotool type --delay 20 "x" # focus is back on the button: nothing to type into
    close_request "$editor"
    gone "Fristuhr: Tage-Eingabe-Editor" || fail "editor: the close request did not close it"
else
    fail "Alt+A did not open the editor"
fi

# Tab from OK to the date picker (eight stops), one more Tab leaves it for the description, Enter is OK.
open_editor
if [ -n "$editor" ]; then
    xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab
    xdotool type --delay 20 "mit Tab"
    xdotool key Return
    gone "Fristuhr: Tage-Eingabe-Editor" || fail "editor: Enter in the description did not press OK"
fi
main=$(window "Quindal's Fristuhr")
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key Return
ended "$pid" || fail "Enter in the main window did not end the program with exit code 0"
# Tab selects the description's text, so what is typed replaces it.
grep -q '^ZielTagBeschr=mit Tab$' "$ini" || fail "the description typed after nine Tabs was not saved: $(grep ZielTagBeschr "$ini")"
grep -q 'Verworfen' "$ini" && fail "the closed new-holiday dialog added its holiday"

# 3. The About dialog: opened by a click on the picture and by F1, centred, closed by Escape and by a close
#    request.
settings 24.12.2099
start
main=$(window "Quindal's Fristuhr")
xdotool windowactivate --sync "$main" 2>/dev/null
# A click that comes before the window takes input is lost: one more after 5 s without the dialog.
for _ in 1 2; do
    xdotool mousemove --window "$main" 20 15 click 1
    for _ in $(seq 100); do
        about=$(xdotool search --onlyvisible --name "^Info über Quindal's Fristuhr\$" 2>/dev/null | head -1)
        [ -n "$about" ] && break 2
        sleep 0.05
    done
done
if [ -n "$about" ]; then
    check_type "$about" "About dialog" DIALOG
    check_title_bar "$about" "About dialog"
    check_centred "$about" "About dialog"
    xdotool key Tab
    sleep 0.3
    [ -n "$(window "Info über Quindal's Fristuhr")" ] || fail "About dialog: Tab closed it"
    xdotool key Escape
    gone "Info über Quindal's Fristuhr" || fail "About dialog: Escape did not close it"
else
    fail "a click on the picture did not open the About dialog"
fi
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key F1
about=$(window "Info über Quindal's Fristuhr")
if [ -n "$about" ]; then
    close_request "$about"
    gone "Info über Quindal's Fristuhr" || fail "About dialog: the close request did not close it"
else
    fail "F1 did not open the About dialog"
fi
close_request "$main"
ended "$pid" || fail "main window after About: the close request did not end the program"

# 4. CHECK with the target past: the window closes by itself, the settings are written, exit code 0.
settings 01.01.2001 0
start CHECK
ended "$pid" || fail "CHECK with a past target did not close by itself with exit code 0"
grep -q '^AnzahlUrlaubstage=0$' "$ini" || fail "CHECK did not save"

# 5. The holiday list's menu, opened by the right mouse button, the Menu key and Shift+F10, driven by real
#    keys: from the keyboard it opens with its first item highlighted and no submenu open, and the keys go
#    where the menu shows them. Each path names what it must leave: the past entry deleted, the Land
#    entered (the Länder come in their usual order: Baden-Württemberg, Bayern, …), or the file dialog open
#    and nothing entered.
menu_path() { # menu_path OPENER WANTED KEY...: the editor opened, the menu by OPENER, then KEY...
    local opener=$1 wanted=$2 path="$1 $2"
    shift 2
    printf '[Feiertage_Namen]\n1=Alt\n2=Ziel\n[Feiertage_Datum]\n1=01.01.2001\n2=24.12.2099\n[Common]\n'\
'AnzahlFeiertage=2\nZielDatum=24.12.2099\nNurWerktage=1\n' >"$ini"
    start
    open_editor
    if [ -z "$editor" ]; then
        fail "holiday menu ($path): Alt+A did not open the editor"
    else
        if [ "$opener" = "right button" ]; then
            xdotool mousemove --window "$editor" 249 121 click 3 # the list: 161,111, 177 x 21
        else
            xdotool key Tab Tab Tab Tab Tab Tab Tab "$opener" # from OK to the list: seven stops
        fi
        sleep 0.5
        xdotool key "$@"
        if [ "$wanted" = "file dialog" ]; then
            [ -n "$(window "Fristuhr: Kalenderdatei")" ] || fail "holiday menu ($path): the file dialog did not open"
            xdotool key Escape
            gone "Fristuhr: Kalenderdatei" || fail "holiday menu ($path): the file dialog stayed"
            sleep 0.3
            grep -q '^FeiertageLand=' "$ini" && fail "holiday menu ($path): a Land was entered: $(grep '^FeiertageLand=' "$ini")"
        else
            if [ "$wanted" = "past deleted" ]; then
                for _ in $(seq 100); do grep -q '^AnzahlFeiertage=1' "$ini" && break; sleep 0.05; done
                grep -q '^AnzahlFeiertage=1' "$ini" && grep -q '^1=Ziel' "$ini" ||
                    fail "holiday menu ($path): the past entry was not deleted: $(tr '\n' ' ' <"$ini")"
            else
                for _ in $(seq 100); do grep -q '^FeiertageLand=' "$ini" && break; sleep 0.05; done
                grep -qx "FeiertageLand=$wanted" "$ini" ||
                    fail "holiday menu ($path): wanted FeiertageLand=$wanted, the file holds: $(grep '^FeiertageLand=' "$ini")"
            fi
            # The box that says what was deleted or entered (titled as the main window), closed by Enter.
            if [ -n "$(window "Quindal's Fristuhr" "$main")" ]; then
                xdotool key Return
                gone "Quindal's Fristuhr" "$main" || fail "holiday menu ($path): the box did not close"
            else
                fail "holiday menu ($path): no box said what was done"
            fi
        fi
        close_request "$editor"
        gone "Fristuhr: Tage-Eingabe-Editor" || fail "holiday menu ($path): the editor did not close"
    fi
    close_request "$main"
    ended "$pid" || fail "holiday menu ($path): the program did not end"
}
for opener in "right button" Menu shift+F10; do
    menu_path "$opener" "past deleted" Up Return # the last item, "Vergangene Feiertage löschen"
done
for opener in Menu shift+F10; do
    menu_path "$opener" Baden-Württemberg Return Return # Enter opens the Länder, Enter takes the first
    menu_path "$opener" Bayern Right Down Return        # Right opens them with the keys inside
    menu_path "$opener" "file dialog" Down Return       # the second item, not a Land
done

[ "$failures" -eq 0 ] && echo "all desktop checks passed under $manager"
exit $((failures > 0))

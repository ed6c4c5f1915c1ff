#!/usr/bin/env bash
# Runs check_atspi.py against the built program on the session's X server, on a D-Bus session bus of its
# own with the AT-SPI bus. Usage: check_atspi.sh PROGRAM (inside tests/sessions/session.sh)
set -u
program=$1
here=$(dirname "$0")
[ -x /usr/bin/python3 ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: no python3-pyatspi"; exit 77; }
command -v dbus-run-session >/dev/null || { echo "skipped: no dbus-run-session"; exit 77; }
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "skipped: no at-spi-bus-launcher"; exit 77; }

work=$(mktemp -d)
cp "$program" "$work/fristuhr"
printf '[Common]\nZielDatum=24.12.2099\nNurWerktage=0\n' >"$work/Fristuhr.INI"
exec dbus-run-session -- bash -c '
    pids=()
    trap "for p in \${pids[@]}; do kill \$p 2>/dev/null; done; wait; rm -rf \"$1\"" EXIT
    "$2" --launch-immediately >/dev/null 2>&1 & pids+=($!)
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$1/fristuhr" >/dev/null 2>&1 & pids+=($!)
    timeout 60 /usr/bin/python3 "$3"
' check_atspi "$work" "$launcher" "$here/check_atspi.py"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs check_atspi.py against the built program on the session's X server, with the AT-SPI bus on the
# session's D-Bus bus. Usage: check_atspi.sh PROGRAM (inside tests/sessions/session.sh)
set -u
program=$1
here=$(dirname "$0")
source "$here/processes.sh"
[ -x /usr/bin/python3 ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: no python3-pyatspi"; exit 77; }
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "skipped: no at-spi-bus-launcher"; exit 77; }

place_program "$program"
printf '[Common]\nZielDatum=24.12.2099\nNurWerktage=1\n' >"$ini"
"$launcher" --launch-immediately >/dev/null 2>&1 &
track $!
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$run" >/dev/null 2>&1 &
track $!
timeout 60 /usr/bin/python3 "$here/check_atspi.py"

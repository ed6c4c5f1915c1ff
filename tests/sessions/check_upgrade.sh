#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A package upgrade under a panel entry that runs all day: the program file and the calendar reader beside
# it are replaced as dpkg replaces them (a new file renamed over the old: the running program's own path
# then reads "... (deleted)"), and the entry's window, its About dialog (the version read from the program
# file), its settings editor and a calendar file read through the reader still work.
# Runs inside tests/sessions/session.sh. Usage: check_upgrade.sh UPGRADE_PROBE READER VERSION
set -u
probe=$1
reader=$2
version=$3
source "$(dirname "$0")/processes.sh"
failures=0
fail() {
    echo "FAIL (upgrade): $*"
    failures=$((failures + 1))
}
folder=$work/up
mkdir "$folder"
cp "$probe" "$folder/fristuhr"
cp "$reader" "$folder/fristuhr-calendar-reader"
if [ "${FRISTUHR_SETTINGS_PLACE:-beside}" = per-user ]; then
    ini=${XDG_CONFIG_HOME:-$HOME/.config}/fristuhr/Fristuhr.INI
    mkdir -p "$(dirname "$ini")"
else
    ini=$folder/Fristuhr.INI
fi
printf '[Common]\nZielDatum=%s\nNurWerktage=0\nMeilensteine=0\n' "$(date -d '+300 days' +%d.%m.%Y)" >"$ini"
calendar=$work/Feiertage.ics
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//upgrade//DE\r\n' >"$calendar"
for day in 20270101 20271224; do # both Fridays: on the work week
    printf 'BEGIN:VEVENT\r\nUID:%s@test\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:%s\r\nSUMMARY:Feiertag %s\r\nEND:VEVENT\r\n' \
        "$day" "$day" "$day" >>"$calendar"
done
printf 'END:VCALENDAR\r\n' >>"$calendar"

mkfifo "$work/in"
"$folder/fristuhr" "$calendar" <"$work/in" >"$work/out" 2>"$work/err" &
pid=$!
track $pid
exec {go}>"$work/in"
said() { grep -q "$1" "$work/out"; }
wait_for() { for _ in $(seq 600); do said "$1" && return 0; sleep 0.05; done; return 1; }
wait_for '^ready' || { echo "FAIL (upgrade): the entry did not start: $(cat "$work/err")"; exit 1; }

# The upgrade: each file written anew beside the old and renamed over it.
for file in fristuhr fristuhr-calendar-reader; do
    source_file=$probe
    [ $file = fristuhr ] || source_file=$reader
    cp "$source_file" "$folder/.$file.dpkg-new"
    mv -f "$folder/.$file.dpkg-new" "$folder/$file"
done
exe=$(readlink "/proc/$pid/exe")
[ "${exe% (deleted)}" != "$exe" ] || fail "the running program's path does not read as deleted: $exe"

echo go >&$go
wait_for '^calendar:' || fail "the steps did not end: $(cat "$work/out" "$work/err")"
said '^window: open' || fail "no window opened"
said "^about: Version $version\$" || fail "the About dialog read no version: $(grep '^about' "$work/out")"
said '^editor: TageEingabeForm' || fail "no settings editor opened"
said '^calendar: 2 days' || fail "the calendar file was not read: $(grep '^calendar' "$work/out") $(cat "$work/err")"
[ $failures -eq 0 ] && echo "ok (upgrade): window, About, editor and calendar file after the program file was replaced"
[ $failures -eq 0 ]

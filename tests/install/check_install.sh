#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what a desktop needs: every file, the validators,
# the installed program writing its settings beside itself, the autostart entry, and the uninstall.
# Usage: check_install.sh SOURCE_DIR BUILD_DIR VERSION DESKTOP_ID
set -euo pipefail
source_dir=$1
build_dir=$2
version=$3
id=$4
work=$(mktemp -d)
manifest=$build_dir/install_manifest.txt
saved_manifest=$work/saved_manifest
[ -f "$manifest" ] && cp "$manifest" "$saved_manifest"
cleanup() {
    if [ -f "$saved_manifest" ]; then cp "$saved_manifest" "$manifest"; else rm -f "$manifest"; fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix=$work/prefix
cmake --install "$build_dir" --strip --prefix "$prefix" >/dev/null
cp "$manifest" "$work/manifest"

# Beside: the program in lib/fristuhr, where its settings go, and a link in bin. Per user: in bin.
if [ "${FRISTUHR_SETTINGS_PLACE:-beside}" = per-user ]; then
    program=$prefix/bin/fristuhr
    [ -f "$program" ] && [ ! -L "$program" ] || fail "bin/fristuhr is not the program"
    [ ! -e "$prefix/lib/fristuhr" ] || fail "lib/fristuhr installed"
else
    program=$prefix/lib/fristuhr/fristuhr
    [ "$(readlink "$prefix/bin/fristuhr")" = ../lib/fristuhr/fristuhr ] || fail "bin/fristuhr is no link to the program"
fi
# The calendar reader where the program looks for it: beside it, or in libexec/fristuhr per user.
if [ "${FRISTUHR_SETTINGS_PLACE:-beside}" = per-user ]; then
    reader=$prefix/libexec/fristuhr/fristuhr-calendar-reader
else
    reader=$prefix/lib/fristuhr/fristuhr-calendar-reader
fi
printf 'BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20270106\r\nSUMMARY:Frei\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
    >"$work/frei.ics"
"$reader" 20270101 20271231 12345 "$work/frei.ics" | grep -qx 'day 20270106 Frei' ||
    fail "the installed calendar reader reads no calendar"
for file in share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
    share/fristuhr/$id-check.desktop share/fristuhr/$id-panel.desktop share/man/man1/fristuhr.1 share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png; do
    [ -f "$prefix/$file" ] || fail "$file was not installed"
done
# Installed stripped, the version note kept.
! readelf -S "$program" | grep -qE '\.debug_|\.symtab' || fail "the program was installed with symbols"
readelf --notes "$program" | grep -qF "\"version\":\"$version\"" || fail "stripping lost the version"
if [ "${FRISTUHR_HARDENED:-1}" = 1 ]; then
    bash "$(dirname "$0")/check_hardening.sh" "$program" "$source_dir" "$build_dir" ||
        fail "the installed program is not hardened"
    bash "$(dirname "$0")/check_hardening.sh" "$reader" "$source_dir" "$build_dir" ||
        fail "the installed calendar reader is not hardened"
fi
grep -qx "StartupWMClass=$id" "$prefix/share/applications/$id.desktop" ||
    fail "the desktop entry names no window class"
grep -qx "Exec=\"$prefix/bin/fristuhr\"" "$prefix/share/applications/$id.desktop" ||
    fail "the desktop entry does not start the installed program"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "metainfo"
grep -qF "\"Fristuhr $version\"" "$prefix/share/man/man1/fristuhr.1" || fail "the manual page names another version"
grep -qF "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo names another version"

if [ "${FRISTUHR_SETTINGS_PLACE:-beside}" = per-user ]; then
    # Per user: the settings in the user's configuration folder, none in the install.
    export XDG_CONFIG_HOME=$work/config XDG_CONFIG_DIRS=$work/defaults
    mkdir -p "$XDG_CONFIG_HOME/fristuhr"
    printf '[Common]\nZielDatum=01.01.2001\n' >"$XDG_CONFIG_HOME/fristuhr/Fristuhr.INI"
    timeout 60 "$prefix/bin/fristuhr" CHECK || fail "the installed program did not end by itself with exit code 0"
    grep -q '^NurWerktage=0$' "$XDG_CONFIG_HOME/fristuhr/Fristuhr.INI" || fail "no settings written for the user"
    settings_left=
else
    # Started through the link, the program keeps its settings beside the real program file.
    printf '[Common]\nZielDatum=01.01.2001\n' >"$prefix/lib/fristuhr/Fristuhr.INI"
    timeout 60 "$prefix/bin/fristuhr" CHECK || fail "the installed program did not end by itself with exit code 0"
    grep -q '^NurWerktage=0$' "$prefix/lib/fristuhr/Fristuhr.INI" || fail "no settings written beside the program"
    [ ! -e "$prefix/bin/Fristuhr.INI" ] || fail "settings written beside the link"
    settings_left=./lib/fristuhr/Fristuhr.INI
fi

# The autostart entry starts the installed program with CHECK.
export XDG_CONFIG_HOME=$work/config
entry=$XDG_CONFIG_HOME/autostart/$id-check.desktop
"$build_dir/autostart.sh" add "$prefix" >/dev/null
grep -qx "Exec=\"$prefix/bin/fristuhr\" CHECK" "$entry" || fail "autostart entry"
desktop-file-validate "$entry" || fail "autostart entry does not validate"
# The panel's entry in its place: one of the two starts at login.
KIND=panel "$build_dir/autostart.sh" add "$prefix" >/dev/null
panel_entry=$XDG_CONFIG_HOME/autostart/$id-panel.desktop
grep -qx "Exec=\"$prefix/bin/fristuhr\" PANEL" "$panel_entry" || fail "panel autostart entry"
desktop-file-validate "$panel_entry" || fail "panel autostart entry does not validate"
[ ! -e "$entry" ] || fail "the CHECK entry stayed beside the panel's"
"$build_dir/autostart.sh" remove >/dev/null
[ ! -e "$entry" ] && [ ! -e "$panel_entry" ] || fail "autostart entry not removed"

"$source_dir/scripts/uninstall.sh" "$work/manifest" >/dev/null
remaining=$(cd "$prefix" && find . \( -type f -o -type l \) | sort)
[ "$remaining" = "$settings_left" ] || fail "uninstall left: $remaining"

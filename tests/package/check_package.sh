#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed package as its users meet it, in a fresh root where `apt install ./fristuhr_*.deb` has just
# run: the administrator's defaults read (and no copy of them made while nothing changed), each user's
# settings saved in their own ~/.config/fristuhr,
# CHECK closing by itself, nothing written under /usr, and nothing of the package left by apt remove and
# purge. Run as root (scripts/deb.sh runs it).
set -u
failures=0
fail() { echo "FAIL (package): $*"; failures=$((failures + 1)); }
defaults=/etc/xdg/fristuhr/Fristuhr.INI
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs a command as USER with the environment of a fresh login and no display.
as() {
    local user=$1 home
    shift
    home=$(getent passwd "$user" | cut -d: -f6)
    setpriv --reuid="$user" --regid="$user" --init-groups \
        env -i -C "$home" HOME="$home" USER="$user" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen "$@"
}
# The process id of the child of process PARENT (no procps in a fresh root), empty while there is none.
# (/proc may show other roots' processes too, so the parent is what tells.)
child_of() {
    local status
    for status in /proc/[0-9]*/status; do
        grep -qx "PPid:\s*$1" "$status" 2>/dev/null && basename "$(dirname "$status")" && return
    done
}
settings_of() { echo "$(getent passwd "$1" | cut -d: -f6)/.config/fristuhr/Fristuhr.INI"; }

[ "$(command -v fristuhr)" = /usr/bin/fristuhr ] && [ ! -L /usr/bin/fristuhr ] || fail "the program is not /usr/bin/fristuhr"
dpkg-query --showformat='${Conffiles}\n' --show fristuhr | grep -q " $defaults " || fail "$defaults is no conffile"
dpkg -L fristuhr | sort >"$work/files"
useradd --create-home alice
useradd --create-home bob

# 1. The administrator's defaults: a target far ahead, so CHECK stays open while days remain (without any
#    target it stays open too: there is nothing to count); ended by a signal, the program saves what changed: nothing, so alice gets no file of
#    her own (not even a folder), and the administrator's later change reaches her: with a past target her
#    next CHECK closes by itself.
printf '; Vorgabe des Administrators\n[Common]\nZielDatum=24.12.2099\nZielTagBeschr=Vom Administrator\n' >"$defaults"
as alice fristuhr CHECK >"$work/alice.log" 2>&1 &
job=$!
# The program itself (setpriv and env become it, a child of this job's shell), once it catches SIGTERM
# (its handler is in place: SigCgt has bit 15); then 2 s more, as a user would see the window.
pid=
for _ in $(seq 200); do
    pid=$(child_of "$job")
    mask=$([ -n "$pid" ] && sed -n 's/^SigCgt:\s*//p' "/proc/$pid/status" 2>/dev/null)
    [ -n "$mask" ] && (((0x$mask >> 14) & 1)) && break
    sleep 0.1
done
sleep 2
if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid"
    wait "$job" || fail "alice's CHECK, ended by SIGTERM, exited with $? ($(cat "$work/alice.log"))"
else
    fail "alice's CHECK closed by itself: the defaults' target was not read ($(cat "$work/alice.log"))"
fi
alice_ini=$(settings_of alice)
[ ! -e "$(dirname "$alice_ini")" ] || fail "alice's unchanged settings were copied: $(ls -la "$(dirname "$alice_ini")")"
cmp -s "$defaults" <(printf '; Vorgabe des Administrators\n[Common]\nZielDatum=24.12.2099\nZielTagBeschr=Vom Administrator\n') ||
    fail "the defaults file was changed"
printf '; Vorgabe des Administrators\n[Common]\nZielDatum=1.1.2001\n' >"$defaults"
as alice timeout 60 fristuhr CHECK >"$work/alice2.log" 2>&1 ||
    fail "alice's CHECK after the administrator's change: exit $? ($(cat "$work/alice2.log"))"
[ ! -e "$alice_ini" ] || fail "alice's second CHECK made a copy of the defaults"

# 2. bob keeps his own file: CHECK with his past target closes by itself, with no box (a box would wait).
bob_ini=$(settings_of bob)
as bob mkdir -p "$(dirname "$bob_ini")"
printf '[Common]\nZielDatum=01.01.2001\nZielTagBeschr=Bobs Tag\n' | as bob tee "$bob_ini" >/dev/null
as bob timeout 60 fristuhr CHECK >"$work/bob.log" 2>&1 || fail "bob's CHECK with a past target: exit $? ($(cat "$work/bob.log"))"
grep -qx 'ZielTagBeschr=Bobs Tag' "$bob_ini" && grep -qx 'NurWerktage=0' "$bob_ini" ||
    fail "bob's file: $(tr '\n' ' ' <"$bob_ini")"
[ "$(stat -c %U "$bob_ini")" = bob ] || fail "bob's file belongs to $(stat -c %U "$bob_ini")"
[ ! -e "$alice_ini" ] || fail "bob's run made a file for alice"

# 3. root: --help and --version, and a CHECK that saves (root's own file lacks keys, which the save adds),
#    write nothing under /usr.
mkdir -p /root/.config/fristuhr
printf '[Common]\nZielDatum=01.01.2001\n' >/root/.config/fristuhr/Fristuhr.INI
touch "$work/stamp"
sleep 1
fristuhr --help >"$work/help" || fail "--help exited with $?"
grep -qF '.config/fristuhr/Fristuhr.INI' "$work/help" || fail "--help names no per-user settings file: $(cat "$work/help")"
# The program's version is the upstream one, the package's less its Debian revision (1.0.3.2-1~deb12u1).
packaged=$(dpkg-query --showformat='${Version}' --show fristuhr)
fristuhr --version | grep -qxF "Quindal's Fristuhr ${packaged%-*}" || fail "--version: $(fristuhr --version), package $packaged"
(cd / && env -i HOME=/root PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen timeout 60 fristuhr CHECK) \
    >"$work/root.log" 2>&1 || fail "root's CHECK: exit $? ($(cat "$work/root.log"))"
grep -qx 'NurWerktage=0' /root/.config/fristuhr/Fristuhr.INI || fail "root's CHECK saved nothing in /root/.config/fristuhr"
written=$(find /usr -newer "$work/stamp" -print)
[ -z "$written" ] || fail "written under /usr: $written"

# 4. apt remove takes every file of the package but the administrator's defaults (a conffile, kept until
#    purge); purge takes those too. The users' own files stay theirs.
apt-get remove -y -qq fristuhr >/dev/null 2>&1 || fail "apt remove"
while read -r file; do
    [ -d "$file" ] || [ "$file" = "$defaults" ] || [ ! -e "$file" ] || fail "apt remove left $file"
done <"$work/files"
[ -f "$defaults" ] || fail "apt remove took the administrator's conffile"
apt-get purge -y -qq fristuhr >/dev/null 2>&1 || fail "apt purge"
[ ! -e "$defaults" ] && [ ! -e /etc/xdg/fristuhr ] || fail "apt purge left $defaults"
[ -f "$bob_ini" ] || fail "removing the package took bob's settings"

[ "$failures" -eq 0 ] && echo "the package passed its checks as installed"
exit $((failures > 0))

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A new user's first run, from the README: `make run` in a fresh clone of the last commit in a minimal
# Debian root (SUITE as scripts/fresh_root.sh says). Without a display it must say so at once and install
# nothing; under Xvfb it must install only packages.txt, install the program and show its window; a
# countdown set there must survive `make clean` and the next `make run`. (Xvfb and xauth are the check's own, put in before.)
# Usage: scripts/cleanroom_first_run.sh   (needs root; the root is made as scripts/fresh_root.sh describes)
set -euo pipefail
export LC_ALL=C.UTF-8
cd "$(dirname "$0")/.."
checkout=$PWD
source scripts/fresh_root.sh

fail() { echo "first run: FAIL: $*"; exit 1; }

packages() { in_root dpkg-query -W -f '${binary:Package}\n' | sed 's/:.*//' | sort; }

# Starts make run under Xvfb in the background; waits until the installed program runs; $runner is its PID.
start_run() {
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb \
        bash -c 'cd /root/fristuhr && exec xvfb-run -a make run' </dev/null >>"$run/run.log" 2>&1 &
    runner=$!
    for _ in $(seq 1 1200); do
        program_pid >/dev/null && return 0
        kill -0 "$runner" 2>/dev/null || { tail -30 "$run/run.log"; fail "make run ended without starting the program"; }
        sleep 0.5
    done
    tail -30 "$run/run.log"
    fail "the program did not start"
}

# The installed program's process in the root, if it runs.
program_pid() {
    local proc
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] &&
            [ "$(readlink "$proc/exe" 2>/dev/null)" = "$root/root/.local/lib/fristuhr/fristuhr" ] &&
            { echo "${proc#/proc/}"; return 0; }
    done
    return 1
}

# Ends the program as a logout would (it saves and exits), then make run returns.
stop_run() {
    local pid
    pid=$(program_pid) || fail "the program is not running"
    kill -TERM "$pid"
    wait "$runner" || true
}

run_inside() {
    local base=$1
    run=$2
    fresh_root_mount "$base" "$run"
    git clone --quiet --no-hardlinks "$checkout" "$root/root/fristuhr"
    packages >"$run/packages-before"

    # No display: said at once, nothing installed.
    local started=$SECONDS
    if in_root bash -c 'cd /root/fristuhr && make run' >"$run/nodisplay.log" 2>&1; then
        fail "make run without a display succeeded"
    fi
    grep -q "there is no display here" "$run/nodisplay.log" || { cat "$run/nodisplay.log"; fail "no word of the missing display"; }
    [ $((SECONDS - started)) -le 5 ] || fail "the missing display took $((SECONDS - started)) s to tell"
    packages >"$run/packages-nodisplay"
    cmp -s "$run/packages-before" "$run/packages-nodisplay" || fail "make run without a display installed packages"
    [ ! -e "$root/root/fristuhr/build" ] || fail "make run without a display built something"

    # Under Xvfb: packages.txt only, the program installed and started.
    root_install xvfb xauth >/dev/null
    packages >"$run/packages-xvfb"
    start_run
    packages >"$run/packages-run"
    local wanted tests_added
    wanted=$(sed 's/#.*//; /^[[:space:]]*$/d' "$root/root/fristuhr/packages.txt" | tr -d ' ' | sort)
    tests_added=$(sed 's/#.*//; /^[[:space:]]*$/d' "$root/root/fristuhr/packages-test.txt" | tr -d ' ' | sort |
        comm -12 - <(comm -13 "$run/packages-xvfb" "$run/packages-run"))
    [ -z "$tests_added" ] || fail "make run installed packages of the tests: $tests_added"
    comm -23 <(echo "$wanted") "$run/packages-run" | grep . && fail "make run left packages of packages.txt out"
    [ ! -e "$root/root/fristuhr/build/default" ] || fail "make run built the test suite"
    stop_run
    local ini=$root/root/.local/lib/fristuhr/Fristuhr.INI
    [ -f "$ini" ] || fail "no settings beside the installed program"

    # A countdown set now survives make clean and the next make run.
    sed -i 's/^ZielDatum=.*/ZielDatum=24.12.2030/' "$ini"
    in_root bash -c 'cd /root/fristuhr && make clean' >/dev/null
    [ -f "$ini" ] || fail "make clean deleted the settings"
    start_run
    stop_run
    grep -qx 'ZielDatum=24.12.2030' "$ini" || { cat "$ini"; fail "the countdown did not survive make clean and make run"; }
    root_processes_settle # xvfb-run's server may still be exiting
    root_processes_left && fail "processes outlived the run"
    echo "first run: passed"
}

fresh_root_main "$0" "first run" "$@"

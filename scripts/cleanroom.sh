#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's `make test` as a new user would: in a minimal Debian root (SUITE: bookworm, the
# default, or trixie; make, git, sudo and certificates), the checkout's last commit cloned into /root and
# run as root with a clean environment.
# Passes only when every test passes, none is skipped, nothing is left in /tmp or /root and no process
# outlives the run.
# Usage: scripts/cleanroom.sh [EXTRA_PACKAGE...]   (extra packages go into the root before the run)
#
# The root is made and entered as scripts/fresh_root.sh describes. Needs root.
set -euo pipefail
export LC_ALL=C.UTF-8
cd "$(dirname "$0")/.."
checkout=$PWD
source scripts/fresh_root.sh

# The run itself, inside the mount namespace: every mount made here goes with it.
run_inside() {
    local base=$1 run=$2
    shift 2
    local status=0
    fresh_root_mount "$base" "$run"
    [ $# -eq 0 ] || root_install "$@"
    git clone --quiet --no-hardlinks "$checkout" "$root/root/fristuhr"
    listing() { (cd "$root" && find tmp root -path root/fristuhr -prune -o -print | sort); }
    listing >"$run/before"

    in_root bash -c "cd /root/fristuhr && make test" 2>&1 | tee "$run/test.log" || status=1

    listing >"$run/after"
    # What the installed packages declare as the system's own (tmpfiles.d: /root/.ssh from systemd, say)
    # is not the suite's.
    { cat "$root"/usr/lib/tmpfiles.d/*.conf "$root"/etc/tmpfiles.d/*.conf 2>/dev/null || true; } |
        awk '$1 !~ /^#/ && $2 ~ /^\/(tmp|root)\// { print substr($2, 2) }' >"$run/declared"
    comm -13 "$run/before" "$run/after" | grep -avxF -f "$run/declared" |
        grep -avF -f <(sed 's|$|/|' "$run/declared") >"$run/left" || true
    if [ -s "$run/left" ]; then
        echo "cleanroom: the suite left files behind:"
        (cd "$root" && xargs -r -d '\n' stat -c '%y %A %U %n' <"$run/left") || true
        status=1
    fi
    if grep -A100 "The following tests did not run" "$run/test.log"; then
        echo "cleanroom: tests were skipped"
        status=1
    fi
    # Processes still running with the root as their root outlived the suite.
    root_processes_left && status=1
    return $status
}

fresh_root_main "$0" "cleanroom" "$@"

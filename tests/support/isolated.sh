#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one test in surroundings of its own, whatever the machine or the caller has: a new HOME, temporary
# and runtime folder, a fixed locale, no display and no D-Bus bus of the caller's. All of it is removed
# when the test ends. Usage: isolated.sh COMMAND [ARG...]
set -u
root=$(mktemp -d "${TMPDIR:-/tmp}/fristuhr-test.XXXXXX") || exit 1
trap 'chmod -R u+rwX "$root" 2>/dev/null; rm -rf "$root"' EXIT
mkdir -m 700 "$root/home" "$root/tmp" "$root/runtime"
export FRISTUHR_TEST_ROOT=$root
env -u DISPLAY -u WAYLAND_DISPLAY -u XAUTHORITY -u SESSION_MANAGER -u LANGUAGE \
    -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CONFIG_DIRS -u XDG_DATA_DIRS \
    HOME="$root/home" TMPDIR="$root/tmp" XDG_RUNTIME_DIR="$root/runtime" LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$root/runtime/no-bus" "$@"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a session bus of its own that starts no service by itself (no service folders): what a
# test finds on it, it put there. Runs inside isolated.sh. Usage: with_session_bus.sh COMMAND...
set -u
command -v dbus-daemon >/dev/null || { echo "skipped: dbus-daemon is not installed"; exit 77; }
config=$TMPDIR/session-bus.conf
cat >"$config" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$XDG_RUNTIME_DIR/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
exec {bus_fd}<> <(:)
dbus-daemon --config-file="$config" --nofork --nopidfile --print-address="$bus_fd" >"$TMPDIR/bus.log" 2>&1 &
bus=$!
trap 'kill $bus 2>/dev/null; wait $bus 2>/dev/null' EXIT
read -r -t 20 -u "$bus_fd" DBUS_SESSION_BUS_ADDRESS || { echo "dbus-daemon did not start"; cat "$TMPDIR/bus.log"; exit 1; }
export DBUS_SESSION_BUS_ADDRESS
"$@"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program, passing on any arguments (for example CHECK).
set -euo pipefail
cd "$(dirname "$0")/.."
program=build/default/app/fristuhr
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Fristuhr needs a desktop, and there is no display here (neither DISPLAY nor WAYLAND_DISPLAY); run it under Xvfb with: xvfb-run -a $program" >&2
    exit 1
fi
exec "$program" "$@"

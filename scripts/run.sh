#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program that make run installed, passing on any arguments (for example CHECK).
# Usage: scripts/run.sh [ARGUMENTS...]   or   scripts/run.sh --check-display (only says whether a display is
# there, before anything is installed or built)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Fristuhr needs a desktop, and there is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "Nothing was installed. To try it without a desktop: xvfb-run -a make run" >&2
    exit 1
fi
[ "${1:-}" != --check-display ] || exit 0
# The installed program, as the install manifest names it.
program=$(grep -m1 '/bin/fristuhr$' build/program/install_manifest.txt)
echo "Fristuhr: $program (settings: fristuhr --help says where)"
exec "$program" "$@"

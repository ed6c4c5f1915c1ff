#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND with qt6ct as Qt's platform theme and its "darker" colour scheme, set up in the test's own
# HOME as a user's qt6ct settings are. Usage: with_qt6ct.sh COMMAND...
set -eu
scheme=/usr/share/qt6ct/colors/darker.conf
[ -f "$scheme" ] || { echo "qt6ct's colour scheme $scheme is not installed"; exit 1; }
mkdir -p "$HOME/.config/qt6ct"
printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$scheme" \
    >"$HOME/.config/qt6ct/qt6ct.conf"
export QT_QPA_PLATFORMTHEME=qt6ct
exec "$@"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders docs/*.png on Qt's offscreen platform in the de_DE.UTF-8 locale, whose date format the pictures
# show; where the system has no such locale, one is made under build/locale (the system stays as it is).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    [ -d build/locale/de_DE.UTF-8 ] || { mkdir -p build/locale && localedef -i de_DE -f UTF-8 build/locale/de_DE.UTF-8; }
    export LOCPATH=$PWD/build/locale
fi
QT_QPA_PLATFORM=offscreen LC_ALL=de_DE.UTF-8 build/default/tools/pictures/fristuhr_pictures docs

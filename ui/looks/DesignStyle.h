// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DesignStyle: the look the windows were measured in, and Qt's own texts in German.
#pragma once

// Gives the windows Qt's Fusion style with a focus ring that can be seen (FocusStyle), whatever the desktop
// or QT_STYLE_OVERRIDE chose, unless the command line named a style (styleNamed). A style chosen by
// QT_STYLE_OVERRIDE leaves its palette.
void UseDesignStyle(bool styleNamed = false);

// Qt's own texts (file dialogs, the edits' menus, the calendar's buttons) in German, whatever the locale,
// from Qt's German translations (Debian's qt6-translations-l10n); false where they are not installed.
bool UseGermanQtTexts();

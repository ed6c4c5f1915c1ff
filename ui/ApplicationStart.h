// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ApplicationStart: the application object, or one clear line and exit code 1 where no display can be
// reached (a program that never started must not report success).
#pragma once

#include <memory>

#include <QApplication>
#include <QStringList>

// Creates the application. Qt's own messages while it looks for a display are held back and shown only
// when it found one; where it found none, this prints one line and ends the process with 1. The windows
// are pixel designs measured in Qt's Fusion style, which they get unless the command line names a style.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

// Gives the windows Qt's Fusion style with a focus ring that can be seen (FocusStyle), whatever the desktop
// or QT_STYLE_OVERRIDE chose, unless the typed arguments name a style (-style). A style chosen by
// QT_STYLE_OVERRIDE leaves its palette.
void UseDesignStyle(const QStringList& typedArguments);

// Qt's own texts (file dialogs, the edits' menus, the calendar's buttons) in German, whatever the locale,
// from Qt's German translations (Debian's qt6-translations-l10n); false where they are not installed.
bool UseGermanQtTexts();

// The arguments after the program's name as the user typed them, before Qt takes its own options out.
QStringList TypedArguments(int argc, char** argv);

// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SettingsPlace: where the settings file lives, decided when the program is built: beside the program
// file (make install, portable copies), or per user in the XDG configuration folders (a system install).
#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>

enum class SettingsPlace {
    BesideTheProgram, // "Fristuhr.INI" in the program file's folder
    PerUser,          // $XDG_CONFIG_HOME/fristuhr/Fristuhr.INI, defaults in $XDG_CONFIG_DIRS
};

// The place the build chose (FRISTUHR_SETTINGS_PLACE), unless a test set another.
SettingsPlace CurrentSettingsPlace();
void SetSettingsPlace(std::optional<SettingsPlace> place); // tests; std::nullopt returns to the build's

// The file a load reads first and every save writes: as the file system spells it, and for messages.
QByteArray SettingsFileNativePath();
QString SettingsFilePath();

// Per user, the administrator's defaults a load falls back on while the user has no file of their own:
// fristuhr/Fristuhr.INI in each folder of $XDG_CONFIG_DIRS (default /etc/xdg), in that order. Beside the
// program, none.
QList<QByteArray> SettingsDefaultsPaths();

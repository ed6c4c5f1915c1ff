// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SettingsPlace: the paths from the program file or from the XDG Base Directory variables, taken as the
// bytes the environment holds (no decoding): relative entries are ignored, as the XDG rules have it.
#include "settings/SettingsPlace.h"

#include "platform/FileAccess.h"
#include "platform/ProgramPath.h"

#include <pwd.h>
#include <unistd.h>

namespace {

constexpr SettingsPlace BuiltPlace =
#ifdef FRISTUHR_SETTINGS_PER_USER
    SettingsPlace::PerUser;
#else
    SettingsPlace::BesideTheProgram;
#endif

std::optional<SettingsPlace> placeForTests;

QByteArray HomeFolder() {
    QByteArray home = qgetenv("HOME");
    if (home.startsWith('/'))
        return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? QByteArray(user->pw_dir) : QByteArray("/");
}

QByteArray ConfigHome() {
    const QByteArray set = qgetenv("XDG_CONFIG_HOME");
    return set.startsWith('/') ? set : HomeFolder() + "/.config";
}

} // namespace

SettingsPlace CurrentSettingsPlace() {
    return placeForTests.value_or(BuiltPlace);
}

void SetSettingsPlace(std::optional<SettingsPlace> place) {
    placeForTests = place;
}

QByteArray SettingsFileNativePath() {
    if (CurrentSettingsPlace() == SettingsPlace::PerUser)
        return ConfigHome() + "/fristuhr/Fristuhr.INI";
    return FolderOf(ProgramPath::ProgramFile()) + "/Fristuhr.INI";
}

QString SettingsFilePath() {
    return ProgramPath::DisplayName(SettingsFileNativePath());
}

QList<QByteArray> SettingsDefaultsPaths() {
    QList<QByteArray> paths;
    if (CurrentSettingsPlace() != SettingsPlace::PerUser)
        return paths;
    QByteArray dirs = qgetenv("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = "/etc/xdg";
    for (const QByteArray& dir : dirs.split(':')) {
        if (dir.startsWith('/'))
            paths << dir + "/fristuhr/Fristuhr.INI";
    }
    return paths;
}

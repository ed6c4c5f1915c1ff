// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CommandLine: the help text and the version line, in German as the program speaks.
#include "ui/CommandLine.h"

#include "desktop/MessageBoxes.h"
#include "settings/FRU_Ini.h"
#include "settings/SettingsPlace.h"

#include <cstdio>

namespace {

// Where the other kind of install keeps the settings, and how to carry them over.
QString ElsewhereSettings() {
    // The hint names the place this program does not use: a per-user program points to the file
    // under ~/.local/lib, any other to the one under ~/.config. In the first text "hierher" means
    // the path that the help prints just above it.
    if (CurrentSettingsPlace() == SettingsPlace::PerUser)
        return QStringLiteral(
            "(Ein mit \"make run\" oder \"make install\" eingerichtetes Fristuhr hält sie in\n"
            "~/.local/lib/fristuhr/Fristuhr.INI; kopieren Sie die Datei hierher, um sie zu "
            "übernehmen.)");
    return QStringLiteral(
        "(Das Debian-Paket hält sie je Benutzer in ~/.config/fristuhr/Fristuhr.INI; kopieren "
        "Sie die\nDatei dorthin, um sie zu übernehmen.)");
}

} // namespace

// Nothing is printed before std::nullopt is returned, so the caller can go on with a normal start.
// The match is exact and needs a single argument: "--version CHECK" counts as a start.
std::optional<int> AnswerOnTheTerminal(const QStringList& typedArguments, const QString& version) {
    if (typedArguments.size() != 1)
        return std::nullopt;
    QString text;
    if (typedArguments.front() == u"--version") {
        // Both values go in with one arg() call, so a "%1" or "%2" inside a value stays as it is;
        // the help text below relies on the same for the settings path.
        text = QStringLiteral("%1 %2\n").arg(ApplicationTitle(), version);
    } else if (typedArguments.front() == u"--help") {
        text = QStringLiteral("Aufruf: fristuhr [CHECK]\n"
                              "Zeigt, wie viele Tage oder Arbeitstage bis zu einem gewählten Tag bleiben.\n"
                              "\n"
                              "  CHECK      für den Start beim Anmelden: warnt mit einem Ton, solange Tage\n"
                              "             bleiben, und schließt sich von selbst, wenn keine mehr bleiben\n"
                              "  --help     zeigt diese Hilfe\n"
                              "  --version  zeigt die Version\n"
                              "\n"
                              "Einstellungen: %1\n"
                              "%2\n"
                              "Ausführliche Hilfe: man fristuhr\n")
                   .arg(SettingsFilePath(), ElsewhereSettings());
    } else {
        return std::nullopt;
    }
    // The local encoding lets the umlauts come out right on the terminal. The temporary byte array
    // lives until fputs has returned.
    std::fputs(text.toLocal8Bit().constData(), stdout);
    // Standard output is buffered, so a failed write, to a full disk for example, may show only at
    // the flush; it gives exit code 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

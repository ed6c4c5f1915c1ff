// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CommandLine: the help text and the version line, in German as the program speaks.
#include "ui/CommandLine.h"

#include "desktop/MessageBoxes.h"
#include "settings/FRU_Ini.h"

#include <cstdio>

std::optional<int> AnswerOnTheTerminal(const QStringList& typedArguments, const QString& version) {
    if (typedArguments.size() != 1)
        return std::nullopt;
    QString text;
    if (typedArguments.front() == u"--version") {
        text = QStringLiteral("%1 %2\n").arg(ApplicationTitle(), version);
    } else if (typedArguments.front() == u"--help") {
        text =
            QStringLiteral("Aufruf: fristuhr [CHECK]\n"
                           "Zeigt, wie viele Tage oder Arbeitstage bis zu einem gewählten Tag bleiben.\n"
                           "\n"
                           "  CHECK      beim Anmelden: warnt, solange Tage bleiben, und schließt sich von\n"
                           "             selbst, wenn keine mehr bleiben\n"
                           "  --help     zeigt diese Hilfe\n"
                           "  --version  zeigt die Version\n"
                           "\n"
                           "Einstellungen: %1\n"
                           "Mehr in der Handbuchseite: man fristuhr\n")
                .arg(SettingsFilePath());
    } else {
        return std::nullopt;
    }
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

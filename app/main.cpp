// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: the command line, the application, the settings file, the main window (or the panel
// entry), the message loop; the exit code is 0 for every run that started. "--help" and "--version" are
// answered on the terminal instead.
#include "app/ApplicationStart.h"
#include "app/CommandLine.h"
#include "desktop/MessageBoxes.h"
#include "desktop/PanelInstance.h"
#include "messages/Meldungen.h"
#include "platform/ProgramPath.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsPlace.h"
#include "ui/panel/PanelEntry.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/SystemClose.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    ProgramPath::ResolveAtStart(); // before anything can replace the program file
    const StartOptions options = ReadStartOptions(argc, argv);
    if (options.answer != StartOptions::Answer::None)
        return AnswerOnTheTerminal(options.answer, QStringLiteral(FRISTUHR_VERSION));
    const std::unique_ptr<QApplication> application = StartApplication(argc, argv, options);
    QApplication::setApplicationName(ApplicationTitle());
    SettingsFile settings;
    SystemCloseRequests closeRequests(settings, CountdownState); // before anything can show a box
    if (options.panel) {
        // One entry: a second start asks the first for its window and ends.
        PanelInstance instance(SettingsFilePath() + QStringLiteral(".panel-lock"));
        if (const PanelInstance::Claim claim = instance.claim(); claim != PanelInstance::Claim::First) {
            std::fputs(Meldungen::PanelRunsAlready(claim == PanelInstance::Claim::AskedTheFirst)
                           .toLocal8Bit()
                           .constData(),
                       stderr);
            return 0;
        }
        PanelEntry panel(settings, CountdownState, closeRequests, StartInThePanel());
        QObject::connect(&instance, &PanelInstance::openAsked, &panel, &PanelEntry::openWindow);
        QApplication::exec();
        return 0;
    }
    TFristuhrMainForm mainForm(settings, CountdownState, options.check);
    closeRequests.attach(&mainForm);
    mainForm.show();
    QApplication::exec();
    return 0;
}

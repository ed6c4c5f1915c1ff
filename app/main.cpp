// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: the application, its title, the main window, the message loop; the exit code is 0
// for every run that started. "--help" and "--version" are answered on the terminal instead.
#include "desktop/MessageBoxes.h"
#include "platform/ProgramPath.h"
#include "ui/ApplicationStart.h"
#include "ui/CommandLine.h"
#include "ui/FRU_Main.h"
#include "ui/SystemClose.h"

int main(int argc, char* argv[]) {
    ProgramPath::ResolveAtStart(); // before anything can replace the program file
    const QStringList typed = TypedArguments(argc, argv);
    if (const std::optional<int> answered = AnswerOnTheTerminal(typed, QStringLiteral(FRISTUHR_VERSION)))
        return *answered;
    const bool startedWithCheck = IsCheckArgument(typed);
    const std::unique_ptr<QApplication> application = StartApplication(argc, argv);
    QApplication::setApplicationName(ApplicationTitle());
    SystemCloseRequests closeRequests; // before anything can show a box
    TFristuhrMainForm mainForm(startedWithCheck);
    closeRequests.attach(&mainForm);
    mainForm.show();
    QApplication::exec();
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program with its settings edited from inside, for displays no tool can type into (Wayland): opens
// the settings editor as "&Anpassen" does, types a description and gives OK, then writes "edited" on
// stdout and stays open until the display goes.
#include "app/ApplicationStart.h"
#include "platform/ProgramPath.h"
#include "settings/SettingsFile.h"
#include "tests/support/windows/ModalDriver.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/SystemClose.h"

#include <cstdio>

#include <QLineEdit>
#include <QPushButton>

int main(int argc, char* argv[]) {
    ProgramPath::ResolveAtStart();
    const std::unique_ptr<QApplication> application =
        StartApplication(argc, argv, ReadStartOptions(argc, argv));
    SettingsFile settings;
    SystemCloseRequests closeRequests(settings, CountdownState);
    TFristuhrMainForm form(settings, CountdownState, false);
    closeRequests.attach(&form);
    form.show();
    QTimer::singleShot(0, &form, [&form] {
        WhenModalOpens([](QWidget* editor) {
            editor->findChild<QLineEdit*>(QStringLiteral("ZielTagBeschreibungsEdit"))
                ->setText(QStringLiteral("Ziel und Neujahr"));
            editor->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        });
        form.findChild<QPushButton*>(QStringLiteral("AnpassenBitBtn"))->click();
        std::puts("edited");
        std::fflush(stdout);
    });
    return QApplication::exec();
}

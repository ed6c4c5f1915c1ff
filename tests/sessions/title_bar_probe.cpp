// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts as the program does, shows the main window and prints the platform and the frame drawn around
// the window by the program itself (Qt's title bar under Wayland): "wayland 0 0 0 0" where it draws none.
#include "app/ApplicationStart.h"
#include "platform/ProgramPath.h"
#include "settings/SettingsFile.h"
#include "ui/windows/MainWindow.h"

#include <cstdio>

#include <QTest>
#include <QWindow>

int main(int argc, char* argv[]) {
    ProgramPath::ResolveAtStart();
    const std::unique_ptr<QApplication> application =
        StartApplication(argc, argv, ReadStartOptions(argc, argv));
    SettingsFile settings;
    TFristuhrMainForm form(settings, CountdownState, false);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    const QMargins frame = form.windowHandle()->frameMargins();
    std::printf("%s %d %d %d %d\n", qPrintable(QGuiApplication::platformName()), frame.left(), frame.top(),
                frame.right(), frame.bottom());
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The panel entry as fristuhr PANEL runs it, for the test of an upgrade under it: it writes "ready" on
// stdout, and once a line comes on stdin (the program file and the reader beside it replaced meanwhile)
// it opens its window, the About dialog (which reads the version from the program file), the settings
// editor, and reads CALENDAR through the reader beside the program, each with a line on stdout, then ends.
// Usage: upgrade_probe CALENDAR
#include "app/ApplicationStart.h"
#include "core/DateText.h"
#include "desktop/CalendarFile.h"
#include "platform/ProgramPath.h"
#include "settings/SettingsFile.h"
#include "tests/support/windows/ModalDriver.h"
#include "ui/panel/PanelEntry.h"
#include "ui/windows/SystemClose.h"

#include <cstdio>
#include <unistd.h>

#include <QLabel>
#include <QPushButton>
#include <QSocketNotifier>

namespace {

void Say(const QString& line) {
    std::puts(line.toLocal8Bit().constData());
    std::fflush(stdout);
}

// The window, its About dialog and its editor, then the calendar file; each says what it found.
void RunSteps(PanelEntry& panel, const QString& calendar) {
    panel.openWindow();
    TFristuhrMainForm* window = panel.window();
    Say(window && window->isVisible() ? QStringLiteral("window: open") : QStringLiteral("window: none"));
    if (!window)
        return;
    WhenModalOpens([](QWidget* about) {
        Say(QStringLiteral("about: ") + about->findChild<QLabel*>(QStringLiteral("VersionLabel"))->text());
        about->close();
    });
    QMetaObject::invokeMethod(window->findChild<QObject*>(QStringLiteral("Image2")), "clicked");
    WhenModalOpens([](QWidget* editor) {
        Say(QStringLiteral("editor: ") + editor->objectName());
        editor->findChild<QPushButton*>(QStringLiteral("AbbruchBitBtn"))->click();
    });
    window->openEditor();
    const CalendarRead read = ReadCalendarFile(calendar, TextToDate("01.01.2027"), TextToDate("31.12.2027"));
    Say(read.read() ? QStringLiteral("calendar: %1 days").arg(read.days.days.size())
                    : QStringLiteral("calendar: not read"));
}

} // namespace

int main(int argc, char* argv[]) {
    ProgramPath::ResolveAtStart();
    const std::unique_ptr<QApplication> application =
        StartApplication(argc, argv, ReadStartOptions(argc, argv));
    const QString calendar = QString::fromLocal8Bit(argv[argc - 1]);
    SettingsFile settings;
    SystemCloseRequests closeRequests(settings, CountdownState);
    PanelEntry panel(settings, CountdownState, closeRequests, false);
    Say(QStringLiteral("ready"));
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &panel, [&] {
        input.setEnabled(false);
        RunSteps(panel, calendar);
    });
    return QApplication::exec();
}

// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Panel benchmark: "fristuhr PANEL" started again and again beside a StatusNotifierWatcher of its own on the
// session bus: the time until its icon is registered and its tooltip can be read, and its memory once it
// sits in the panel (resident after a second, and peak), beside "fristuhr CHECK"'s whole run; then, in this
// process, the entry's window opened and closed again and again: the resident size after each close.
// Usage: bench_panel [RUNS], under a display server with a session bus (make bench starts both).
#include "bench/Median.h"
#include "core/CountdownState.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsPlace.h"
#include "tests/support/StatusNotifierWatcher.h"
#include "ui/panel/PanelEntry.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/Services.h"
#include "ui/windows/SystemClose.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A /proc/PID/status figure in KiB (VmRSS, VmHWM).
long StatusKilobytes(qint64 pid, const QByteArray& field) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').front().toLong();
    }
    return -1;
}

bool WaitFor(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The entry's window opened and closed `opens` times, as a click and the window's OK do; the resident size
// after the first close and after the last.
std::pair<long, long> ResidentOverOpens(const QString& folder, int opens) {
    UseServices({std::nullopt, QFile::encodeName(folder + QStringLiteral("/fristuhr")),
                 SettingsPlace::BesideTheProgram, std::nullopt, nullptr, nullptr});
    SettingsFile settings;
    CountdownStateRecord state;
    SystemCloseRequests closeRequests(settings, state);
    PanelEntry panel(settings, state, closeRequests);
    long first = 0;
    for (int open = 0; open < opens; ++open) {
        panel.openWindow();
        WaitFor([&] { return panel.window()->isVisible(); }, 5000);
        WaitFor([] { return false; }, 20); // drawn
        panel.window()->close();
        WaitFor([&] { return panel.window() == nullptr; }, 5000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (open == 0)
            first = StatusKilobytes(QCoreApplication::applicationPid(), "VmRSS");
    }
    const long last = StatusKilobytes(QCoreApplication::applicationPid(), "VmRSS");
    UseServices({});
    return {first, last};
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    const int opens = argc > 2 ? std::atoi(argv[2]) : 300;
    StatusNotifierWatcher watcher;
    if (!watcher.registerOnTheBus()) {
        std::fputs("bench_panel: no session bus to register on\n", stderr);
        return 1;
    }
    // The program twice, each beside a settings file: a target to count towards for PANEL, a past one for
    // CHECK, which then closes at once.
    QTemporaryDir dir;
    const auto place = [&](const QString& name, const QByteArray& settings) {
        QDir(dir.path()).mkdir(name);
        const QString program = dir.filePath(name + QStringLiteral("/fristuhr"));
        QFile::copy(QStringLiteral(FRISTUHR_PROGRAM), program);
        QFile file(dir.filePath(name + QStringLiteral("/Fristuhr.INI")));
        if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size())
            std::exit(1);
        return program;
    };
    const QString panelProgram =
        place(QStringLiteral("panel"), "[Common]\nZielDatum=31.12.2099\nNurWerktage=1\n");
    const QString checkProgram =
        place(QStringLiteral("check"), "[Common]\nZielDatum=01.01.2001\nNurWerktage=0\n");

    std::vector<double> shown, check;
    std::vector<long> resident, peak;
    for (int run = 0; run <= runs; ++run) { // run 0 warms the caches
        watcher.forget();
        QProcess panel;
        panel.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        panel.start(panelProgram, {QStringLiteral("PANEL")});
        const bool registered = WaitFor([&] { return !watcher.items().isEmpty(); }, 20000);
        QDBusInterface properties(registered ? watcher.items().front() : QString(),
                                  QStringLiteral("/StatusNotifierItem"),
                                  QStringLiteral("org.freedesktop.DBus.Properties"));
        const QDBusReply<QDBusVariant> tip = properties.call(
            QStringLiteral("Get"), QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("ToolTip"));
        const double milliseconds = double(clock.nsecsElapsed()) / 1e6;
        if (!registered || !tip.isValid()) {
            std::fputs("bench_panel: the panel entry registered no item\n", stderr);
            return 1;
        }
        WaitFor([] { return false; }, 1000); // settled in the panel
        if (run > 0) {
            shown.push_back(milliseconds);
            resident.push_back(StatusKilobytes(panel.processId(), "VmRSS"));
            peak.push_back(StatusKilobytes(panel.processId(), "VmHWM"));
        }
        panel.terminate();
        panel.waitForFinished(10000);

        // CHECK's whole run on a past target, as bench_startup measures it.
        QProcess once;
        once.setStandardErrorFile(QProcess::nullDevice());
        clock.restart();
        once.start(checkProgram, {QStringLiteral("CHECK")});
        once.waitForFinished(20000);
        if (run > 0)
            check.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("panel entry, %d runs, QT_QPA_PLATFORM=%s\n", runs, qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("  %-30s %8.1f ms median %8.1f ms fastest\n", "fristuhr PANEL to its icon", Median(shown),
                *std::ranges::min_element(shown));
    std::printf("  %-30s %8.1f ms median %8.1f ms fastest\n", "fristuhr CHECK, whole run", Median(check),
                *std::ranges::min_element(check));
    std::printf("  %-30s %8ld KiB resident %8ld KiB peak (medians)\n", "fristuhr PANEL in the panel",
                Median(resident), Median(peak));
    const auto [first, last] = ResidentOverOpens(dir.filePath(QStringLiteral("panel")), opens);
    std::printf("  %-30s %8ld KiB after the first close %8ld KiB after close %d (%+ld KiB)\n",
                "its window opened and closed", first, last, opens, last - first);
    return 0;
}

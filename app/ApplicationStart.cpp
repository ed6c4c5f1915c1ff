// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ApplicationStart: a message handler in place while QApplication connects to the display server.
#include "app/ApplicationStart.h"

#include "desktop/PanelTray.h"
#include "desktop/WaylandDecorations.h"
#include "messages/Meldungen.h"
#include "ui/looks/DesignStyle.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include <QByteArrayList>
#include <QList>

namespace {

// The desktop entry's id (set by the build): the application id under Wayland, the window class under X11.
constexpr char DesktopId[] = FRISTUHR_DESKTOP_ID;

QList<std::pair<QtMsgType, QString>> heldBack;

// The display the start tries to reach, for its one line if it cannot: Qt's -platform and -display options
// where they are given, else the environment. Empty where nothing names one.
QByteArray askedDisplay;

QByteArray AskedDisplay(const StartOptions& options) {
    QByteArrayList parts;
    if (options.platform)
        parts << "-platform " + *options.platform;
    else if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        parts << "QT_QPA_PLATFORM=" + qgetenv("QT_QPA_PLATFORM");
    if (options.display)
        parts << "-display " + *options.display;
    else if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        parts << "DISPLAY=" + qgetenv("DISPLAY") + ", WAYLAND_DISPLAY=" + qgetenv("WAYLAND_DISPLAY");
    return parts.join(", ");
}

void HoldBack(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        heldBack.append({type, message});
        return;
    }
    std::fputs(Meldungen::NoDisplay(QString::fromLocal8Bit(askedDisplay)).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// Where a Wayland compositor draws no title bars, Qt draws its own, whatever the window's hints: its
// maximise button ends a fixed-size window with a protocol error, and its minimise can leave the window
// with no way back. There the program runs through XWayland, where the desktop's own title bars honour the
// hints, or, without X11, with no title bar. What the user set explicitly stays.
void ChooseTitleBars() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        (!platform.isEmpty() && !platform.startsWith("wayland")) ||
        qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION") ||
        qEnvironmentVariableIsSet("QT_WAYLAND_DECORATION"))
        return;
    if (CompositorDrawsDecorations().value_or(true))
        return;
    if (platform.isEmpty() && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    else
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

} // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, const StartOptions& options) {
    // WM_CLASS's instance part, which docks match with the desktop entry's StartupWMClass.
    if (qEnvironmentVariableIsEmpty("RESOURCE_NAME"))
        qputenv("RESOURCE_NAME", DesktopId);
    QGuiApplication::setDesktopFileName(QLatin1StringView(DesktopId));
    ChooseTitleBars();

    askedDisplay = AskedDisplay(options);
    const QtMessageHandler previous = qInstallMessageHandler(HoldBack);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const auto& [type, message] : std::exchange(heldBack, {}))
        previous(type, QMessageLogContext(), message);
    UseDesignStyle(options.styleNamed);
    UseGermanQtTexts();
    return application;
}

bool StartInThePanel() {
    constexpr int PanelWaitMilliseconds = 5000;
    if (WaitForPanelTray(PanelWaitMilliseconds))
        return true;
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    std::fputs(Meldungen::NoPanelTray(desktop).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    return false;
}

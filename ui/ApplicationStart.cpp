// ApplicationStart: a message handler in place while QApplication connects to the display server.
#include "ApplicationStart.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <QList>
#include <QStyle>
#include <QStyleFactory>

namespace {

// The desktop entry's id (set by the build): the application id under Wayland, the window class under X11.
constexpr char DesktopId[] = FRISTUHR_DESKTOP_ID;

QList<std::pair<QtMsgType, QString>> heldBack;

void HoldBack(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        heldBack.append({type, message});
        return;
    }
    const QByteArray display = qgetenv("DISPLAY"), wayland = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty() && wayland.isEmpty())
        std::fputs("fristuhr: keine grafische Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.\n",
                   stderr);
    else
        std::fprintf(
            stderr,
            "fristuhr: die grafische Anzeige ist nicht erreichbar (DISPLAY=%s, WAYLAND_DISPLAY=%s).\n",
            display.constData(), wayland.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

bool NamesAStyle(const QStringList& arguments) {
    return std::any_of(arguments.begin(), arguments.end(), [](const QString& argument) {
        return argument == u"-style" || argument == u"--style" || argument.startsWith(u"-style=") ||
               argument.startsWith(u"--style=");
    });
}

} // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
    const QStringList typed = TypedArguments(argc, argv);
    // WM_CLASS's instance part, which docks match with the desktop entry's StartupWMClass.
    if (qEnvironmentVariableIsEmpty("RESOURCE_NAME"))
        qputenv("RESOURCE_NAME", DesktopId);
    QGuiApplication::setDesktopFileName(QLatin1StringView(DesktopId));

    const QtMessageHandler previous = qInstallMessageHandler(HoldBack);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const auto& [type, message] : std::exchange(heldBack, {}))
        previous(type, QMessageLogContext(), message);
    UseDesignStyle(typed);
    return application;
}

void UseDesignStyle(const QStringList& typedArguments) {
    if (!NamesAStyle(typedArguments) && QApplication::style()->name() != u"fusion")
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

QStringList TypedArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

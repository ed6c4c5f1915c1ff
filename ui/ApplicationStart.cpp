// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ApplicationStart: a message handler in place while QApplication connects to the display server.
#include "ui/ApplicationStart.h"

#include "desktop/WaylandDecorations.h"
#include "ui/FocusStyle.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include <QByteArrayList>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace {

// The desktop entry's id (set by the build): the application id under Wayland, the window class under X11.
constexpr char DesktopId[] = FRISTUHR_DESKTOP_ID;

QList<std::pair<QtMsgType, QString>> heldBack;

// The display the start tries to reach, for its one line if it cannot: Qt's -platform and -display options
// where they are given, else the environment. Empty where nothing names one.
QByteArray askedDisplay;

// The value of Qt's option -name (or --name) among the arguments, the last one given.
std::optional<QByteArray> OptionValue(int argc, char** argv, std::string_view name) {
    std::optional<QByteArray> value;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--"))
            argument.remove_prefix(1);
        if (argument.starts_with('-') && argument.substr(1) == name)
            value = QByteArray(argv[++i]);
    }
    return value;
}

QByteArray AskedDisplay(int argc, char** argv) {
    QByteArrayList parts;
    if (const std::optional<QByteArray> platform = OptionValue(argc, argv, "platform"))
        parts << "-platform " + *platform;
    else if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        parts << "QT_QPA_PLATFORM=" + qgetenv("QT_QPA_PLATFORM");
    if (const std::optional<QByteArray> display = OptionValue(argc, argv, "display"))
        parts << "-display " + *display;
    else if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        parts << "DISPLAY=" + qgetenv("DISPLAY") + ", WAYLAND_DISPLAY=" + qgetenv("WAYLAND_DISPLAY");
    return parts.join(", ");
}

void HoldBack(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        heldBack.append({type, message});
        return;
    }
    if (askedDisplay.isEmpty())
        std::fputs(
            "fristuhr: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).\n",
            stderr);
    else
        std::fprintf(stderr, "fristuhr: die grafische Anzeige ist nicht erreichbar (%s).\n",
                     askedDisplay.constData());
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
    ChooseTitleBars();

    askedDisplay = AskedDisplay(argc, argv);
    const QtMessageHandler previous = qInstallMessageHandler(HoldBack);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const auto& [type, message] : std::exchange(heldBack, {}))
        previous(type, QMessageLogContext(), message);
    UseDesignStyle(typed);
    UseGermanQtTexts();
    return application;
}

bool UseGermanQtTexts() {
    static QTranslator qtTexts;
    if (!qtTexts.isEmpty())
        return true;
    if (!qtTexts.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&qtTexts);
}

void UseDesignStyle(const QStringList& typedArguments) {
    if (NamesAStyle(typedArguments) || qobject_cast<FocusStyle*>(QApplication::style()))
        return;
    // A style the user asked for by QT_STYLE_OVERRIDE (a dark one, say) keeps its colours in Fusion.
    const bool keepPalette =
        !qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE") && QApplication::style()->name() != u"fusion";
    const QPalette current = QApplication::palette();
    QApplication::setStyle(new FocusStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    if (!keepPalette)
        return;
    QPalette kept; // every colour set explicitly: a palette that sets none counts as no palette at all
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            kept.setBrush(g, r, current.brush(g, r));
        }
    }
    QApplication::setPalette(kept);
}

QStringList TypedArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A panel of the test's own on the session bus: the StatusNotifierWatcher a desktop's panel registers,
// and its host's side, reading the item fristuhr PANEL registers as a panel would (ToolTip, IconPixmap,
// the Menu's layout), clicking it, and choosing "Beenden" from its menu; and the desktop's notification
// service, which is told the milestone the count stands at (the tooltip's line).
// Usage: panel_host PROGRAM TOOLTIP TITLE. Exit 0 when everything was as expected.
//        panel_host --watcher: only the watcher, until the bus or a signal ends it.
#include "tests/support/NotificationServer.h"
#include "tests/support/StatusNotifierWatcher.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDBusVariant>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace {

int failures = 0;

void Fail(const QString& what) {
    std::fprintf(stderr, "FAIL (panel): %s\n", qPrintable(what));
    ++failures;
}

// An item's pixmap: width, height, ARGB32 in network byte order.
struct Pixmap {
    int width = 0, height = 0;
    QByteArray bytes;
};

// An a(iiay) of pixmaps, where argument stands at it.
QList<Pixmap> ReadPixmaps(const QDBusArgument& argument) {
    QList<Pixmap> pixmaps;
    argument.beginArray();
    while (!argument.atEnd()) {
        Pixmap pixmap;
        argument.beginStructure();
        argument >> pixmap.width >> pixmap.height >> pixmap.bytes;
        argument.endStructure();
        pixmaps << pixmap;
    }
    argument.endArray();
    return pixmaps;
}

// One entry of a dbusmenu layout: id, properties, children.
struct MenuEntry {
    int id = 0;
    QVariantMap properties;
    QList<MenuEntry> children;
};

void Read(const QDBusArgument& argument, MenuEntry& entry) {
    argument.beginStructure();
    argument >> entry.id >> entry.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        MenuEntry read;
        Read(qvariant_cast<QDBusArgument>(child.variant()), read);
        entry.children << read;
    }
    argument.endArray();
    argument.endStructure();
}

QVariant Property(QDBusConnection& bus, const QString& service, const QString& name) {
    QDBusInterface properties(service, QStringLiteral("/StatusNotifierItem"),
                              QStringLiteral("org.freedesktop.DBus.Properties"), bus);
    const QDBusReply<QDBusVariant> reply =
        properties.call(QStringLiteral("Get"), QStringLiteral("org.kde.StatusNotifierItem"), name);
    if (!reply.isValid()) {
        Fail(QStringLiteral("%1: %2").arg(name, reply.error().message()));
        return {};
    }
    return reply.value().variant();
}

// The visible top-level windows titled exactly title.
QStringList Windows(const QString& title) {
    QProcess search;
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--name"), QStringLiteral("^%1$").arg(title)});
    search.waitForFinished(5000);
    return QString::fromLocal8Bit(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc == 2 && argv[1] == QByteArrayView("--watcher")) {
        StatusNotifierWatcher watcher;
        if (!watcher.registerOnTheBus())
            return 1;
        QTimer ends;
        QObject::connect(&ends, &QTimer::timeout, &application, [] {
            if (!QDBusConnection::sessionBus().isConnected())
                QCoreApplication::exit(0);
        });
        ends.start(200);
        return QCoreApplication::exec();
    }
    if (argc != 4)
        return 64;
    const QString program = QString::fromLocal8Bit(argv[1]), toolTip = QString::fromUtf8(argv[2]),
                  expectedTitle = QString::fromUtf8(argv[3]);
    QDBusConnection bus = QDBusConnection::sessionBus();
    StatusNotifierWatcher watcher;
    if (!watcher.registerOnTheBus()) {
        Fail(QStringLiteral("the watcher could not be registered: %1").arg(bus.lastError().message()));
        return 1;
    }

    NotificationServer notifications;
    if (!notifications.registerOnTheBus())
        Fail(QStringLiteral("the notification service could not be registered"));

    QProcess fristuhr;
    fristuhr.setProcessChannelMode(QProcess::ForwardedChannels);
    fristuhr.start(program, {QStringLiteral("PANEL")});
    if (!QTest::qWaitFor([&] { return !watcher.items().isEmpty(); }, 20000)) {
        Fail(QStringLiteral("no item was registered"));
        return 1;
    }
    const QString item = watcher.items().front();

    // The tooltip: (icon name, icon pixmaps, title, text); the line is its title.
    const QDBusArgument tip = qvariant_cast<QDBusArgument>(Property(bus, item, QStringLiteral("ToolTip")));
    QString iconName, title, text;
    tip.beginStructure();
    tip >> iconName;
    ReadPixmaps(tip);
    tip >> title >> text;
    tip.endStructure();
    if (title != toolTip)
        Fail(QStringLiteral("tooltip \"%1\", not \"%2\"").arg(title, toolTip));
    // The item's own name, what a screen reader reads: the count.
    const QString itemTitle = Property(bus, item, QStringLiteral("Title")).toString();
    if (itemTitle != expectedTitle)
        Fail(QStringLiteral("Title \"%1\", not \"%2\"").arg(itemTitle, expectedTitle));

    // The icon's pixmaps: ARGB32 in network byte order, every size a panel asks for; red at the middle
    // edge of the badge.
    QSet<int> sizes;
    for (const Pixmap& pixmap :
         ReadPixmaps(qvariant_cast<QDBusArgument>(Property(bus, item, QStringLiteral("IconPixmap"))))) {
        const int w = pixmap.width;
        if (w != pixmap.height || pixmap.bytes.size() != qsizetype(w) * w * 4) {
            Fail(QStringLiteral("a pixmap of %1 by %2 with %3 bytes")
                     .arg(w)
                     .arg(pixmap.height)
                     .arg(pixmap.bytes.size()));
            continue;
        }
        sizes << w;
        const auto* edge =
            reinterpret_cast<const unsigned char*>(pixmap.bytes.constData()) + (w / 2) * 4; // top row
        if (edge[0] != 255 || edge[1] < 150 || edge[2] > 80)
            Fail(QStringLiteral("the %1-pixel icon is not the red badge at its edge").arg(w));
    }
    for (const int size : {16, 22, 24, 32}) {
        if (!sizes.contains(size))
            Fail(QStringLiteral("no %1-pixel icon").arg(size));
    }

    // The menu's layout: its three entries.
    const auto menuPath = qvariant_cast<QDBusObjectPath>(Property(bus, item, QStringLiteral("Menu")));
    QDBusInterface menu(item, menuPath.path(), QStringLiteral("com.canonical.dbusmenu"), bus);
    const QDBusMessage layout = menu.call(QStringLiteral("GetLayout"), 0, -1, QStringList{});
    if (layout.type() != QDBusMessage::ReplyMessage || layout.arguments().size() != 2) {
        Fail(QStringLiteral("GetLayout: %1").arg(layout.errorMessage()));
        return 1;
    }
    MenuEntry root;
    Read(qvariant_cast<QDBusArgument>(layout.arguments().at(1)), root);
    QStringList labels;
    int beenden = -1;
    for (const MenuEntry& entry : root.children) {
        if (entry.properties.value(QStringLiteral("type")).toString() == u"separator")
            continue;
        const QString label = entry.properties.value(QStringLiteral("label")).toString().remove(u'_');
        labels << label;
        if (label == u"Beenden")
            beenden = entry.id;
    }
    if (labels != QStringList{QStringLiteral("Fristuhr öffnen"), QStringLiteral("Anpassen …"),
                              QStringLiteral("Meilensteine melden"), QStringLiteral("Beenden")})
        Fail(QStringLiteral("menu: %1").arg(labels.join(QStringLiteral(" | "))));

    // The milestone, told once.
    if (!QTest::qWaitFor([&] { return !notifications.received.isEmpty(); }, 5000))
        Fail(QStringLiteral("no milestone was told"));
    else if (notifications.bodies() != QStringList{toolTip})
        Fail(QStringLiteral("milestones told: %1").arg(notifications.bodies().join(QStringLiteral(" | "))));

    // A click opens the main window, a normal start's; closing it leaves the entry.
    QDBusInterface itemCalls(item, QStringLiteral("/StatusNotifierItem"),
                             QStringLiteral("org.kde.StatusNotifierItem"), bus);
    itemCalls.call(QStringLiteral("Activate"), 0, 0);
    const QString mainTitle = QStringLiteral("Quindal's Fristuhr");
    if (!QTest::qWaitFor([&] { return !Windows(mainTitle).isEmpty(); }, 10000)) {
        Fail(QStringLiteral("a click opened no window"));
    } else {
        // The window manager's close, which the main window takes as OK (a key typed by xdotool into a
        // window that goes meanwhile can stay pressed in the server and repeat into the next one).
        const QString id = QStringLiteral("0x%1").arg(Windows(mainTitle).front().toULong(), 0, 16);
        QProcess::execute(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), id});
        if (!QTest::qWaitFor([&] { return Windows(mainTitle).isEmpty(); }, 10000))
            Fail(QStringLiteral("the window did not close"));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 300);
        if (fristuhr.state() != QProcess::Running)
            Fail(QStringLiteral("the entry ended with its window"));
    }

    // "Beenden" ends the program.
    menu.call(QStringLiteral("Event"), beenden, QStringLiteral("clicked"),
              QVariant::fromValue(QDBusVariant(QVariant(0))), 0u);
    if (!fristuhr.waitForFinished(10000))
        Fail(QStringLiteral("\"Beenden\" did not end the program"));
    else if (fristuhr.exitStatus() != QProcess::NormalExit || fristuhr.exitCode() != 0)
        Fail(QStringLiteral("the program ended with %1").arg(fristuhr.exitCode()));
    if (fristuhr.state() != QProcess::NotRunning) {
        fristuhr.kill();
        fristuhr.waitForFinished(5000);
    }
    if (failures == 0)
        std::puts("ok (panel): StatusNotifierItem");
    return failures == 0 ? 0 : 1;
}

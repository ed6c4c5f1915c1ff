// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the program's own StatusNotifierItem, read over a session bus of the test's own as a panel reads
// it, from a connection of the panel's own: registration with the watcher (again when the watcher comes
// back), Id, Title, tooltip and icon pictures, and the menu as com.canonical.dbusmenu.
#include "desktop/StatusNotifierItem.h"
#include "tests/support/StatusNotifierWatcher.h"

#include <tuple>

#include <QAction>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusVariant>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The panel's side: a connection of its own.
QDBusConnection Panel() {
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"panel"_s);
}

// A call from the panel's connection, answered by the item in this thread: the event loop runs meanwhile.
QDBusMessage Call(const QString& service, const QString& path, const QString& interface,
                  const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    QDBusPendingCall pending = Panel().asyncCall(call, 5000);
    std::ignore = QTest::qWaitFor([&] { return pending.isFinished(); }, 6000);
    return pending.reply();
}

QVariant Property(const QString& service, const QString& path, const QString& interface,
                  const QString& name) {
    const QDBusMessage reply =
        Call(service, path, u"org.freedesktop.DBus.Properties"_s, u"Get"_s, {interface, name});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return qvariant_cast<QDBusVariant>(reply.arguments().front()).variant();
}

QIcon RedIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

// An icon's pictures as the item sends them, a(iiay): width, height, bytes.
struct Picture {
    int width = 0;
    int height = 0;
    QByteArray bytes;
};

QList<Picture> Pictures(const QDBusArgument& array) {
    QList<Picture> pictures;
    array.beginArray();
    while (!array.atEnd()) {
        Picture picture;
        array.beginStructure();
        array >> picture.width >> picture.height >> picture.bytes;
        array.endStructure();
        pictures << picture;
    }
    array.endArray();
    return pictures;
}

// The menu's entries below the root: (label, toggle-state or -1, type).
struct Entry {
    int id;
    QString label;
    int toggle;
    QString type;
};

QList<Entry> Entries(const QString& service) {
    const QDBusMessage reply =
        Call(service, u"/MenuBar"_s, u"com.canonical.dbusmenu"_s, u"GetLayout"_s, {0, -1, QStringList{}});
    QList<Entry> entries;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
        return entries;
    const auto layout = qvariant_cast<QDBusArgument>(reply.arguments().at(1));
    int id = 0;
    QVariantMap properties;
    layout.beginStructure();
    layout >> id >> properties;
    layout.beginArray();
    while (!layout.atEnd()) {
        QDBusVariant child;
        layout >> child;
        const auto item = qvariant_cast<QDBusArgument>(child.variant());
        int childId = 0;
        QVariantMap childProperties;
        item.beginStructure();
        item >> childId >> childProperties;
        item.endStructure();
        entries.append({childId, childProperties.value(u"label"_s).toString(),
                        childProperties.contains(u"toggle-state"_s)
                            ? childProperties.value(u"toggle-state"_s).toInt()
                            : -1,
                        childProperties.value(u"type"_s).toString()});
    }
    layout.endArray();
    layout.endStructure();
    return entries;
}

} // namespace

class SignalCounter : public QObject {
    Q_OBJECT

public:
    int n = 0;

public Q_SLOTS:
    void count() { ++n; }
};

class TestStatusNotifierItem : public QObject {
    Q_OBJECT

    StatusNotifierWatcher watcher_;
    QMenu menu_;
    QAction* open_ = nullptr;
    QAction* toggle_ = nullptr;
    QAction* end_ = nullptr;

    // The panel's watcher on the bus, registered once.
    void ensureWatcher() {
        if (!watching_)
            QVERIFY(watcher_.registerOnTheBus());
        watching_ = true;
    }
    bool watching_ = false;

private Q_SLOTS:
    void initTestCase() {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus: run through with_session_bus.sh");
        open_ = menu_.addAction(u"&Fristuhr öffnen"_s);
        toggle_ = menu_.addAction(u"&Meilensteine melden"_s);
        toggle_->setCheckable(true);
        toggle_->setChecked(true);
        menu_.addSeparator();
        end_ = menu_.addAction(u"&Beenden"_s);
    }

    void withoutAWatcherItSaysSo() {
        StatusNotifierItem item(&menu_, nullptr);
        QVERIFY(!item.show());
    }

    void readAsAPanelReadsIt() {
        ensureWatcher();
        StatusNotifierItem item(&menu_, nullptr);
        item.setIcon(RedIcon());
        item.setToolTip(u"Noch 127 Arbeitstage bis zum 30.06.2027"_s);
        item.setTitle(u"Fristuhr: noch 127 Arbeitstage"_s);
        QVERIFY(item.show());
        QCOMPARE(watcher_.items(), QStringList{item.serviceName()});
        const QString service = item.serviceName(), path = u"/StatusNotifierItem"_s,
                      sni = u"org.kde.StatusNotifierItem"_s;
        QCOMPARE(Property(service, path, sni, u"Title"_s).toString(), u"Fristuhr: noch 127 Arbeitstage"_s);
        QCOMPARE(Property(service, path, sni, u"Id"_s).toString(), QCoreApplication::applicationName());
        QCOMPARE(Property(service, path, sni, u"Status"_s).toString(), u"Active"_s);
        QCOMPARE(Property(service, path, sni, u"Category"_s).toString(), u"ApplicationStatus"_s);
        QCOMPARE(qvariant_cast<QDBusObjectPath>(Property(service, path, sni, u"Menu"_s)).path(),
                 u"/MenuBar"_s);

        // The tooltip: (icon name, pictures, title, text), the line its title.
        const auto tip = qvariant_cast<QDBusArgument>(Property(service, path, sni, u"ToolTip"_s));
        QString iconName, title, text;
        tip.beginStructure();
        tip >> iconName;
        std::ignore = Pictures(tip);
        tip >> title >> text;
        tip.endStructure();
        QCOMPARE(title, u"Noch 127 Arbeitstage bis zum 30.06.2027"_s);

        // The pictures: each size a panel draws, ARGB32 in network byte order (red: 0xffff0000).
        const auto pixmaps = qvariant_cast<QDBusArgument>(Property(service, path, sni, u"IconPixmap"_s));
        QList<int> sizes;
        for (const Picture& picture : Pictures(pixmaps)) {
            QCOMPARE(picture.bytes.size(), qsizetype(picture.width) * picture.height * 4);
            QCOMPARE(picture.bytes.left(4), QByteArray("\xff\xff\x00\x00", 4));
            sizes << picture.width;
        }
        for (const int size : {16, 22, 24, 32})
            QVERIFY2(sizes.contains(size), qPrintable(u"no %1 px picture"_s.arg(size)));
    }

    // A change reaches the panel as the interface's signal, and only a change does.
    void changesAreSignalled() {
        ensureWatcher();
        StatusNotifierItem item(&menu_, nullptr);
        item.setTitle(u"Fristuhr: noch 9 Tage"_s);
        QVERIFY(item.show());
        SignalCounter titles, tips, layouts;
        QDBusConnection panel = Panel();
        const QString sni = u"org.kde.StatusNotifierItem"_s;
        QVERIFY(panel.connect(item.serviceName(), u"/StatusNotifierItem"_s, sni, u"NewTitle"_s, &titles,
                              SLOT(count())));
        QVERIFY(panel.connect(item.serviceName(), u"/StatusNotifierItem"_s, sni, u"NewToolTip"_s, &tips,
                              SLOT(count())));
        QVERIFY(panel.connect(item.serviceName(), u"/MenuBar"_s, u"com.canonical.dbusmenu"_s,
                              u"LayoutUpdated"_s, &layouts, SLOT(count())));
        item.setTitle(u"Fristuhr: noch 8 Tage"_s);
        item.setTitle(u"Fristuhr: noch 8 Tage"_s); // the same again: no signal
        item.setToolTip(u"Noch 8 Tage bis zum 24.12.2026"_s);
        toggle_->setChecked(!toggle_->isChecked());
        QTRY_COMPARE(titles.n, 1);
        QTRY_COMPARE(tips.n, 1);
        QTRY_VERIFY(layouts.n >= 1);
        QCOMPARE(Property(item.serviceName(), u"/StatusNotifierItem"_s, sni, u"Title"_s).toString(),
                 u"Fristuhr: noch 8 Tage"_s);
        toggle_->setChecked(!toggle_->isChecked());
        QTest::qWait(100);
        QCOMPARE(titles.n, 1);
    }

    void menuAsDbusmenu() {
        toggle_->setChecked(true);
        ensureWatcher();
        StatusNotifierItem item(&menu_, nullptr);
        QVERIFY(item.show());
        QList<Entry> entries = Entries(item.serviceName());
        QCOMPARE(entries.size(), 4);
        QCOMPARE(entries[0].label, u"_Fristuhr öffnen"_s);
        QCOMPARE(entries[0].toggle, -1);
        QCOMPARE(entries[1].label, u"_Meilensteine melden"_s);
        QCOMPARE(entries[1].toggle, 1);
        QCOMPARE(entries[2].type, u"separator"_s);
        QCOMPARE(entries[3].label, u"_Beenden"_s);

        // A click triggers the action, after the host has its answer.
        QSignalSpy opened(open_, &QAction::triggered);
        Call(item.serviceName(), u"/MenuBar"_s, u"com.canonical.dbusmenu"_s, u"Event"_s,
             {entries[0].id, u"clicked"_s, QVariant::fromValue(QDBusVariant(0)), 0u});
        QTRY_COMPARE(opened.size(), 1);
        // The check mark follows the action.
        toggle_->setChecked(false);
        QTRY_COMPARE(Entries(item.serviceName()).at(1).toggle, 0);
        toggle_->setChecked(true);
    }

    void registersAgainWhenTheWatcherComesBack() {
        ensureWatcher();
        StatusNotifierItem item(&menu_, nullptr);
        QVERIFY(item.show());
        // The panel restarts: its watcher leaves the bus and comes back, knowing no item.
        QDBusConnection::sessionBus().unregisterService(u"org.kde.StatusNotifierWatcher"_s);
        watcher_.forget();
        QVERIFY(QDBusConnection::sessionBus().registerService(u"org.kde.StatusNotifierWatcher"_s));
        QTRY_COMPARE(watcher_.items(), QStringList{item.serviceName()});
    }
};

QTEST_MAIN(TestStatusNotifierItem)
#include "tst_StatusNotifierItem.moc"

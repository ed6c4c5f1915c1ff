// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the panel entry's milestones: told to a notification service of the test's own on a session bus
// of its own, each once per target, across a restart, at midnight, on the day itself; kept in the file only
// once told; never while turned off or where no service takes them.
#include "core/Clock.h"
#include "core/DateText.h"
#include "tests/support/NotificationServer.h"
#include "tests/support/TestFiles.h"
#include "tests/support/windows/WindowFixture.h"
#include "ui/panel/PanelEntry.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/SystemClose.h"

#include <memory>
#include <optional>

#include <QAction>
#include <QDBusConnection>
#include <QTimer>

using namespace std::chrono;
using namespace Qt::StringLiterals;

namespace {

// Tuesday, 15.12.2026.
const DateValue Today = ToDateValue(2026y / December / 15);

QByteArray Day(DateValue day) {
    return QByteArray::fromStdString(DateToText(day));
}

QByteArray Settings(DateValue target, bool workdays, const QByteArray& more = {}) {
    return "[Common]\r\nZielDatum=" + Day(target) + "\r\nNurWerktage=" + (workdays ? "1" : "0") +
           "\r\nZielTagBeschr=Ende der Winterpause\r\n" + more;
}

} // namespace

class TestPanelMilestones : public QObject {
    Q_OBJECT

    WindowFixture fixture_;
    std::optional<NotificationServer> server_;
    std::optional<SystemCloseRequests> closeRequests_;
    std::unique_ptr<PanelEntry> panel_;

    void start() {
        closeRequests_.emplace(fixture_.settings(), fixture_.state());
        panel_ = std::make_unique<PanelEntry>(fixture_.settings(), fixture_.state(), *closeRequests_);
    }
    void stopTheEntry() {
        panel_.reset();
        closeRequests_.reset();
    }
    // Every answer the bus had to give has been given.
    static void settle() { QTest::qWait(300); }
    void nextDay(DateValue day) {
        Clock::SetFixedToday(day);
        auto* timer = panel_->findChild<QTimer*>(u"DayChangeTimer"_s);
        QVERIFY(timer);
        timer->start(0);
        settle();
    }
    QAction* milestonesItem() {
        for (QAction* action : panel_->menu().actions()) {
            if (action->text() == u"&Meilensteine melden")
                return action;
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase() {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus: run through with_session_bus.sh");
    }
    void init() {
        fixture_.start(Today);
        server_.emplace();
        QVERIFY(server_->registerOnTheBus());
    }
    void cleanup() {
        stopTheEntry();
        server_.reset();
        Clock::SetFixedToday(std::nullopt);
        fixture_.stop();
    }

    // The count at start, what is told (nothing: empty), and what the file then keeps.
    void toldOnStart_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QByteArray>("kept");
        const DateValue in100 = Today + 100, in101 = Today + 101;
        QTest::newRow("101 days left") << Settings(in101, false) << QString() << QByteArray();
        QTest::newRow("100 days left")
            << Settings(in100, false) << u"Noch 100 Tage bis zum 25.03.2027, Ende der Winterpause"_s
            << "MeilensteinGemeldet=25.03.2027,100"_ba;
        QTest::newRow("50 days left, 100 told")
            << Settings(Today + 50, false, "MeilensteinGemeldet=" + Day(Today + 50) + ",100\r\n")
            << u"Noch 50 Tage bis zum 03.02.2027, Ende der Winterpause"_s
            << "MeilensteinGemeldet=03.02.2027,50"_ba;
        QTest::newRow("8 days left, 50 told: 10, not each between")
            << Settings(Today + 8, false, "MeilensteinGemeldet=" + Day(Today + 8) + ",50\r\n")
            << u"Noch 8 Tage bis zum 23.12.2026, Ende der Winterpause"_s
            << "MeilensteinGemeldet=23.12.2026,10"_ba;
        QTest::newRow("20 told, 20 left")
            << Settings(Today + 20, false, "MeilensteinGemeldet=" + Day(Today + 20) + ",20\r\n") << QString()
            << "MeilensteinGemeldet=04.01.2027,20"_ba;
        QTest::newRow("told for another target")
            << Settings(Today + 5, false, "MeilensteinGemeldet=" + Day(Today + 6) + ",1\r\n")
            << u"Noch 5 Tage bis zum 20.12.2026, Ende der Winterpause"_s
            << "MeilensteinGemeldet=20.12.2026,5"_ba;
        // Tuesday to Tuesday: 5 workdays.
        QTest::newRow("5 workdays left")
            << Settings(Today + 7, true) << u"Noch 5 Arbeitstage bis zum 22.12.2026, Ende der Winterpause"_s
            << "MeilensteinGemeldet=22.12.2026,5"_ba;
        QTest::newRow("1 day left") << Settings(Today + 1, false)
                                    << u"Noch 1 Tag bis zum 16.12.2026, Ende der Winterpause"_s
                                    << "MeilensteinGemeldet=16.12.2026,1"_ba;
        QTest::newRow("the day itself") << Settings(Today, false) << u"Heute: Ende der Winterpause"_s
                                        << "MeilensteinGemeldet=15.12.2026,0"_ba;
        QTest::newRow("the day itself, no description")
            << "[Common]\r\nZielDatum=15.12.2026\r\nNurWerktage=0\r\n"_ba << u"Heute: 15.12.2026"_s
            << "MeilensteinGemeldet=15.12.2026,0"_ba;
        QTest::newRow("the day past") << Settings(Today - 1, false) << QString() << QByteArray();
        QTest::newRow("turned off") << Settings(in100, false, "Meilensteine=0\r\n") << QString()
                                    << QByteArray();
    }
    void toldOnStart() {
        QFETCH(QByteArray, file);
        QFETCH(QString, told);
        QFETCH(QByteArray, kept);
        fixture_.writeSettings(file);
        start();
        settle();
        QCOMPARE(server_->bodies(), told.isEmpty() ? QStringList{} : QStringList{told});
        const QByteArray now = ReadAll(fixture_.settingsFile());
        if (kept.isEmpty())
            QCOMPARE(now, file); // nothing told, nothing written
        else
            QVERIFY2(now.contains(kept + "\r\n"), now.constData());
        if (!told.isEmpty()) {
            const NotificationServer::Notification& notification = server_->received.front();
            QCOMPARE(notification.summary, u"Fristuhr"_s);
            QCOMPARE(notification.hints.value(u"desktop-entry"_s).toString(),
                     QGuiApplication::desktopFileName());
        }

        // Started again (a new login): nothing told twice.
        stopTheEntry();
        start();
        settle();
        QCOMPARE(server_->received.size(), told.isEmpty() ? 0 : 1);
    }

    // Left on over midnight: 51 days left, then 50; the day after the last workday, then the day itself.
    void toldAtMidnight() {
        fixture_.writeSettings(
            Settings(Today + 51, false, "MeilensteinGemeldet=" + Day(Today + 51) + ",100\r\n"));
        start();
        settle();
        QVERIFY(server_->received.isEmpty());
        nextDay(Today + 1);
        QCOMPARE(server_->bodies(), QStringList{u"Noch 50 Tage bis zum 04.02.2027, Ende der Winterpause"_s});
        nextDay(Today + 2);
        QCOMPARE(server_->received.size(), 1); // 49: no milestone
        nextDay(Today + 51);
        QCOMPARE(server_->bodies().last(), u"Heute: Ende der Winterpause"_s);
        QVERIFY(ReadAll(fixture_.settingsFile()).contains("MeilensteinGemeldet=04.02.2027,0\r\n"));
    }

    // "Meilensteine melden" turns them off (kept in the file) and on again (the milestone due is told then).
    void menuItemTurnsThemOffAndOn() {
        fixture_.writeSettings(Settings(Today + 21, false));
        start();
        settle();
        QCOMPARE(server_->received.size(), 1); // 21 left: the 50 milestone
        QAction* item = milestonesItem();
        QVERIFY(item && item->isCheckable() && item->isChecked());
        item->trigger();
        QVERIFY(!item->isChecked());
        QVERIFY(ReadAll(fixture_.settingsFile()).contains("Meilensteine=0\r\n"));
        nextDay(Today + 1);
        QCOMPARE(server_->received.size(), 1); // 20 left, off
        item->trigger();
        settle();
        QVERIFY(item->isChecked());
        QVERIFY(ReadAll(fixture_.settingsFile()).contains("Meilensteine=1\r\n"));
        QCOMPARE(server_->bodies().last(), u"Noch 20 Tage bis zum 05.01.2027, Ende der Winterpause"_s);
    }

    // No service, or one that refuses: nothing is kept, the file keeps its bytes, and a service that comes
    // later is told at the next count.
    void nothingKeptWhereNothingWasTold_data() {
        QTest::addColumn<bool>("refusing");
        QTest::newRow("no service") << false;
        QTest::newRow("a service that refuses") << true;
    }
    void nothingKeptWhereNothingWasTold() {
        QFETCH(bool, refusing);
        if (refusing)
            server_->refuse = true;
        else
            server_.reset();
        const QByteArray file = Settings(Today + 11, false);
        fixture_.writeSettings(file);
        start();
        settle();
        QCOMPARE(ReadAll(fixture_.settingsFile()), file);
        if (!refusing) {
            server_.emplace();
            QVERIFY(server_->registerOnTheBus());
        }
        server_->refuse = false;
        nextDay(Today + 1);
        QCOMPARE(server_->bodies(), QStringList{u"Noch 10 Tage bis zum 26.12.2026, Ende der Winterpause"_s});
    }
};

QTEST_MAIN(TestPanelMilestones)
#include "tst_PanelMilestones.moc"

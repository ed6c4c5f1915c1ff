// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the one panel entry where there is no session bus: the lock file keeps a second start out, and
// goes with the first. (With a bus, tests/sessions/check_panel.sh starts the program twice.)
#include "desktop/PanelInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPanelInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // No bus, and none that libdbus could start by itself.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/fristuhr-test-bus");
        qunsetenv("DISPLAY");
    }

    void theLockKeepsASecondOut() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString lock = dir.filePath(u"Fristuhr.INI.panel-lock"_s);
        {
            PanelInstance first(lock);
            QCOMPARE(first.claim(), PanelInstance::Claim::First);
            PanelInstance second(lock);
            QCOMPARE(second.claim(), PanelInstance::Claim::AnotherRuns);
        }
        QVERIFY(!QFileInfo::exists(lock)); // gone with the first
        PanelInstance later(lock);
        QCOMPARE(later.claim(), PanelInstance::Claim::First);
    }

    // A folder the lock cannot be made in keeps no entry out.
    void noLockNoRefusal() {
        PanelInstance instance(u"/nonexistent/folder/Fristuhr.INI.panel-lock"_s);
        QCOMPARE(instance.claim(), PanelInstance::Claim::First);
    }
};

QTEST_GUILESS_MAIN(TestPanelInstance)
#include "tst_PanelInstance.moc"

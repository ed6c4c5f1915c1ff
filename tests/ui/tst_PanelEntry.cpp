// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the panel entry: its tooltip is the countdown line, made again at midnight, when another
// instance saves, and when the main window it opened closes; the file is only read.
#include "core/Clock.h"
#include "core/DateText.h"
#include "tests/support/TestFiles.h"
#include "tests/support/windows/Controls.h"
#include "tests/support/windows/ModalDriver.h"
#include "tests/support/windows/WindowFixture.h"
#include "ui/panel/PanelEntry.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/SystemClose.h"

#include <memory>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

using namespace std::chrono;
using namespace Qt::StringLiterals;

namespace {

// Tuesday, 15.12.2026.
const DateValue Today = ToDateValue(2026y / December / 15);

QByteArray Settings(const QByteArray& target, bool workdays, const QByteArray& description = {}) {
    return "[Common]\r\nZielDatum=" + target + "\r\nNurWerktage=" + (workdays ? "1" : "0") +
           "\r\nZielTagBeschr=" + description + "\r\n";
}

} // namespace

class TestPanelEntry : public QObject {
    Q_OBJECT

    WindowFixture fixture_;
    std::optional<SystemCloseRequests> closeRequests_;
    std::unique_ptr<PanelEntry> panel_;

    void startWith(const QByteArray& file) {
        fixture_.writeSettings(file);
        closeRequests_.emplace(fixture_.settings(), fixture_.state());
        panel_ = std::make_unique<PanelEntry>(fixture_.settings(), fixture_.state(), *closeRequests_);
    }

    QString toolTip() const { return panel_->trayIcon()->toolTip(); }
    QAction* menuAction(const QString& text) const {
        for (QAction* action : panel_->menu().actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    // Another instance's save, from a process of its own: a new file renamed into place, or the same file
    // written over (an editor's way).
    void savedElsewhere(const QByteArray& bytes, bool renamed) {
        const QString file = fixture_.settingsFile();
        WriteAll(file + u".neu"_s, bytes);
        const QString script =
            renamed ? u"mv \"$1.neu\" \"$1\""_s : u"cat \"$1.neu\" > \"$1\"; rm \"$1.neu\""_s;
        QCOMPARE(QProcess::execute(u"sh"_s, {u"-c"_s, script, u"sh"_s, file}), 0);
    }

private Q_SLOTS:
    void init() { fixture_.start(Today); }
    void cleanup() {
        panel_.reset();
        closeRequests_.reset();
        Clock::SetFixedToday(std::nullopt);
        fixture_.stop();
    }

    void toolTipIsTheLine_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("workdays, described")
            << Settings("08.01.2027", true, "Ende der Winterpause")
            << u"Noch 18 Arbeitstage bis zum 08.01.2027, Ende der Winterpause"_s;
        QTest::newRow("days") << Settings("24.12.2026", false) << u"Noch 9 Tage bis zum 24.12.2026"_s;
        QTest::newRow("one day") << Settings("16.12.2026", false) << u"Noch 1 Tag bis zum 16.12.2026"_s;
        QTest::newRow("past") << Settings("01.12.2026", false) << u"Noch 0 Tage bis zum 01.12.2026"_s;
        QTest::newRow("no target") << QByteArray("[Common]\r\nNurWerktage=1\r\n")
                                   << u"Fristuhr: Es ist noch kein Ziel-Datum gewählt."_s;
    }

    void toolTipIsTheLine() {
        QFETCH(QByteArray, file);
        QFETCH(QString, toolTip);
        startWith(file);
        QCOMPARE(this->toolTip(), toolTip);
        QVERIFY(!panel_->trayIcon()->icon().isNull());
        QVERIFY(!QFileInfo::exists(fixture_.settingsFile() + u".bak"_s));
        QCOMPARE(ReadAll(fixture_.settingsFile()), file); // only read
    }

    // Left on over midnight, the count is of the new day.
    void midnightCountsAgain() {
        startWith(Settings("24.12.2026", false));
        QCOMPARE(toolTip(), u"Noch 9 Tage bis zum 24.12.2026"_s);
        auto* timer = panel_->findChild<QTimer*>(u"DayChangeTimer"_s);
        QVERIFY(timer);
        Clock::SetFixedToday(Today + 1);
        timer->start(0);
        QTRY_COMPARE(toolTip(), u"Noch 8 Tage bis zum 24.12.2026"_s);
    }

    void anotherInstanceSaved_data() {
        QTest::addColumn<bool>("renamed");
        QTest::newRow("a new file renamed into place") << true;
        QTest::newRow("the file written over") << false;
    }

    // A save elsewhere shows, however often the file is replaced.
    void anotherInstanceSaved() {
        QFETCH(bool, renamed);
        startWith(Settings("24.12.2026", false));
        savedElsewhere(Settings("31.12.2026", false, "Silvester"), renamed);
        QTRY_COMPARE(toolTip(), u"Noch 16 Tage bis zum 31.12.2026, Silvester"_s);
        savedElsewhere(Settings("08.01.2027", true), renamed);
        QTRY_COMPARE(toolTip(), u"Noch 18 Arbeitstage bis zum 08.01.2027"_s);
    }

    // While the main window is open it owns the settings; its close shows what it saved, a change saved
    // meanwhile by another instance included.
    void windowOpenedFromThePanel() {
        startWith(Settings("24.12.2026", false, "Heiligabend"));
        panel_->openWindow();
        TFristuhrMainForm* window = panel_->window();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(!window->inCheckMode());
        QVERIFY(Control<QPushButton>(window, "AnpassenBitBtn")->isVisible()); // a normal start's window

        savedElsewhere(Settings("24.12.2026", true, "Heiligabend"), true);
        QTest::qWait(600);
        QCOMPARE(toolTip(), u"Noch 9 Tage bis zum 24.12.2026, Heiligabend"_s); // not read meanwhile
        Control<QPushButton>(window, "OkBitBtn")->click();
        QTRY_VERIFY(!panel_->window());
        QTRY_COMPARE(toolTip(), u"Noch 7 Arbeitstage bis zum 24.12.2026, Heiligabend"_s);
        QVERIFY(ReadAll(fixture_.settingsFile()).contains("NurWerktage=1"));
    }

    // The window opened again shows the icons of the first: pictures made anew for each opening fill the
    // pixmap cache, and the entry grows with every click all day.
    void eachOpeningSharesItsIcons() {
        startWith(Settings("24.12.2026", false));
        std::optional<std::pair<qint64, qint64>> first;
        for (int opening = 0; opening < 3; ++opening) {
            panel_->openWindow();
            TFristuhrMainForm* window = panel_->window();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const std::pair keys{window->windowIcon().cacheKey(),
                                 Control<QPushButton>(window, "OkBitBtn")->icon().cacheKey()};
            if (first)
                QCOMPARE(keys, *first);
            first = keys;
            window->close();
            QTRY_VERIFY(!panel_->window());
        }
        // The panel's own picture too, while its number stays: the close's recount makes none anew.
        const qint64 shown = panel_->trayIcon()->icon().cacheKey();
        panel_->openWindow();
        panel_->window()->close();
        QTRY_VERIFY(!panel_->window());
        QTest::qWait(400); // the file's watch has settled
        QCOMPARE(panel_->trayIcon()->icon().cacheKey(), shown);
    }

    // "Anpassen …" opens the window and its settings editor; "Fristuhr öffnen" only the window, once.
    void menuOpensTheWindowAndTheEditor() {
        startWith(Settings("24.12.2026", false));
        bool editorOpened = false;
        WhenModalOpens([&](QWidget* editor) {
            editorOpened = editor->objectName() == u"TageEingabeForm"_s;
            Control<QPushButton>(editor, "AbbruchBitBtn")->click();
        });
        menuAction(u"&Anpassen …"_s)->trigger();
        QTRY_VERIFY(editorOpened);
        TFristuhrMainForm* window = panel_->window();
        QVERIFY(window && window->isVisible());
        menuAction(u"&Fristuhr öffnen"_s)->trigger();
        QCOMPARE(panel_->window(), window);
    }

    // "Beenden" while the settings editor holds what OK would take asks before dropping it; "Zurück"
    // leaves the editor as it was. Nothing changed: it ends without a word.
    void endingAsksForTheEditorsChanges_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("ended");
        QTest::newRow("nothing changed") << u"none"_s << false << false << true;
        QTest::newRow("workdays ticked, stays") << u"workdays"_s << false << true << false;
        QTest::newRow("workdays ticked, ends") << u"workdays"_s << true << true << true;
        QTest::newRow("description typed, stays") << u"description"_s << false << true << false;
        QTest::newRow("a digit of the target typed, stays") << u"digit"_s << false << true << false;
    }
    void endingAsksForTheEditorsChanges() {
        QFETCH(QString, change);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(bool, ended);
        startWith(Settings("24.12.2026", false));
        fixture_.recorder().endDroppingChanges = answer;
        bool editorStayed = false, answered = false;
        WhenModalOpens([&](QWidget* editor) {
            if (change == u"workdays")
                Control<QCheckBox>(editor, "WorkdaysOnlyCheckBox")->click();
            else if (change == u"description")
                QTest::keyClicks(Control<QLineEdit>(editor, "ZielTagBeschreibungsEdit"), u"Feier"_s);
            else if (change == u"digit")
                QTest::keyClick(Control<QWidget>(editor, "ZielDatum_DateTimePicker"), Qt::Key_3);
            menuAction(u"&Beenden"_s)->trigger();
            editorStayed = editor->isVisible();
            if (editorStayed)
                Control<QPushButton>(editor, "AbbruchBitBtn")->click();
            answered = true;
        });
        menuAction(u"&Anpassen …"_s)->trigger();
        QTRY_VERIFY(answered);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        const QStringList questions = fixture_.recorder().events.filter(u"end dropping changes?"_s);
        QCOMPARE(questions.size(), asked ? 1 : 0);
        QCOMPARE(editorStayed, !ended);
        if (ended)
            QTRY_VERIFY(!panel_->window());
        else
            QVERIFY(panel_->window() && panel_->window()->isVisible());
    }

    // The menu's four entries, each with an access key.
    void menu() {
        startWith(Settings("24.12.2026", false));
        QStringList texts;
        for (const QAction* action : panel_->menu().actions()) {
            if (!action->isSeparator())
                texts << action->text();
        }
        QCOMPARE(texts, (QStringList{u"&Fristuhr öffnen"_s, u"&Anpassen …"_s, u"&Meilensteine melden"_s,
                                     u"&Beenden"_s}));
    }
};

QTEST_MAIN(TestPanelEntry)
#include "tst_PanelEntry.moc"

// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the settings editor's holiday-list menu: the Länder's public holidays, calendar files (chosen
// or dropped), deleting past entries; driven from the main window's Anpassen button.
#include "core/DateText.h"
#include "desktop/CalendarFile.h"
#include "platform/ProfileFile.h"
#include "tests/support/TestFiles.h"
#include "tests/support/windows/Controls.h"
#include "tests/support/windows/ModalDriver.h"
#include "tests/support/windows/QtWords.h"
#include "tests/support/windows/WindowFixture.h"
#include "ui/controls/DatePicker.h"
#include "ui/looks/DesignStyle.h"
#include "ui/windows/FeiertageMenu.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/SettingsEditor.h"

#include <csignal>
#include <memory>
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace std::chrono;
using namespace Qt::StringLiterals;

namespace {

// Tuesday, 15.12.2026.
const DateValue Today = ToDateValue(2026y / December / 15);

QStringList Lines(QComboBox* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->itemText(i);
    return lines;
}

QStringList Lines(QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// An item's text without its access key's mark.
QString Plain(const QAction* action) {
    return QString(action->text()).remove(u'&');
}

// The texts of a menu's items, "-" for a separator.
QStringList Texts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? u"-"_s : Plain(action));
    return texts;
}

QAction* Item(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (Plain(action) == text)
            return action;
    }
    return nullptr;
}

// Answers the next popup menu once it is open, then closes it; gives up after 5 s. The timer it gives
// can be deleted to stop waiting.
QTimer* WhenMenuOpens(std::function<void(QMenu*)> answer) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout,
                     [timer, deadline = QDeadlineTimer(5000), answer = std::move(answer)] {
                         auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                         if (!menu && !deadline.hasExpired())
                             return;
                         timer->stop();
                         timer->deleteLater();
                         if (menu) {
                             answer(menu);
                             menu->close();
                         }
                     });
    timer->start();
    return timer;
}

const QString LandMenu = u"Gesetzliche Feiertage eintragen"_s;
const QString CalendarItem = u"Feiertage aus Kalenderdatei eintragen …"_s;
const QString PastItem = u"Vergangene Feiertage löschen"_s;

} // namespace

class TestFeiertageMenu : public QObject {
    Q_OBJECT

    WindowFixture fixture_;
    std::unique_ptr<TFristuhrMainForm> form_;
    QTemporaryDir files_;

    // The main window on a settings file of these bytes.
    void startWith(const QByteArray& file) {
        fixture_.writeSettings(file);
        form_ = std::make_unique<TFristuhrMainForm>(fixture_.settings(), fixture_.state(), false);
        form_->show();
    }

    // Workdays only, target Friday 08.01.2027, holidays on 01.12.2026 (past) and 24.12.2026.
    void start(const QByteArray& extra = {}) {
        startWith("[Feiertage_Namen]\n1=Vorbei\n2=Heiligabend\n[Feiertage_Datum]\n1=01.12.2026\n"
                  "2=24.12.2026\n[Common]\nAnzahlFeiertage=2\nNurWerktage=1\nZielDatum=08.01.2027\n" +
                  extra);
    }

    // The editor's week set in its work-week dialog to the days of bits (bit 0 Monday), with OK.
    static void setWeek(QWidget* editor, int bits) {
        WhenModalOpens([bits](QWidget* week) {
            for (int day = 0; day < 7; ++day)
                Control<QCheckBox>(week, QByteArray("Tag" + QByteArray::number(day + 1)).constData())
                    ->setChecked(bits & (1 << day));
            Control<QPushButton>(week, "OkBitBtn")->click();
        });
        Control<QPushButton>(editor, "WerktageButton")->click();
    }

    void edit(const std::function<void(QWidget*)>& inside) {
        WhenModalOpens([=](QWidget* editor) {
            inside(editor);
            Control<QPushButton>(editor, "AbbruchBitBtn")->click();
        });
        Control<QPushButton>(form_.get(), "AnpassenBitBtn")->click();
    }

    // Opens the list's menu from the keyboard and lets answer work in it; the chosen item's work, which
    // runs after the menu, is done when this returns.
    static void useMenu(QWidget* editor, std::function<void(QMenu*)> answer) {
        WhenMenuOpens(std::move(answer));
        QTest::keyClick(Control<QComboBox>(editor, "FeiertageComboBox"), Qt::Key_F10, Qt::ShiftModifier);
        QCoreApplication::processEvents();
    }

    // A drag of the files onto the editor, dropped where it was taken.
    static bool drop(QWidget* editor, const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = editor->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(editor, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(editor, &dropped);
        return true;
    }

    QString calendarFile(const QString& name, const QByteArray& bytes) {
        const QString path = files_.filePath(name);
        WriteAll(path, bytes);
        return path;
    }

    // A calendar reader of the test's own: a shell script.
    void useReader(const QByteArray& script) {
        const QString reader = calendarFile(u"reader"_s, "#!/bin/sh\n" + script + "\n");
        QFile::setPermissions(reader, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        SetCalendarReaderProgram(reader);
    }

    QString storedCount() const {
        return ProfileFile::fromBytes(ReadAll(fixture_.settingsFile()))
            .value(u"Common", u"AnzahlFeiertage", {});
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(UseGermanQtTexts()); }
    void init() { fixture_.start(Today); }

    void cleanup() {
        form_.reset();
        fixture_.stop();
    }

    // The right mouse button, the Menu key and Shift+F10 open the same menu.
    void opensFromMouseAndKeyboard_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("right mouse button") << u"mouse"_s;
        QTest::newRow("Menu key") << u"menu"_s;
        QTest::newRow("Shift+F10") << u"shift+f10"_s;
    }

    void opensFromMouseAndKeyboard() {
        QFETCH(QString, how);
        start();
        QStringList items, laender;
        edit([&](QWidget* editor) {
            WhenMenuOpens([&](QMenu* menu) {
                items = Texts(menu);
                if (QAction* sub = Item(menu, LandMenu); sub && sub->menu())
                    laender = Texts(sub->menu());
            });
            auto* list = Control<QComboBox>(editor, "FeiertageComboBox");
            if (how == u"mouse") { // what the window system makes of a press of the right button
                QContextMenuEvent click(QContextMenuEvent::Mouse, list->rect().center(),
                                        list->mapToGlobal(list->rect().center()));
                QApplication::sendEvent(list, &click);
            } else if (how == u"menu")
                QTest::keyClick(list, Qt::Key_Menu);
            else
                QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
        });
        QCOMPARE(items, (QStringList{LandMenu, CalendarItem, PastItem}));
        QCOMPARE(laender,
                 (QStringList{u"Baden-Württemberg"_s, u"Bayern"_s, u"Berlin"_s, u"Brandenburg"_s, u"Bremen"_s,
                              u"Hamburg"_s, u"Hessen"_s, u"Mecklenburg-Vorpommern"_s, u"Niedersachsen"_s,
                              u"Nordrhein-Westfalen"_s, u"Rheinland-Pfalz"_s, u"Saarland"_s, u"Sachsen"_s,
                              u"Sachsen-Anhalt"_s, u"Schleswig-Holstein"_s, u"Thüringen"_s}));
    }

    // The menu needs neither the main window nor the settings editor: on any dialog's list it enters into
    // the state it was given, on the week and up to the day it is told, and says that the table changed.
    void worksOnAnyDialog() {
        QDialog dialog;
        auto* list = new QComboBox(&dialog);
        list->setObjectName(u"FeiertageComboBox"_s);
        CountdownStateRecord state;
        auto* menu = new FeiertageMenu(&dialog, list, state,
                                       {[] { return ToDateValue(2027y / January / 8); },
                                        [] { return WorkWeek(0b0001111); }, [] { return true; }});
        int changed = 0;
        connect(menu, &FeiertageMenu::stateChanged, [&] { ++changed; });
        dialog.show();
        useMenu(&dialog, [](QMenu* opened) { Item(Item(opened, LandMenu)->menu(), u"Bayern"_s)->trigger(); });
        QCOMPARE(changed, 1);
        QCOMPARE(state.FeiertageLand, std::string("Bayern"));
        // Of 25.12. (a Friday), 26.12., 01.01. (a Friday) and 06.01., on Monday to Thursday:
        QCOMPARE(ValidFeiertage(state).size(), std::size_t(1));
        QCOMPARE(ValidFeiertage(state)[0].Datum, ToDateValue(2027y / January / 6));
        QCOMPARE(fixture_.state().AnzahlFeiertage, 0); // only the state it was given
        QCOMPARE(fixture_.recorder().events.size(), 1);
        QVERIFY2(
            fixture_.recorder().events.front().startsWith(
                u"Info: Gesetzliche Feiertage in Bayern bis zum 08.01.2027, nur Montag bis Donnerstag. 1 "
                u"Feiertag wurde eingetragen"_s),
            qPrintable(fixture_.recorder().events.front()));
    }

    // Every item has an access key of its own, and from the keyboard (Shift+F10, the Menu key, or the
    // context-menu request a platform makes of the Menu key) the menu opens with its first item highlighted
    // and no submenu open (Right or Enter opens the Länder); from the mouse nothing is highlighted.
    void accessKeysAndTheFirstItem_data() {
        QTest::addColumn<int>("opener");
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("keyboard");
        const int noKey = 0, noRequest = -1;
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << noRequest << true;
        QTest::newRow("Menu key") << int(Qt::Key_Menu) << noRequest << true;
        QTest::newRow("request from the keyboard") << noKey << int(QContextMenuEvent::Keyboard) << true;
        QTest::newRow("right mouse button") << noKey << int(QContextMenuEvent::Mouse) << false;
    }

    void accessKeysAndTheFirstItem() {
        QFETCH(int, opener);
        QFETCH(int, reason);
        QFETCH(bool, keyboard);
        start("FeiertageLand=Bayern\n");
        QStringList items, laender;
        QString highlighted;
        bool submenuOpen = true;
        edit([&](QWidget* editor) {
            WhenMenuOpens([&](QMenu* menu) {
                for (QAction* action : menu->actions())
                    items << action->text();
                for (QAction* action : Item(menu, LandMenu)->menu()->actions())
                    laender << action->text();
                highlighted = menu->activeAction() ? Plain(menu->activeAction()) : QString();
                submenuOpen = Item(menu, LandMenu)->menu()->isVisible();
            });
            auto* list = Control<QComboBox>(editor, "FeiertageComboBox");
            if (opener == Qt::Key_F10)
                QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
            else if (opener == Qt::Key_Menu)
                QTest::keyClick(list, Qt::Key_Menu);
            else {
                QContextMenuEvent request(QContextMenuEvent::Reason(reason), list->rect().center(),
                                          list->mapToGlobal(list->rect().center()));
                QApplication::sendEvent(list, &request);
            }
        });
        QVERIFY(!submenuOpen);
        QCOMPARE(items, (QStringList{u"&Gesetzliche Feiertage eintragen"_s,
                                     u"Feiertage aus &Kalenderdatei eintragen …"_s,
                                     u"&Vergangene Feiertage löschen"_s}));
        QCOMPARE(highlighted, keyboard ? LandMenu : QString());
        laender.removeAll(QString()); // the separator
        QCOMPARE(laender.size(), 17);
        QString keys;
        for (const QString& land : laender) {
            QCOMPARE(land.count(u'&'), 1);
            keys += land[land.indexOf(u'&') + 1].toLower();
        }
        for (const QChar key : keys)
            QVERIFY2(keys.count(key) == 1, qPrintable(keys));
    }

    // An item's work runs after the item's call returned (an assistive tool's press waits for that call);
    // its access key chooses it as the mouse does.
    void itemsRunAfterTheirCall() {
        start();
        bool pastThere = false;
        std::size_t after = 0;
        edit([&](QWidget* editor) {
            useMenu(editor, [&](QMenu* menu) {
                QTest::keyClick(menu, Qt::Key_V); // "&Vergangene Feiertage löschen"
                pastThere = IsFeiertag(fixture_.state(), ToDateValue(2026y / December / 1));
            });
            after = ValidFeiertage(fixture_.state()).size();
        });
        QVERIFY(pastThere);              // not yet deleted when the item's call returned
        QCOMPARE(after, std::size_t(1)); // deleted right after
    }

    // With workdays off the list is disabled, and so is its menu.
    void noMenuWhileTheListIsDisabled() {
        start();
        bool opened = false;
        edit([&](QWidget* editor) {
            Control<QCheckBox>(editor, "WorkdaysOnlyCheckBox")->setChecked(false);
            QTimer* waiting = WhenMenuOpens([&](QMenu*) { opened = true; });
            auto* list = Control<QComboBox>(editor, "FeiertageComboBox");
            QContextMenuEvent click(QContextMenuEvent::Mouse, list->rect().center(),
                                    list->mapToGlobal(list->rect().center()));
            QApplication::sendEvent(list, &click);
            QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
            QTest::keyClick(list, Qt::Key_Menu);
            QTest::qWait(100);
            delete waiting;
        });
        QVERIFY(!opened);
    }

    // Whatever the order of changing the week or the target, entering a Land and leaving with OK or
    // "Abbrechen", the Land's holidays on the days the week then counts, up to the target then counted, are
    // in the table; a holiday deleted by hand on a day the week counted all along stays deleted, and an
    // earlier target removes nothing. Bayern after 15.12.2026 up to 08.01.2027: 25.12. (Friday), 26.12.
    // (Saturday), 01.01. (Friday), 06.01. (Wednesday); in 2027 after that (Easter on 28.03.): Karfreitag
    // 26.03., Ostermontag 29.03., Tag der Arbeit 01.05. (Saturday), Christi Himmelfahrt 06.05., Pfingstmontag
    // 17.05., Fronleichnam 27.05., Mariä Himmelfahrt 15.08. (Sunday), Tag der Deutschen Einheit 03.10.
    // (Sunday), Allerheiligen 01.11. (Monday), 25.12. (Saturday).
    void theLandFollowsTheAppliedWeekAndTarget_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("shownWeek");     // the week set in the editor, 0 for none
        QTest::addColumn<QDate>("shownTarget"); // the target typed into the editor, invalid for none
        QTest::addColumn<bool>("enterBayern");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("lines");
        // The table's two entries of start() and the given ones from 3 on, then [Common].
        const auto file = [](const QByteArray& names, const QByteArray& days, int count,
                             const QByteArray& common) {
            return "[Feiertage_Namen]\n1=Vorbei\n2=Heiligabend\n" + names +
                   "[Feiertage_Datum]\n1=01.12.2026\n2=24.12.2026\n" + days +
                   "[Common]\nAnzahlFeiertage=" + QByteArray::number(count) +
                   "\nNurWerktage=1\nZielDatum=08.01.2027\n" + common;
        };
        const QByteArray mondayToThursdayWithBayern = file("3=Heilige Drei Könige\n", "3=06.01.2027\n", 3,
                                                           "Werktage=Mo,Di,Mi,Do\nFeiertageLand=Bayern\n");
        const QStringList all{u"01.01.2027 (Neujahr)"_s, u"01.12.2026 (Vorbei)"_s,
                              u"06.01.2027 (Heilige Drei Könige)"_s, u"24.12.2026 (Heiligabend)"_s,
                              u"25.12.2026 (1. Weihnachtstag)"_s};
        const QDate none;
        QTest::newRow("Bayern on Mo-Do, then the week Mo-Fr and OK")
            << mondayToThursdayWithBayern << 0b0011111 << none << false << true << all;
        QTest::newRow("Bayern on Mo-Do, the week Mo-Fr, Abbrechen")
            << mondayToThursdayWithBayern << 0b0011111 << none << false << false
            << QStringList{u"01.12.2026 (Vorbei)"_s, u"06.01.2027 (Heilige Drei Könige)"_s,
                           u"24.12.2026 (Heiligabend)"_s};
        QTest::newRow("Mo-Fr, the week Mo-Do, Bayern entered, Abbrechen")
            << file({}, {}, 2, {}) << 0b0001111 << none << true << false << all;
        QTest::newRow("Mo-Fr, the week Mo-Do, Bayern entered, OK")
            << file({}, {}, 2, {}) << 0b0001111 << none << true << true
            << QStringList{u"01.12.2026 (Vorbei)"_s, u"06.01.2027 (Heilige Drei Könige)"_s,
                           u"24.12.2026 (Heiligabend)"_s};
        const QByteArray bayernEntered = file("3=Heilige Drei Könige\n4=1. Weihnachtstag\n",
                                              "3=06.01.2027\n4=25.12.2026\n", 4, "FeiertageLand=Bayern\n");
        QTest::newRow("Bayern on Mo-Fr, Neujahr deleted, OK")
            << bayernEntered << 0 << none << false << true
            << QStringList{u"01.12.2026 (Vorbei)"_s, u"06.01.2027 (Heilige Drei Könige)"_s,
                           u"24.12.2026 (Heiligabend)"_s, u"25.12.2026 (1. Weihnachtstag)"_s};
        const QStringList until2027{
            u"01.11.2027 (Allerheiligen)"_s,       u"01.12.2026 (Vorbei)"_s,
            u"06.01.2027 (Heilige Drei Könige)"_s, u"06.05.2027 (Christi Himmelfahrt)"_s,
            u"17.05.2027 (Pfingstmontag)"_s,       u"24.12.2026 (Heiligabend)"_s,
            u"25.12.2026 (1. Weihnachtstag)"_s,    u"26.03.2027 (Karfreitag)"_s,
            u"27.05.2027 (Fronleichnam)"_s,        u"29.03.2027 (Ostermontag)"_s};
        QTest::newRow("Bayern, Neujahr deleted, then the target 30.12.2027 and OK")
            << bayernEntered << 0 << QDate(2027, 12, 30) << false << true << until2027;
        QTest::newRow("Bayern, the target 30.12.2027, Abbrechen")
            << bayernEntered << 0 << QDate(2027, 12, 30) << false << false
            << QStringList{u"01.12.2026 (Vorbei)"_s, u"06.01.2027 (Heilige Drei Könige)"_s,
                           u"24.12.2026 (Heiligabend)"_s, u"25.12.2026 (1. Weihnachtstag)"_s};
        QTest::newRow("the target 30.12.2027, Bayern entered, OK")
            << file({}, {}, 2, {}) << 0 << QDate(2027, 12, 30) << true << true
            << (QStringList(until2027) << u"01.01.2027 (Neujahr)"_s);
        QTest::newRow("Bayern, an earlier target 31.12.2026, OK")
            << bayernEntered << 0 << QDate(2026, 12, 31) << false << true
            << QStringList{u"01.12.2026 (Vorbei)"_s, u"06.01.2027 (Heilige Drei Könige)"_s,
                           u"24.12.2026 (Heiligabend)"_s, u"25.12.2026 (1. Weihnachtstag)"_s};
    }

    void theLandFollowsTheAppliedWeekAndTarget() {
        QFETCH(QByteArray, settings);
        QFETCH(int, shownWeek);
        QFETCH(QDate, shownTarget);
        QFETCH(bool, enterBayern);
        QFETCH(bool, ok);
        QFETCH(QStringList, lines);
        startWith(settings);
        WhenModalOpens([&](QWidget* editor) {
            if (shownWeek != 0)
                setWeek(editor, shownWeek);
            if (shownTarget.isValid()) {
                auto* picker = Control<DatePicker>(editor, "ZielDatum_DateTimePicker");
                QTest::keyClick(picker, Qt::Key_Home);
                QTest::keyClicks(picker, shownTarget.toString(u"dd.MM.yy"));
            }
            if (enterBayern)
                useMenu(editor,
                        [](QMenu* menu) { Item(Item(menu, LandMenu)->menu(), u"Bayern"_s)->trigger(); });
            Control<QPushButton>(editor, ok ? "BitBtn1" : "AbbruchBitBtn")->click();
        });
        Control<QPushButton>(form_.get(), "AnpassenBitBtn")->click();
        QStringList table;
        for (const FeiertagEntry& entry : ValidFeiertage(fixture_.state()))
            table << FeiertagZeile(entry);
        table.sort(Qt::CaseInsensitive);
        lines.sort(Qt::CaseInsensitive);
        QCOMPARE(table, lines);
        QCOMPARE(storedCount(), QString::number(lines.size()));
    }

    // Where the table has no room for what the week now asks, a box says which days found none.
    void aFullTableSaysWhatTheWeekFindsNoRoomFor() {
        QByteArray names = "[Feiertage_Namen]\n1=Vorbei\n2=Heiligabend\n3=Heilige Drei Könige\n";
        QByteArray days = "[Feiertage_Datum]\n1=01.12.2026\n2=24.12.2026\n3=06.01.2027\n";
        for (int i = 4; i <= 30; ++i) {
            names += QByteArray::number(i) + "=Später\n";
            days +=
                QByteArray::number(i) + "=" + QByteArray::number(i - 3).rightJustified(2, '0') + ".02.2030\n";
        }
        startWith(names + days +
                  "[Common]\nAnzahlFeiertage=30\nNurWerktage=1\nZielDatum=08.01.2027\n"
                  "Werktage=Mo,Di,Mi,Do\nFeiertageLand=Bayern\n");
        WhenModalOpens([&](QWidget* editor) {
            setWeek(editor, 0b0011111); // Friday added
            Control<QPushButton>(editor, "BitBtn1")->click();
        });
        Control<QPushButton>(form_.get(), "AnpassenBitBtn")->click();
        QCOMPARE(fixture_.recorder().events,
                 QStringList{
                     u"Warnung: Gesetzliche Feiertage in Bayern bis zum 08.01.2027, nur Montag bis Freitag. "
                     u"Es wurde kein neuer Feiertag eingetragen.\n\n2 weitere haben keinen Platz mehr; die "
                     u"Liste fasst höchstens 30 Einträge:\n25.12.2026 1. Weihnachtstag\n01.01.2027 "
                     u"Neujahr"_s});
    }

    // The box names the Land as German does: "in Bayern", but "im Saarland".
    void outcomeNamesTheLand_data() {
        QTest::addColumn<QString>("land");
        QTest::addColumn<QString>("named");
        QTest::newRow("Bayern") << u"Bayern"_s << u"Info: Gesetzliche Feiertage in Bayern bis zum "_s;
        QTest::newRow("Saarland") << u"Saarland"_s << u"Info: Gesetzliche Feiertage im Saarland bis zum "_s;
        QTest::newRow("Sachsen-Anhalt")
            << u"Sachsen-Anhalt"_s << u"Info: Gesetzliche Feiertage in Sachsen-Anhalt bis zum "_s;
    }

    void outcomeNamesTheLand() {
        QFETCH(QString, land);
        QFETCH(QString, named);
        start();
        edit([&](QWidget* editor) {
            useMenu(editor, [&](QMenu* menu) { Item(Item(menu, LandMenu)->menu(), land)->trigger(); });
        });
        QVERIFY2(fixture_.recorder().events.value(0).startsWith(named),
                 qPrintable(fixture_.recorder().events.value(0)));
    }

    // Bayern from after today to the target: Christmas Day (the 26th is a Saturday), New Year, Epiphany;
    // the table changes at once (kept after "Abbrechen") and the Land is offered first next time.
    void laenderHolidaysAreEnteredAndTheLandRemembered() {
        start();
        QStringList lines, laender;
        edit([&](QWidget* editor) {
            useMenu(editor, [](QMenu* menu) { Item(Item(menu, LandMenu)->menu(), u"Bayern"_s)->trigger(); });
            lines = Lines(Control<QComboBox>(editor, "FeiertageComboBox"));
            useMenu(editor, [&](QMenu* menu) { laender = Texts(Item(menu, LandMenu)->menu()); });
        });
        QCOMPARE(lines, (QStringList{u"01.01.2027 (Neujahr)"_s, u"01.12.2026 (Vorbei)"_s,
                                     u"06.01.2027 (Heilige Drei Könige)"_s, u"24.12.2026 (Heiligabend)"_s,
                                     u"25.12.2026 (1. Weihnachtstag)"_s}));
        QCOMPARE(fixture_.recorder().events,
                 QStringList{
                     u"Info: Gesetzliche Feiertage in Bayern bis zum 08.01.2027, nur Montag bis Freitag. 3 "
                     u"Feiertage wurden eingetragen:\n25.12.2026 1. Weihnachtstag\n01.01.2027 Neujahr\n"
                     u"06.01.2027 Heilige Drei Könige"_s});
        QCOMPARE(storedCount(), u"5"_s);
        QCOMPARE(fixture_.state().FeiertageLand, std::string("Bayern"));
        QCOMPARE(laender.mid(0, 3), (QStringList{u"Bayern"_s, u"-"_s, u"Baden-Württemberg"_s}));
        QCOMPARE(laender.size(), 18);
    }

    // The user's own work week, as the editor shows it: holidays on other days are not entered, and the
    // box names the week. Bayern's 25.12.2026 and 01.01.2027 are Fridays, 06.01.2027 a Wednesday.
    void holidaysOnTheUsersWorkWeek() {
        start("Werktage=Mo,Di,Mi,Do\n");
        QStringList lines;
        edit([&](QWidget* editor) {
            useMenu(editor, [](QMenu* menu) { Item(Item(menu, LandMenu)->menu(), u"Bayern"_s)->trigger(); });
            lines = Lines(Control<QComboBox>(editor, "FeiertageComboBox"));
        });
        QCOMPARE(lines, (QStringList{u"01.12.2026 (Vorbei)"_s, u"06.01.2027 (Heilige Drei Könige)"_s,
                                     u"24.12.2026 (Heiligabend)"_s}));
        QCOMPARE(fixture_.recorder().events,
                 QStringList{u"Info: Gesetzliche Feiertage in Bayern bis zum 08.01.2027, nur Montag bis "
                             u"Donnerstag. 1 Feiertag wurde eingetragen:\n06.01.2027 Heilige Drei Könige"_s});
    }

    // A full table: the earliest that fit are entered, the box counts the rest.
    void aFullTableTakesTheEarliest() {
        QByteArray names = "[Feiertage_Namen]\n", dates = "[Feiertage_Datum]\n";
        for (int i = 1; i <= 29; ++i) {
            names += QByteArray::number(i) + "=Alt\n";
            dates +=
                QByteArray::number(i) + "=" + QByteArray::number(i).rightJustified(2, '0') + ".03.2026\n";
        }
        startWith(names + dates + "[Common]\nAnzahlFeiertage=29\nNurWerktage=1\nZielDatum=08.01.2027\n");
        edit([&](QWidget* editor) {
            useMenu(editor, [](QMenu* menu) { Item(Item(menu, LandMenu)->menu(), u"Bayern"_s)->trigger(); });
            QVERIFY(!Control<QPushButton>(editor, "FeiertagHinzufuegenButton")->isEnabled());
        });
        QCOMPARE(FeiertagZeile(ValidFeiertage(fixture_.state()).back()), u"25.12.2026 (1. Weihnachtstag)"_s);
        QVERIFY2(
            fixture_.recorder().events.value(0).endsWith(
                u". 1 Feiertag wurde eingetragen:\n25.12.2026 1. Weihnachtstag\n\n2 weitere haben keinen "
                u"Platz "
                u"mehr; die Liste fasst höchstens 30 Einträge:\n01.01.2027 Neujahr\n06.01.2027 Heilige Drei "
                u"Könige"_s),
            qPrintable(fixture_.recorder().events.value(0)));
    }

    void pastEntriesAreDeleted() {
        start();
        QStringList lines;
        edit([&](QWidget* editor) {
            useMenu(editor, [](QMenu* menu) { Item(menu, PastItem)->trigger(); });
            lines = Lines(Control<QComboBox>(editor, "FeiertageComboBox"));
        });
        QCOMPARE(lines, QStringList{u"24.12.2026 (Heiligabend)"_s});
        QCOMPARE(storedCount(), u"1"_s);
        QCOMPARE(fixture_.recorder().events, QStringList{u"Info: 1 vergangener Feiertag wurde gelöscht."_s});
    }

    // A calendar file through the file dialog: all-day events of the range, a recurrence, a multi-day
    // event; not the timed one, nor one on a day the list has.
    void calendarFileFromTheDialog() {
        start();
        const QString path = calendarFile(
            u"betrieb.ics"_s,
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//DE\r\n"
            "BEGIN:VEVENT\r\nUID:1\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20261228\r\n"
            "DTEND;VALUE=DATE:20261231\r\nSUMMARY:Betriebsferien zwischen den Jahren\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:2\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20201224\r\n"
            "RRULE:FREQ=YEARLY\r\nSUMMARY:Heiliger Abend\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:3\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:20270105T090000Z\r\n"
            "DTEND:20270105T100000Z\r\nSUMMARY:Besprechung\r\nEND:VEVENT\r\n"
            "END:VCALENDAR\r\n");
        QStringList lines;
        edit([&](QWidget* editor) {
            useMenu(editor, [&](QMenu* menu) {
                WhenModalOpens([&](QWidget* dialog) {
                    auto* files = qobject_cast<QFileDialog*>(dialog);
                    QVERIFY(files);
                    QCOMPARE(files->nameFilters(), QStringList{u"iCalendar-Dateien (*.ics)"_s});
                    const auto* lookIn = files->findChild<QLabel*>(u"lookInLabel"_s); // Qt's own dialog here
                    QVERIFY(lookIn);
                    QCOMPARE(QtWords(lookIn->text()), u"Suchen in"_s);
                    files->selectFile(path);
                    static_cast<QDialog*>(files)->accept(); // QFileDialog::accept, which takes the choice
                });
                Item(menu, CalendarItem)->trigger();
            });
            lines = Lines(Control<QComboBox>(editor, "FeiertageComboBox"));
        });
        // The table keeps 25 characters of a name; the box shows where it cut one.
        QCOMPARE(lines, (QStringList{u"01.12.2026 (Vorbei)"_s, u"24.12.2026 (Heiligabend)"_s,
                                     u"28.12.2026 (Betriebsferien zwischen d)"_s,
                                     u"29.12.2026 (Betriebsferien zwischen d)"_s,
                                     u"30.12.2026 (Betriebsferien zwischen d)"_s}));
        QCOMPARE(
            fixture_.recorder().events,
            QStringList{
                u"Info: Ganztägige Termine aus „betrieb.ics“ bis zum 08.01.2027, nur Montag bis Freitag. 3 "
                u"Feiertage wurden eingetragen:\n28.12.2026 Betriebsferien zwischen d…\n29.12.2026 "
                u"Betriebsferien zwischen d…\n30.12.2026 Betriebsferien zwischen d…\n\n"
                u"Übergangen wurde 1 Termin: 1 mit Uhrzeit."_s});
        QCOMPARE(storedCount(), u"5"_s);
    }

    // The vacation-period dialog takes a calendar file's all-day events as periods, whole, each that reaches
    // into the days after today up to the editor's target day; a box names them, whole (periods keep no
    // name). Not the timed event, nor the one after the target day: the box says it passed them over.
    void periodsFromACalendarFile() {
        start();
        const QString path = calendarFile(
            u"ferien.ics"_s,
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//DE\r\n"
            "BEGIN:VEVENT\r\nUID:1\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20261214\r\n"
            "DTEND;VALUE=DATE:20270106\r\nSUMMARY:Weihnachtsferien 2026/2027 Bayern\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:2\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20270107\r\n"
            "SUMMARY:Brückentag\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:3\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20270201\r\n"
            "DTEND;VALUE=DATE:20270206\r\nSUMMARY:Winterferien\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:4\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:20270105T090000Z\r\n"
            "DTEND:20270107T100000Z\r\nSUMMARY:Messe\r\nEND:VEVENT\r\n"
            "END:VCALENDAR\r\n");
        QStringList lines;
        edit([&](QWidget* editor) {
            WhenModalOpens([&](QWidget* periods) {
                WhenModalOpens([&](QWidget* dialog) {
                    auto* files = qobject_cast<QFileDialog*>(dialog);
                    QVERIFY(files);
                    QCOMPARE(files->nameFilters(), QStringList{u"iCalendar-Dateien (*.ics)"_s});
                    files->selectFile(path);
                    static_cast<QDialog*>(files)->accept();
                });
                Control<QPushButton>(periods, "KalenderdateiButton")->click();
                lines = Lines(Control<QListWidget>(periods, "ZeitraeumeListBox"));
                Control<QPushButton>(periods, "abbruchBitBtn")->click();
            });
            Control<QPushButton>(editor, "UrlaubszeitraeumeButton")->click();
        });
        QCOMPARE(lines, (QStringList{u"14.12.2026 bis 05.01.2027"_s, u"07.01.2027 bis 07.01.2027"_s}));
        QCOMPARE(fixture_.recorder().events,
                 QStringList{
                     u"Info: Ganztägige Termine aus „ferien.ics“ bis zum 08.01.2027. Eingetragen "
                     u"wurden 2 Zeiträume:\n14.12.2026 bis 05.01.2027 Weihnachtsferien 2026/2027 Bayern\n"
                     u"07.01.2027 bis 07.01.2027 Brückentag\n\nÜbergangen wurden 2 Termine: 1 mit Uhrzeit, "
                     u"1 nach dem Ziel-Datum."_s});
    }

    // A file that is no calendar leaves the periods as they were, with the holiday path's message.
    void periodsFromABrokenFileChangeNothing() {
        start("Urlaubszeitraeume=04.01.2027 bis 05.01.2027\n");
        const QString path = calendarFile(u"notiz.ics"_s, "Ferien ab Montag\n");
        QStringList lines;
        edit([&](QWidget* editor) {
            WhenModalOpens([&](QWidget* periods) {
                WhenModalOpens([&](QWidget* dialog) {
                    qobject_cast<QFileDialog*>(dialog)->selectFile(path);
                    static_cast<QDialog*>(dialog)->accept();
                });
                Control<QPushButton>(periods, "KalenderdateiButton")->click();
                lines = Lines(Control<QListWidget>(periods, "ZeitraeumeListBox"));
                Control<QPushButton>(periods, "abbruchBitBtn")->click();
            });
            Control<QPushButton>(editor, "UrlaubszeitraeumeButton")->click();
        });
        QCOMPARE(lines, QStringList{u"04.01.2027 bis 05.01.2027"_s});
        QCOMPARE(fixture_.recorder().events,
                 QStringList{u"Fehler: Die Datei „%1“ ist keine Kalenderdatei im iCalendar-Format. Es wurde "
                             u"nichts eingetragen."_s.arg(path)});
    }

    // Dropped on the editor, calendar files do as the menu's item; anything else is not taken.
    void droppedCalendarFiles_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("taken");
        QTest::newRow("one .ics") << QStringList{u"a.ics"_s} << true;
        QTest::newRow("two, one .ICS") << QStringList{u"a.ics"_s, u"b.ICS"_s} << true;
        QTest::newRow("a .txt among them") << QStringList{u"a.ics"_s, u"c.txt"_s} << false;
    }

    void droppedCalendarFiles() {
        QFETCH(QStringList, names);
        QFETCH(bool, taken);
        start();
        const QByteArray ics =
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//DE\r\nBEGIN:VEVENT\r\nUID:x\r\n"
            "DTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20270107\r\nSUMMARY:Frei\r\n"
            "END:VEVENT\r\nEND:VCALENDAR\r\n";
        QList<QUrl> urls;
        for (const QString& name : names)
            urls << QUrl::fromLocalFile(calendarFile(name, ics));
        bool accepted = false;
        edit([&](QWidget* editor) { accepted = drop(editor, urls); });
        QCOMPARE(accepted, taken);
        QCOMPARE(IsFeiertag(fixture_.state(), ToDateValue(2027y / January / 7)), taken);
    }

    // A file that cannot be read or is no calendar: a clear message, nothing entered.
    void brokenCalendarFileChangesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // empty: no such file
        QTest::addColumn<QString>("message");
        QTest::newRow("not iCalendar")
            << u"notiz.ics"_s << QByteArray("Urlaub vom 28.12. bis 30.12.\n")
            << u"Fehler: Die Datei „%1“ ist keine Kalenderdatei im iCalendar-Format. Es wurde nichts "
               u"eingetragen."_s;
        QTest::newRow("missing")
            << u"fehlt.ics"_s << QByteArray()
            << u"Fehler: Die Kalenderdatei „%1“ kann nicht gelesen werden. Sie ist nicht "
               u"vorhanden.\n\nEs wurde nichts eingetragen."_s;
    }

    void brokenCalendarFileChangesNothing() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        start();
        const QString good = calendarFile(
            u"gut.ics"_s, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//DE\r\nBEGIN:VEVENT\r\nUID:g\r\n"
                          "DTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20270107\r\nSUMMARY:Frei\r\n"
                          "END:VEVENT\r\nEND:VCALENDAR\r\n");
        const QString path = bytes.isEmpty() ? files_.filePath(name) : calendarFile(name, bytes);
        const QByteArray before = ReadAll(fixture_.settingsFile());
        edit([&](QWidget* editor) {
            QVERIFY(drop(editor, {QUrl::fromLocalFile(good), QUrl::fromLocalFile(path)}));
        });
        QCOMPARE(fixture_.recorder().events, QStringList{message.arg(path)});
        QCOMPARE(ValidFeiertage(fixture_.state()).size(), std::size_t(2));
        QCOMPARE(ReadAll(fixture_.settingsFile()), before);
    }

    // A calendar with more days than the list has room for: the box lists the first of those without room
    // and says that there are more.
    void manyCalendarDaysSayMore() {
        start();
        const QString path =
            calendarFile(u"taeglich.ics"_s,
                         "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:1\r\n"
                         "DTSTART;VALUE=DATE:20261216\r\nRRULE:FREQ=DAILY\r\nSUMMARY:Frei\r\nEND:VEVENT\r\n"
                         "END:VCALENDAR\r\n");
        edit([&](QWidget* editor) {
            Control<DatePicker>(editor, "ZielDatum_DateTimePicker")->setDate(QDate(2030, 12, 31));
            QVERIFY(drop(editor, {QUrl::fromLocalFile(path)}));
        });
        QCOMPARE(ValidFeiertage(fixture_.state()).size(), std::size_t(MaxFeiertage));
        const QString box = fixture_.recorder().events.value(0);
        // 60 days read, 24.12.2026 in the list already, 28 entered: more than 31 without room
        QVERIFY2(
            box.contains(u". 28 Feiertage wurden eingetragen:\n16.12.2026 Frei\n17.12.2026 Frei\n"_s) &&
                box.contains(u"\n… und 18 weitere\n\nMehr als 31 weitere haben keinen Platz mehr; die Liste "
                             u"fasst höchstens 30 Einträge:\n"_s) &&
                box.endsWith(u"\n… und weitere"_s),
            qPrintable(box));
    }

    // Latin-1 calendars arrive whole (read as Windows-1252), and a name of any bytes is cut to 25
    // characters: the settings file stays small enough to be read again.
    void calendarNamesInAnyBytes() {
        start();
        const QByteArray events =
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20270106\r\n"
            "SUMMARY:Heilige Drei K\xf6nige\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:2\r\n"
            "DTSTART;VALUE=DATE:20270107\r\nSUMMARY:" +
            QByteArray(2900000, '\x80') + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        const QString path = calendarFile(u"latin1.ics"_s, events);
        edit([&](QWidget* editor) { QVERIFY(drop(editor, {QUrl::fromLocalFile(path)})); });
        QStringList added;
        for (const FeiertagEntry& entry : ValidFeiertage(fixture_.state()).subspan(2))
            added << FeiertagZeile(entry);
        QCOMPARE(added, (QStringList{u"06.01.2027 (Heilige Drei Könige)"_s,
                                     u"07.01.2027 (%1)"_s.arg(QString(25, u'€'))}));
        QVERIFY(QFileInfo(fixture_.settingsFile()).size() < 4096);
    }

    // A reader that takes its time: the window goes on, a box shows the work after a moment, and its
    // "Abbrechen" ends the reader and enters nothing.
    void slowCalendarFileCanBeCancelled() {
        start();
        useReader("exec sleep 100");
        const QString path = calendarFile(u"betrieb.ics"_s, "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
        QString label;
        int ticks = 0;
        QTimer ticking;
        connect(&ticking, &QTimer::timeout, [&] { ++ticks; });
        edit([&](QWidget* editor) {
            WhenModalOpens([&](QWidget* box) {
                auto* progress = qobject_cast<QProgressDialog*>(box);
                QVERIFY(progress);
                label = progress->labelText();
                progress->findChild<QPushButton*>()->click();
            });
            ticking.start(20);
            QVERIFY(drop(editor, {QUrl::fromLocalFile(path)}));
            ticking.stop();
        });
        QCOMPARE(label, u"Die Kalenderdatei „betrieb.ics“ wird gelesen …"_s);
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks))); // the event loop ran meanwhile
        QCOMPARE(fixture_.recorder().events, QStringList{});
        QCOMPARE(ValidFeiertage(fixture_.state()).size(), std::size_t(2));
    }

    // The reader opens the file, not the window: a reader held up there (here stopped by a signal, as a
    // read from a share that does not answer holds it) leaves the window answering, and "Abbrechen" ends
    // the stopped reader.
    void hangingFileCanBeCancelled() {
        start();
        // The reader may write no byte to a file: its number goes into a name.
        useReader(": >'" + QFile::encodeName(files_.path()) + "/reader-'$$\nkill -STOP $$\nexec '" +
                  FRISTUHR_CALENDAR_READER "' \"$@\"");
        const QString path = calendarFile(
            u"freigabe.ics"_s, "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20270107\r\n"
                               "SUMMARY:Frei\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
        bool shown = false;
        int ticks = 0;
        QTimer ticking;
        connect(&ticking, &QTimer::timeout, [&] { ++ticks; });
        edit([&](QWidget* editor) {
            WhenModalOpens([&](QWidget* box) {
                shown = qobject_cast<QProgressDialog*>(box) != nullptr;
                QTest::qWait(300); // the reader stays stopped
                if (auto* button = box->findChild<QPushButton*>())
                    button->click();
            });
            ticking.start(20);
            QVERIFY(drop(editor, {QUrl::fromLocalFile(path)}));
            ticking.stop();
        });
        qWarning() << fixture_.recorder().events;
        QVERIFY(shown);
        const QStringList named = QDir(files_.path()).entryList({u"reader-*"_s});
        QCOMPARE(named.size(), 1);
        const pid_t reader = named[0].mid(7).toInt();
        QVERIFY(reader > 0);
        QCOMPARE(kill(reader, 0), -1);                             // ended and gone
        QVERIFY2(ticks >= 25, qPrintable(QString::number(ticks))); // the event loop ran meanwhile
        QCOMPARE(fixture_.recorder().events, QStringList{});
        QCOMPARE(ValidFeiertage(fixture_.state()).size(), std::size_t(2));
    }

    // Whatever stands at the path is the reader's to find: a FIFO nobody writes is refused at once.
    void fifoIsRefusedAtOnce() {
        start();
        const QString path = files_.filePath(u"termine.ics"_s);
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        edit([&](QWidget* editor) { QVERIFY(drop(editor, {QUrl::fromLocalFile(path)})); });
        QCOMPARE(
            fixture_.recorder().events,
            QStringList{u"Fehler: Die Kalenderdatei „%1“ kann nicht gelesen werden. An ihrer Stelle steht "
                        u"keine gewöhnliche Datei.\n\nEs wurde nichts eingetragen."_s.arg(path)});
    }

    // A reader that crashes costs that file alone, with a clear message.
    void crashingReaderEntersNothing() {
        start();
        useReader("kill -SEGV $$");
        const QString path = calendarFile(u"kaputt.ics"_s, "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
        edit([&](QWidget* editor) { QVERIFY(drop(editor, {QUrl::fromLocalFile(path)})); });
        QCOMPARE(
            fixture_.recorder().events,
            QStringList{u"Fehler: Die Kalenderdatei „%1“ kann nicht gelesen werden. Sie ist zu groß oder "
                        u"zu verwickelt, um sie zu lesen; Fristuhr hat das Lesen abgebrochen.\n\n"
                        u"Es wurde nichts eingetragen."_s.arg(path)});
        QCOMPARE(ValidFeiertage(fixture_.state()).size(), std::size_t(2));
    }

    // No target after today: nothing to enter, and the box says why; the Land is kept for next time, and
    // follows the target that counts once the editor is left (here the one it opened with, 08.01.2027).
    void targetNotAfterTodayEntersNothing() {
        start();
        edit([&](QWidget* editor) {
            Control<DatePicker>(editor, "ZielDatum_DateTimePicker")->setDate(QDate(2026, 12, 15));
            useMenu(editor, [](QMenu* menu) { Item(Item(menu, LandMenu)->menu(), u"Berlin"_s)->trigger(); });
        });
        QCOMPARE(fixture_.recorder().events,
                 QStringList{
                     u"Info: Das Ziel-Datum 15.12.2026 liegt nicht in der Zukunft: Feiertage werden nur für "
                     u"die Tage bis zum Ziel-Datum eingetragen. Bitte wählen Sie zuerst das Ziel-Datum."_s});
        QStringList lines;
        for (const FeiertagEntry& entry : ValidFeiertage(fixture_.state()))
            lines << FeiertagZeile(entry);
        QCOMPARE(lines, (QStringList{u"01.12.2026 (Vorbei)"_s, u"24.12.2026 (Heiligabend)"_s,
                                     u"25.12.2026 (1. Weihnachtstag)"_s, u"01.01.2027 (Neujahr)"_s}));
        // The Land chosen is remembered all the same, and saved at once (the editor was cancelled).
        QCOMPARE(
            ProfileFile::fromBytes(ReadAll(fixture_.settingsFile())).value(u"Common", u"FeiertageLand", {}),
            u"Berlin"_s);
    }
};

QTEST_MAIN(TestFeiertageMenu)
#include "tst_FeiertageMenu.moc"

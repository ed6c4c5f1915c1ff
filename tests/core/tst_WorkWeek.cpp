// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the work week in words, as the holiday menu's box and the editor's button show it.
#include "core/WorkWeek.h"

#include <QTest>

class TestWorkWeek : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void inWords_data() {
        // The cases are bit patterns read from the right: 0b0010101 is Monday, Wednesday and
        // Friday.
        QTest::addColumn<int>("week"); // bit 0 Monday
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("shortWords");
        QTest::newRow("Monday to Friday") << 0b0011111 << "Montag bis Freitag"
                                          << "Mo–Fr";
        QTest::newRow("Monday to Thursday") << 0b0001111 << "Montag bis Donnerstag"
                                            << "Mo–Do";
        // The run goes on from bit 6 to bit 0, so it starts with Sunday and is not split into
        // Monday to Thursday and a Sunday.
        QTest::newRow("Sunday to Thursday, through the week's end") << 0b1001111 << "Sonntag bis Donnerstag"
                                                                    << "So–Do";
        // A full week has no gap to start after; it is named from Monday.
        QTest::newRow("every day") << 0b1111111 << "Montag bis Sonntag"
                                   << "Mo–So";
        QTest::newRow("days apart") << 0b0010101 << "Montag, Mittwoch und Freitag"
                                    << "Mo, Mi, Fr";
        // Two neighbouring days are listed, not joined into a run; the runs here begin at three
        // days. The weekend below follows the same rule.
        QTest::newRow("two days") << 0b0000011 << "Montag und Dienstag"
                                  << "Mo, Di";
        // A run counts as one item of the list, so "und" joins it to the single day; the short
        // form has commas only.
        QTest::newRow("a run and a day") << 0b0010111 << "Montag bis Mittwoch und Freitag"
                                         << "Mo–Mi, Fr";
        QTest::newRow("weekend") << 0b1100000 << "Samstag und Sonntag"
                                 << "Sa, So";
        QTest::newRow("one day") << 0b0000100 << "Mittwoch"
                                 << "Mi";
    }

    void inWords() {
        QFETCH(int, week);
        QFETCH(QString, words);
        QFETCH(QString, shortWords);
        const WorkWeek days(static_cast<unsigned long>(week));
        QCOMPARE(QString::fromStdString(WorkWeekText(days)), words);
        // The second argument selects the short form.
        QCOMPARE(QString::fromStdString(WorkWeekText(days, true)), shortWords);
    }
};

QTEST_APPLESS_MAIN(TestWorkWeek)
#include "tst_WorkWeek.moc"

// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of sentences whose words follow their numbers and kinds: what a calendar reading passed over, and
// why a date typed is no day.
#include "messages/Meldungen.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Compares the German sentences Meldungen builds from counts, desktop names and impossible dates
// with their exact wording. Qt Test calls each _data slot before the test slot of the same name
// and runs that slot once per row. QFETCH finds columns by name and type at run time, so a column
// renamed or retyped in only one of the two still compiles but fails when run.
class TestMeldungen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The seven counts are given by position, so reordering the fields of PassedOver would change
    // what these rows mean.
    void passedOver_data() {
        QTest::addColumn<PassedOver>("passed");
        QTest::addColumn<QString>("line");
        QTest::newRow("nothing") << PassedOver{} << QString();
        QTest::newRow("one appointment")
            << PassedOver{1, 0, 0, 0, 0, 0, 0} << u"Übergangen wurde 1 Termin: 1 mit Uhrzeit."_s;
        // The seventh count stays out of the sum: the first six give 6 Termine, and the seventh
        // gets a sentence of its own.
        QTest::newRow("one of each")
            << PassedOver{1, 1, 1, 1, 1, 1, 1}
            << u"Übergangen wurden 6 Termine: 1 mit Uhrzeit, 1 abgesagter, 1 vergangener, 1 nach dem "
               u"Ziel-Datum, 1 an keinem Werktag, 1 Serie ohne Tag bis zum Ziel-Datum. 1 Termin war zu "
               u"verwickelt und wurde übergangen."_s;
        // Counts of zero drop out of both list and sum: 9 + 2 + 3 + 4 = 18.
        QTest::newRow("several of some")
            << PassedOver{9, 2, 3, 0, 0, 4, 0}
            << u"Übergangen wurden 18 Termine: 9 mit Uhrzeit, 2 abgesagte, 3 vergangene, 4 Serien ohne Tag "
               u"bis zum Ziel-Datum."_s;
        QTest::newRow("too involved only")
            << PassedOver{0, 0, 0, 0, 0, 0, 2} << u"2 Termine waren zu verwickelt und wurden übergangen."_s;
    }

    void passedOver() {
        QFETCH(PassedOver, passed);
        QFETCH(QString, line);
        QCOMPARE(Meldungen::PassedOverLine(passed), line);
        // A blank line separates the two texts; with nothing passed over, the first must come back
        // unchanged, without trailing newlines.
        QCOMPARE(Meldungen::WithPassedOver(u"Box."_s, passed),
                 line.isEmpty() ? u"Box."_s : u"Box.\n\n"_s + line);
    }

    // Without a tray, one line; on GNOME it names the extension that gives one.
    void noPanelTray_data() {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<bool>("names");
        QTest::newRow("GNOME") << u"GNOME"_s << true;
        QTest::newRow("Ubuntu's GNOME") << u"ubuntu:GNOME"_s << true;
        // The desktop may be a colon-separated list, and GNOME counts even where it is not the
        // first entry.
        QTest::newRow("GNOME Flashback") << u"GNOME-Flashback:GNOME"_s << true;
        QTest::newRow("XFCE") << u"XFCE"_s << false;
        QTest::newRow("none given") << QString() << false;
    }

    void noPanelTray() {
        QFETCH(QString, desktop);
        QFETCH(bool, names);
        const QString line = Meldungen::NoPanelTray(desktop);
        QVERIFY(line.startsWith(u"fristuhr: Diese Arbeitsfläche hat keinen Platz für Symbole im Panel"_s));
        // Both conditions together allow a single newline, at the very end.
        QVERIFY(line.endsWith(u'\n') && line.count(u'\n') == 1);
        QCOMPARE(line.contains(u"gnome-shell-extension-appindicator"_s), names);
    }

    void noSuchDay_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("31 April") << 31 << 4 << 2027
                                  << u"Den 31.04.2027 gibt es nicht: der April hat 30 Tage."_s;
        // The sentence names the year only for February, whose length depends on it.
        QTest::newRow("29 February, no leap year")
            << 29 << 2 << 2027 << u"Den 29.02.2027 gibt es nicht: der Februar 2027 hat 28 Tage."_s;
        QTest::newRow("30 February, a leap year")
            << 30 << 2 << 2028 << u"Den 30.02.2028 gibt es nicht: der Februar 2028 hat 29 Tage."_s;
        QTest::newRow("month 13") << 1 << 13 << 2027
                                  << u"Den 01.13.2027 gibt es nicht: ein Jahr hat 12 Monate."_s;
        QTest::newRow("day 0") << 0 << 5 << 2027
                               << u"Den 00.05.2027 gibt es nicht: ein Monat beginnt mit dem 1."_s;
        // This day exists in the calendar but lies below the range's first year, 100; the year is
        // still padded to four digits.
        QTest::newRow("year 50")
            << 1 << 1 << 50
            << u"Den 01.01.0050 kann Fristuhr nicht zählen: die Daten reichen vom Jahr 100 bis zum Jahr 9999."_s;
    }

    void noSuchDay() {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, sentence);
        QCOMPARE(Meldungen::NoSuchDay(day, month, year), sentence);
    }
};

// No application object is created, so the tested functions must work without one.
QTEST_APPLESS_MAIN(TestMeldungen)
#include "tst_Meldungen.moc"

// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of reading holidays from iCalendar texts: all-day events, their days and recurrences.
#include "core/FRU_Date.h"
#include "desktop/CalendarFile.h"

#include <ctime>

#include <QStringList>
#include <QTest>

using namespace std::chrono;
using namespace Qt::StringLiterals;

namespace {

DateValue Day(int y, unsigned m, unsigned d) {
    return ToDateValue(year(y) / month(m) / day(d));
}

QByteArray Calendar(const QByteArray& events) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Fristuhr tests//DE\r\n" + events +
           "END:VCALENDAR\r\n";
}

QByteArray Event(const QByteArray& lines) {
    static int uid = 0;
    return "BEGIN:VEVENT\r\nUID:" + QByteArray::number(++uid) + "@test\r\nDTSTAMP:20260101T000000Z\r\n" +
           lines + "END:VEVENT\r\n";
}

QStringList Read(const QByteArray& text, DateValue first, DateValue last) {
    const CalendarDays read = ReadCalendarDays(text, first, last);
    if (read.status != CalendarDays::Status::Read)
        return {u"not read"_s};
    QStringList days;
    for (const FeiertagEntry& entry : read.days)
        days << QString::fromStdString(DateToText(entry.Datum) + " " + entry.Name);
    days.sort();
    return days;
}

} // namespace

class TestCalendarFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void events_data() {
        QTest::addColumn<QByteArray>("events");
        QTest::addColumn<QStringList>("days");
        QTest::newRow("one all-day event")
            << Event("DTSTART;VALUE=DATE:20261224\r\nDTEND;VALUE=DATE:20261225\r\nSUMMARY:Heiligabend\r\n")
            << QStringList{u"24.12.2026 Heiligabend"_s};
        QTest::newRow("without DTEND: one day")
            << Event("DTSTART;VALUE=DATE:20261231\r\nSUMMARY:Silvester\r\n")
            << QStringList{u"31.12.2026 Silvester"_s};
        QTest::newRow("several days: each, DTEND excluded")
            << Event("DTSTART;VALUE=DATE:20261228\r\nDTEND;VALUE=DATE:20261231\r\nSUMMARY:Betriebsferien\r\n")
            << QStringList{u"28.12.2026 Betriebsferien"_s, u"29.12.2026 Betriebsferien"_s,
                           u"30.12.2026 Betriebsferien"_s};
        QTest::newRow("a DURATION of two days")
            << Event("DTSTART;VALUE=DATE:20270104\r\nDURATION:P2D\r\nSUMMARY:Brückentage\r\n")
            << QStringList{u"04.01.2027 Brückentage"_s, u"05.01.2027 Brückentage"_s};
        QTest::newRow("a time of day: no holiday")
            << Event("DTSTART:20261222T090000Z\r\nDTEND:20261222T100000Z\r\nSUMMARY:Besprechung\r\n")
            << QStringList{};
        QTest::newRow("a yearly RRULE, within the range only")
            << Event("DTSTART;VALUE=DATE:20200101\r\nDTEND;VALUE=DATE:20200102\r\nRRULE:FREQ=YEARLY\r\n"
                     "SUMMARY:Neujahr\r\n")
            << QStringList{u"01.01.2027 Neujahr"_s, u"01.01.2028 Neujahr"_s};
        QTest::newRow("a weekly RRULE with COUNT and EXDATE")
            << Event("DTSTART;VALUE=DATE:20270105\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\n"
                     "EXDATE;VALUE=DATE:20270112\r\nSUMMARY:Dienstag frei\r\n")
            << QStringList{u"05.01.2027 Dienstag frei"_s, u"19.01.2027 Dienstag frei"_s};
        QTest::newRow("an hourly RRULE on a day: no holiday")
            << Event("DTSTART;VALUE=DATE:20270105\r\nRRULE:FREQ=HOURLY\r\nSUMMARY:Unsinn\r\n")
            << QStringList{};
        QTest::newRow("no SUMMARY: an empty name")
            << Event("DTSTART;VALUE=DATE:20270106\r\n") << QStringList{u"06.01.2027 "_s};
        QTest::newRow("partly before the range")
            << Event("DTSTART;VALUE=DATE:20261214\r\nDTEND;VALUE=DATE:20261218\r\nSUMMARY:Urlaub\r\n")
            << QStringList{u"16.12.2026 Urlaub"_s, u"17.12.2026 Urlaub"_s};
    }

    // From 16.12.2026 to 31.12.2028.
    void events() {
        QFETCH(QByteArray, events);
        QFETCH(QStringList, days);
        const QStringList read = Read(Calendar(events), Day(2026, 12, 16), Day(2028, 12, 31));
        QVERIFY2(read == days, qPrintable(read.join(u" | ")));
    }

    // The days do not move with the local time zone.
    void daysInAnyTimeZone_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
        QTest::newRow("Honolulu") << QByteArray("Pacific/Honolulu");
        QTest::newRow("Kiritimati") << QByteArray("Pacific/Kiritimati");
    }

    void daysInAnyTimeZone() {
        QFETCH(QByteArray, zone);
        const QByteArray before = qgetenv("TZ");
        qputenv("TZ", zone);
        tzset();
        const QStringList days = Read(
            Calendar(Event("DTSTART;VALUE=DATE:20261228\r\nDTEND;VALUE=DATE:20261230\r\nSUMMARY:Frei\r\n")),
            Day(2026, 12, 16), Day(2027, 12, 31));
        qputenv("TZ", before);
        tzset();
        QCOMPARE(days, (QStringList{u"28.12.2026 Frei"_s, u"29.12.2026 Frei"_s}));
    }

    void notICalendar_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("plain text") << QByteArray("Weihnachten am 24.12.\n");
        QTest::newRow("an INI file") << QByteArray("[Common]\r\nZielDatum=24.12.2026\r\n");
        QTest::newRow("a lone VEVENT") << Event("DTSTART;VALUE=DATE:20261224\r\n");
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11);
    }

    void notICalendar() {
        QFETCH(QByteArray, text);
        QCOMPARE(ReadCalendarDays(text, Day(2026, 12, 16), Day(2027, 12, 31)).status,
                 CalendarDays::Status::NotICalendar);
    }
};

QTEST_APPLESS_MAIN(TestCalendarFile)
#include "tst_CalendarFile.moc"

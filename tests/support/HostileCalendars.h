// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// HostileCalendars: calendar texts made on the spot, for the tests and the benchmark: the frame, an event,
// the files that once froze the window, filled the memory or crashed it, and exports shaped as calendar
// services write them.
#pragma once

#include <QByteArray>

namespace HostileCalendars {

inline QByteArray Calendar(const QByteArray& body) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Fristuhr tests//DE\r\n" + body + "END:VCALENDAR\r\n";
}

inline QByteArray Event(const QByteArray& lines, int uid = 1) {
    return "BEGIN:VEVENT\r\nUID:" + QByteArray::number(uid) + "@test\r\nDTSTAMP:20260101T000000Z\r\n" +
           lines + "END:VEVENT\r\n";
}

// One event with 300,000 RDATEs in 2027.
inline QByteArray ManyRdates() {
    QByteArray lines = "DTSTART;VALUE=DATE:20261218\r\nSUMMARY:R\r\n";
    for (int i = 0; i < 300000; ++i)
        lines +=
            "RDATE;VALUE=DATE:" + QByteArray::number(20270000 + (1 + i % 12) * 100 + 1 + i % 28) + "\r\n";
    return Calendar(Event(lines));
}

// 1000 events of a year from 18.12.2026, each named by 1000 letters y.
inline QByteArray YearLongEvents() {
    QByteArray events;
    for (int i = 0; i < 1000; ++i)
        events += Event("DTSTART;VALUE=DATE:20261218\r\nDTEND;VALUE=DATE:20271218\r\nSUMMARY:" +
                            QByteArray(1000, 'y') + "\r\n",
                        i);
    return Calendar(events);
}

// 524,000 components nested in each other.
inline QByteArray DeeplyNested() {
    return Calendar(QByteArray("BEGIN:X\r\n").repeated(524000) + QByteArray("END:X\r\n").repeated(524000));
}

// 5000 yearly rules from 1600 that never match (30 February), each of which libical would look for up to
// the year 20000.
inline QByteArray NeverMatchingRules() {
    QByteArray events;
    for (int i = 0; i < 5000; ++i)
        events += Event("DTSTART;VALUE=DATE:16000101\r\nRRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30\r\n"
                        "SUMMARY:Nie\r\n",
                        i);
    return Calendar(events);
}

// 100 daily rules of weekends, without end: on a week of workdays not one day, however far they are walked.
inline QByteArray WeekendRules() {
    QByteArray events;
    for (int i = 0; i < 100; ++i)
        events += Event("DTSTART;VALUE=DATE:20261219\r\nRRULE:FREQ=DAILY;BYDAY=SA,SU\r\nSUMMARY:WE\r\n", i);
    return Calendar(events);
}

// An event on 18.12.2026 whose summary is 2.9 MB of the byte 0x80, which is no UTF-8.
inline QByteArray NonUtf8Summary() {
    return Calendar(Event("DTSTART;VALUE=DATE:20261218\r\nSUMMARY:" + QByteArray(2900000, '\x80') + "\r\n"));
}

// Appointments with time zones, attendees, folded descriptions and alarms, some series with moved
// instances, one in ten all-day.
inline QByteArray RealShapedExport(qsizetype size) {
    QByteArray body =
        "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\n"
        "TZOFFSETTO:+0200\r\nDTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n"
        "END:DAYLIGHT\r\nBEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
        "DTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\n"
        "END:VTIMEZONE\r\n";
    const QByteArray description = "DESCRIPTION:" + QByteArray(62, 'B') + "\r\n " + QByteArray(74, 'e') +
                                   "\r\n " + QByteArray(74, 's') + "\r\n " + QByteArray(74, 'c') + "\r\n";
    for (int i = 0; body.size() < size; ++i) {
        const QByteArray day = QByteArray::number(20100101 + (i % 12) * 100 + i % 28 + (i / 400) * 10000);
        QByteArray lines = i % 10 == 0 ? "DTSTART;VALUE=DATE:" + day + "\r\nDTEND;VALUE=DATE:" + day + "\r\n"
                                       : "DTSTART;TZID=Europe/Berlin:" + day +
                                             "T090000\r\nDTEND;TZID=Europe/Berlin:" + day + "T100000\r\n";
        if (i % 20 == 0)
            lines += "RRULE:FREQ=WEEKLY;BYDAY=MO,WE;UNTIL=20301231T000000Z\r\n";
        lines +=
            "SUMMARY:Termin " + QByteArray::number(i) + "\r\n" + description +
            "ORGANIZER;CN=Erika Mustermann:mailto:erika@example.org\r\nATTENDEE;CN=Max Mustermann;ROLE=REQ-"
            "PARTICIPANT;PARTSTAT=ACCEPTED:mailto:max@example.org\r\nSEQUENCE:2\r\nSTATUS:CONFIRMED\r\n"
            "TRANSP:OPAQUE\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Erinnerung\r\nTRIGGER:-PT15M\r\n"
            "END:VALARM\r\n";
        body += Event(lines, i);
        if (i % 20 == 0)
            body +=
                Event("RECURRENCE-ID;TZID=Europe/Berlin:" + day +
                          "T090000\r\nDTSTART;TZID=Europe/Berlin:" + day + "T110000\r\nSUMMARY:verlegt\r\n",
                      i);
    }
    return Calendar(body);
}

} // namespace HostileCalendars

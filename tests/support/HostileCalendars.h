// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// HostileCalendars: calendar texts made on the spot, for the tests and the benchmark: the frame, an event,
// and the files that once froze the window, filled the memory or crashed it.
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

// An event on 18.12.2026 whose summary is 2.9 MB of the byte 0x80, which is no UTF-8.
inline QByteArray NonUtf8Summary() {
    return Calendar(Event("DTSTART;VALUE=DATE:20261218\r\nSUMMARY:" + QByteArray(2900000, '\x80') + "\r\n"));
}

} // namespace HostileCalendars

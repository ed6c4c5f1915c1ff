// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar benchmark: hostile files and an export of 5 MB shaped as calendar services write them, each read
// as the holiday menu reads it (the reader process, today to 31.12.9999); medians of 5 runs of the time the
// user waits, the longest the event loop went without a turn meanwhile, and the reader's peak memory.
#include "core/FRU_Date.h"
#include "desktop/CalendarFile.h"
#include "tests/support/CalendarTextFile.h"
#include "tests/support/HostileCalendars.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

using namespace std::chrono;
using namespace HostileCalendars;

namespace {

const DateValue First = ToDateValue(2026y / December / 18), Last = ToDateValue(9999y / December / 31);

// Appointments with time zones, attendees, folded descriptions and alarms, some series with moved
// instances, one in ten all-day.
QByteArray Export(qsizetype size) {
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

struct Case {
    const char* name;
    std::function<QByteArray()> text;
};

const std::vector<Case> Cases = {
    {"export of 5 MB", [] { return Export(5 * 1000 * 1000); }},
    {"export of 9.6 MB", [] { return Export(9600 * 1000); }},
    {"yearly, then secondly",
     [] {
         return Calendar(
             Event("DTSTART;VALUE=DATE:20261218\r\nRRULE:FREQ=YEARLY\r\nRRULE:FREQ=SECONDLY\r\n", 1));
     }},
    {"daily by every second",
     [] {
         QByteArray minutes = "0";
         for (int m = 1; m < 60; ++m)
             minutes += "," + QByteArray::number(m);
         return Calendar(
             Event("DTSTART;VALUE=DATE:20261218\r\nRRULE:FREQ=DAILY;BYHOUR=0,1,2,3,4,5,6,7,8,9,10,11,12,"
                   "13,14,15,16,17,18,19,20,21,22,23;BYMINUTE=" +
                       minutes + ";BYSECOND=" + minutes + "\r\n",
                   1));
     }},
    {"EXRULE never matching, from 1600",
     [] {
         return Calendar(
             Event("DTSTART;VALUE=DATE:16000101\r\nRRULE:FREQ=DAILY\r\nEXRULE:FREQ=YEARLY;BYMONTH=2;"
                   "BYMONTHDAY=30\r\n",
                   1));
     }},
    {"300,000 RDATEs", ManyRdates},
    {"1000 year-long events", YearLongEvents},
    {"524,000 nested", DeeplyNested},
    {"summary of 2.9 MB, no UTF-8", NonUtf8Summary},
};

// The reader run by hand on text, as the program runs it: its peak resident memory in KiB.
long ReaderPeakKilobytes(const QByteArray& text) {
    int input[2];
    if (pipe(input) != 0)
        return -1;
    const std::string reader = CalendarReaderProgram().toStdString();
    const pid_t child = fork();
    if (child == 0) {
        dup2(input[0], 0);
        close(input[1]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        execl(reader.c_str(), reader.c_str(), "20261218", "99991231", "12345", nullptr);
        _exit(127);
    }
    close(input[0]);
    const QByteArray& utf8 = text; // the file's bytes, as the program hands them on
    for (qsizetype done = 0; done < utf8.size();) {
        const ssize_t n = write(input[1], utf8.constData() + done, std::size_t(utf8.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    close(input[1]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return usage.ru_maxrss;
}

template <typename T> T Median(std::vector<T> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    SetCalendarReaderProgram(QStringLiteral(FRISTUHR_CALENDAR_READER));
    std::printf("%-34s %10s %12s %10s %s\n", "file", "ms", "stall ms", "peak MiB", "result");
    for (const Case& c : Cases) {
        const QByteArray text = c.text();
        std::vector<double> times, stalls;
        CalendarRead last;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer clock, sinceTick;
            qint64 longest = 0;
            QTimer tick;
            QObject::connect(&tick, &QTimer::timeout,
                             [&] { longest = std::max(longest, sinceTick.restart()); });
            tick.start(5);
            clock.start();
            sinceTick.start();
            last = ReadCalendarText(text, First, Last);
            times.push_back(double(clock.nsecsElapsed()) / 1e6);
            longest = std::max(longest, sinceTick.elapsed());
            stalls.push_back(double(longest));
        }
        std::printf("%-34s %10.1f %12.1f %10.1f status %d, %zu days (%.1f MB)\n", c.name, Median(times),
                    Median(stalls), double(ReaderPeakKilobytes(text)) / 1024, int(last.status),
                    last.days.days.size(), double(text.size()) / 1e6);
    }
    return 0;
}

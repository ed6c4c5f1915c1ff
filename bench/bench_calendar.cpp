// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar benchmark: hostile files and exports of 5, 9.6 and 30 MB shaped as calendar services write them,
// each read as the holiday menu reads it (the reader process, today to 31.12.9999); medians of 5 runs of
// the time the user waits, the longest the event loop went without a turn meanwhile, the reader's
// processor time, as a multiple of a floor measured in the same run (a plain read of the same bytes that
// counts their BEGIN:VEVENT lines), and its peak memory.
#include "bench/Median.h"
#include "core/DateText.h"
#include "desktop/CalendarFile.h"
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
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

using namespace std::chrono;
using namespace HostileCalendars;

namespace {

const DateValue First = ToDateValue(2026y / December / 18), Last = ToDateValue(9999y / December / 31);

struct Case {
    const char* name;
    std::function<QByteArray()> text;
};

const std::vector<Case> Cases = {
    {"export of 5 MB", [] { return RealShapedExport(5 * 1000 * 1000); }},
    {"export of 9.6 MB", [] { return RealShapedExport(9600 * 1000); }},
    {"export of 30 MB", [] { return RealShapedExport(30 * 1000 * 1000); }},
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
    {"5000 rules never matching", NeverMatchingRules},
    {"100 rules of weekends", WeekendRules},
    {"300,000 RDATEs", ManyRdates},
    {"1000 year-long events", YearLongEvents},
    {"524,000 nested", DeeplyNested},
    {"summary of 2.9 MB, no UTF-8", NonUtf8Summary},
};

struct ReaderUse {
    double cpuMilliseconds;
    long peakKilobytes;
};

// The reader run by hand on the file, as the program runs it: its processor time and peak memory.
ReaderUse RunReader(const QString& path) {
    const std::string reader = CalendarReaderProgram().toStdString(), file = path.toStdString();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        execl(reader.c_str(), reader.c_str(), "20261218", "99991231", "12345", file.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return {ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_maxrss};
}

// The floor: a plain read of the same bytes, counting the lines that begin an event.
double FloorMilliseconds(const QString& path, qsizetype* events) {
    QElapsedTimer clock;
    clock.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    *events = bytes.count("BEGIN:VEVENT");
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    SetCalendarReaderProgram(QStringLiteral(FRISTUHR_CALENDAR_READER));
    QTemporaryDir folder;
    std::printf("%-30s %9s %9s %9s %7s %8s %9s %s\n", "file", "wait ms", "stall ms", "CPU ms", "floor",
                "x floor", "peak MiB", "result");
    for (const Case& c : Cases) {
        const QString path = folder.filePath(QStringLiteral("case.ics"));
        {
            QFile file(path);
            const QByteArray text = c.text();
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
                return 1;
        }
        std::vector<double> waits, stalls, cpu, floors;
        std::vector<long> peaks;
        qsizetype events = 0;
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
            last = ReadCalendarFile(path, First, Last);
            waits.push_back(double(clock.nsecsElapsed()) / 1e6);
            longest = std::max(longest, sinceTick.elapsed());
            stalls.push_back(double(longest));
            const ReaderUse use = RunReader(path);
            cpu.push_back(use.cpuMilliseconds);
            peaks.push_back(use.peakKilobytes);
            floors.push_back(FloorMilliseconds(path, &events));
        }
        const double floor = std::max(Median(floors), 0.001);
        // The reading's status, then what the file held (CalendarRead and CalendarDays: 0 is read).
        std::printf(
            "%-30s %9.1f %9.1f %9.1f %7.1f %8.1f %9.1f status %d/%d, %zu days (%.1f MB, %lld events)\n",
            c.name, Median(waits), Median(stalls), Median(cpu), floor, Median(cpu) / floor,
            double(Median(peaks)) / 1024, int(last.status), int(last.days.status), last.days.days.size(),
            double(QFileInfo(path).size()) / 1e6, static_cast<long long>(events));
    }
    return 0;
}

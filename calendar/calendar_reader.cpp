// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// fristuhr-calendar-reader FIRST LAST WEEK FILE: reads the iCalendar file FILE and writes the days of its
// all-day events from FIRST to LAST (yyyymmdd) on the work week (digits 1 to 7) to standard output; with
// "periods" for WEEK, the events' periods that reach into FIRST to LAST. The
// program runs it as a process of its own, under limits of time and memory, so that whatever a calendar
// file does (to libical, or by hanging on a share) costs that file alone; once the reader has the file's
// bytes it is shut in (ReaderSandbox.h) and can touch nothing but its reply.
#include "calendar/CalendarInput.h"
#include "calendar/CalendarReply.h"
#include "calendar/ReaderSandbox.h"

#include <cstdio>
#include <string>

#ifdef FRISTUHR_SANITIZED
// LeakSanitizer's check at exit opens /proc and traces the process, which the sandbox forbids; the
// calendar code's leaks are found in the tests that run it in their own process.
extern "C" int __lsan_is_turned_off() {
    return 1;
}
#endif

int main(int argc, char** argv) {
    CloseInheritedDescriptors(); // before anything can use one of the program's
    if (argc != 5)
        return 2;
    const std::optional<DateValue> first = DayFromArgument(argv[1]), last = DayFromArgument(argv[2]);
    const bool periods = argv[3] == PeriodsArgument;
    const std::optional<WorkWeek> week = periods ? WorkWeek().set() : WeekFromArgument(argv[3]);
    if (!first || !last || !week)
        return 2;
    LoadCalendarLibrary(); // while it can still be opened
    const CalendarInput input = ReadCalendarInput(argv[4]);
    std::string reply;
    if (input.fault) {
        reply = ReplyText(*input.fault);
    } else if (!EnterReaderSandbox()) {
        // No parse outside the sandbox: the program says why the file was not read.
        reply = ReplyText(CalendarDays{CalendarDays::Status::NoSandbox, {}, {}, false, {}});
    } else {
        reply = ReplyText(periods ? ReadCalendarPeriods(input.bytes(), *first, *last)
                                  : ReadCalendarDays(input.bytes(), *first, *last, *week));
    }
    return std::fwrite(reply.data(), 1, reply.size(), stdout) == reply.size() && std::fflush(stdout) == 0 ? 0
                                                                                                          : 1;
}

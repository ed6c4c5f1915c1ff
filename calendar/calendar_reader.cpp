// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// fristuhr-calendar-reader FIRST LAST WEEK: reads an iCalendar file's bytes from standard input and writes
// the days of its all-day events from FIRST to LAST (yyyymmdd) on the work week (digits 1 to 7) to standard
// output. The program runs it as a process of its own, under limits of time and memory, so that whatever
// a calendar file does to libical costs that file alone.
#include "calendar/CalendarReply.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4)
        return 2;
    const std::optional<DateValue> first = DayFromArgument(argv[1]), last = DayFromArgument(argv[2]);
    const std::optional<WorkWeek> week = WeekFromArgument(argv[3]);
    if (!first || !last || !week)
        return 2;
    std::string text;
    char buffer[65536];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, stdin)) {
        text.append(buffer, got);
        if (text.size() > MaxReaderInputBytes)
            return 2;
    }
    if (std::ferror(stdin))
        return 2;
    const std::string reply = ReplyText(ReadCalendarDays(text, *first, *last, *week));
    return std::fwrite(reply.data(), 1, reply.size(), stdout) == reply.size() && std::fflush(stdout) == 0 ? 0
                                                                                                          : 1;
}

// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CalendarReply: what passes between the program and the calendar reader process: the span and the work
// week as arguments, the days as lines of text. The program trusts no line it did not check.
#pragma once

#include "calendar/CalendarDays.h"

#include <optional>
#include <string>
#include <string_view>

// What the reading of one calendar file came to.
struct CalendarRead {
    enum class Status {
        Read,
        NotICalendar,
        NoLibrary,  // libical is not installed
        Unreadable, // the reader crashed, ran out of time or memory, or replied what it may not
        NoReader,   // the reader program is missing or cannot be started
        Cancelled,
    };
    Status status = Status::Read;
    CalendarDays days; // Read: the days, checked
};

// The largest calendar file read: room for decades of a busy calendar's export.
inline constexpr std::size_t MaxCalendarFileBytes = 32 * 1024 * 1024;
// What the reader takes on its input: such a file as it was read.
inline constexpr std::size_t MaxReaderInputBytes = MaxCalendarFileBytes;

// A whole day as "yyyymmdd", and back; std::nullopt for anything else or a day outside years 1 to 9999.
std::string DayArgument(DateValue day);
std::optional<DateValue> DayFromArgument(std::string_view text);

// The work week as the digits of its days, 1 Monday to 7 Sunday ("12345"), and back.
std::string WeekArgument(WorkWeek week);
std::optional<WorkWeek> WeekFromArgument(std::string_view text);

// The reader's reply: "day yyyymmdd name" for each day, then "end read 0" (or 1: more days were left
// out), "end notcalendar", "end nolibrary" or "end unreadable".
std::string ReplyText(const CalendarDays& days);

// A reply back as days, checked against what the reader was asked: distinct days in ascending order
// within first to last on the work week, at most MaxCalendarDays, names of one line in UTF-8 within the
// table's length, and the closing line. Anything else is std::nullopt.
std::optional<CalendarDays> ReadReply(std::string_view reply, DateValue first, DateValue last, WorkWeek week);

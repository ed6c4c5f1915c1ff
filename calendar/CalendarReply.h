// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CalendarReply: what passes between the program and the calendar reader process: the span and the work
// week as arguments, the days as lines of text. The program trusts no line it did not check.
#pragma once

#include "calendar/CalendarDays.h"

#include <optional>
#include <string>
#include <string_view>

// Why the reader could not take a file's bytes: the steps of reading a regular file (FileRead's).
struct FileFault {
    enum class Step {
        Missing,    // no file (or folder) by that name
        Read,       // opening, examining or reading it failed (error)
        Folder,     // a folder stands there
        NotRegular, // a FIFO, a device or anything else that is no regular file
        TooLarge,   // more than MaxCalendarFileBytes
    } step = Step::Missing;
    int error = 0; // Read: errno

    bool operator==(const FileFault&) const = default;
};

// What the reading of one calendar file came to: how the reader process ended, and where it answered, what
// the file held (days.status).
struct CalendarRead {
    enum class Status {
        Answered,       // days: the file's days, or what kept them (days.status)
        FileUnreadable, // the reader could not take the file's bytes (fault)
        Failed,         // the reader crashed, ran out of time or memory, or replied what it may not
        NoReader,       // the reader program is missing or cannot be started
        Cancelled,
    };
    Status status = Status::Answered;
    CalendarDays days; // Answered: checked
    FileFault fault;   // FileUnreadable: why

    // Whether the file's days were read.
    bool read() const { return status == Status::Answered && days.status == CalendarDays::Status::Read; }
};

// The largest calendar file read: room for decades of a busy calendar's export.
inline constexpr std::size_t MaxCalendarFileBytes = 32 * 1024 * 1024;

// A whole day as "yyyymmdd", and back; std::nullopt for anything else or a day outside years 1 to 9999.
std::string DayArgument(DateValue day);
std::optional<DateValue> DayFromArgument(std::string_view text);

// The work week as the digits of its days, 1 Monday to 7 Sunday ("12345"), and back.
std::string WeekArgument(WorkWeek week);
std::optional<WorkWeek> WeekFromArgument(std::string_view text);

// What the reader is asked: the days of a work week, or the periods of the events ("periods" in place of
// the week's digits).
struct CalendarAsk {
    DateValue first = 0, last = 0;
    WorkWeek week = MondayToFriday; // Days only
    enum class Kind { Days, Periods } kind = Kind::Days;
};
inline constexpr std::string_view PeriodsArgument = "periods";

// The reader's reply: "day yyyymmdd name" for each day (or "period yyyymmdd yyyymmdd name" for each
// period), where events were passed over "passed" and the seven counts of PassedOver in its order, then
// "end read 0" (or 1: more days were left out), "end notcalendar", "end nolibrary", "end unreadable" or
// "end nosandbox"; for a file it could not take, only "end file STEP ERROR" (missing, read, folder,
// notregular, toolarge; errno or 0).
std::string ReplyText(const CalendarDays& days);
std::string ReplyText(const FileFault& fault);

// What the reader replied: the file's days, or why it could not take the file.
struct ReaderReply {
    CalendarDays days;
    std::optional<FileFault> fault;
};

// A reply back, checked against what the reader was asked: distinct days in ascending order within first
// to last on the work week, at most MaxCalendarDays (or distinct periods in ascending order that reach
// into first to last, at most MaxCalendarPeriods), names of one line in UTF-8 of at most
// MaxCalendarNameLength characters, and the closing line. Anything else is std::nullopt.
std::optional<ReaderReply> ReadReply(std::string_view reply, const CalendarAsk& ask);
std::optional<ReaderReply> ReadReply(std::string_view reply, DateValue first, DateValue last, WorkWeek week);

// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CalendarDays: the days of an iCalendar text's all-day events as holiday candidates, read with libical.
#pragma once

#include "core/CountdownState.h"
#include "core/WorkWeek.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The most days one file yields: enough that the table's 30 free places are filled however many of its
// 30 entries already hold days of the file.
inline constexpr std::size_t MaxCalendarDays = 2 * MaxFeiertage;
// The most periods one file yields: the vacation-period list's places, however many hold them already.
inline constexpr std::size_t MaxCalendarPeriods = 2 * MaxUrlaubszeitraeume;

// The longest name a file's event gives (characters): the holiday table keeps the first
// MaxFeiertagNameLength of them, a box after the reading shows the whole.
inline constexpr std::size_t MaxCalendarNameLength = 80;

// An all-day event as a period: its first to its last day, both included.
struct CalendarPeriod {
    std::string name;
    DateValue first = 0, last = 0;

    bool operator==(const CalendarPeriod&) const = default;
};

// The events of a file that a reading passed over, by why; a series' moved instances are its own, and not
// counted apart.
struct PassedOver {
    std::uint32_t timed = 0;     // with a time of day: appointments (and recurrences more often than daily)
    std::uint32_t cancelled = 0; // STATUS:CANCELLED
    std::uint32_t over = 0;      // single events whose days all lie before the span
    std::uint32_t later = 0;     // events that begin after the span
    std::uint32_t offWeek = 0;   // events whose days in the span fall on no day of the work week
    std::uint32_t outside = 0;   // series none of whose days falls in the span
    std::uint32_t involved = 0;  // too involved to walk: passed over, the rest of the file read

    std::uint64_t total() const {
        return std::uint64_t(timed) + cancelled + over + later + offWeek + outside + involved;
    }
    // Another reading's counts added (several files read for one outcome).
    PassedOver& operator+=(const PassedOver& other) {
        timed += other.timed;
        cancelled += other.cancelled;
        over += other.over;
        later += other.later;
        offWeek += other.offWeek;
        outside += other.outside;
        involved += other.involved;
        return *this;
    }
    bool operator==(const PassedOver&) const = default;
};

struct CalendarDays {
    enum class Status {
        Read,
        NotICalendar, // no VCALENDAR in the text
        NoLibrary,    // libical is not installed
        Unreadable,   // a text no calendar program writes (components nested too deep, counted rules from
                      // centuries before the span)
        NoSandbox,    // the reader could not shut itself in (ReaderSandbox.h), and parsed nothing
    };
    Status status = Status::Read;
    // Distinct days on the work week, earliest first, at most MaxCalendarDays; each named by the summary
    // of the first event in the file that holds it, cut to MaxCalendarNameLength characters.
    std::vector<FeiertagEntry> days;
    // ReadCalendarPeriods: distinct periods, by first and then last day, at most MaxCalendarPeriods, named
    // as the days are.
    std::vector<CalendarPeriod> periods;
    bool more = false; // later days (or periods) qualified too but were left out
    PassedOver passed; // Read: what the days (or periods) leave out
};

// What of a text libical parses: only what can become a day (the fast way, see CalendarText.h), or all
// of it (to compare the two).
enum class CalendarParse { Selected, Whole };
// Who walks the rules: this reader the simplest (daily, weekly on weekdays; the fast way, see
// SimpleRules.h), libical the others; or libical all of them (to compare the two).
enum class RuleWalk { Own, Libical };

// The days from firstDay to lastDay (inclusive, whole days) of the all-day events in text (each unfolded
// line UTF-8, or else Windows-1252): each day
// of an event that spans several, each recurrence (RRULE, RDATE, less EXDATE and EXRULE), a moved instance
// (RECURRENCE-ID) on its new day instead of its old one; not cancelled events or instances, not events
// with a time of day, not recurrences more often than daily. A stream of several VCALENDARs is read
// whole. libical is loaded at the first call, or by LoadCalendarLibrary.
CalendarDays ReadCalendarDays(std::string_view text, DateValue firstDay, DateValue lastDay, WorkWeek week,
                              CalendarParse parse = CalendarParse::Selected, RuleWalk walk = RuleWalk::Own);

// The occurrences of the same events as whole periods, each that reaches into firstDay to lastDay (any day
// of the week): a school holiday of two weeks is one period, not ten days.
CalendarDays ReadCalendarPeriods(std::string_view text, DateValue firstDay, DateValue lastDay,
                                 CalendarParse parse = CalendarParse::Selected);

// Loads libical now (before the reader shuts every path); false when it is not installed.
bool LoadCalendarLibrary();

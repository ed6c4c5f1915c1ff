// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CalendarFile: the all-day events of an iCalendar file as holiday candidates, read with libical.
#pragma once

#include "core/FRU_Decl.h"

#include <vector>

#include <QByteArray>

struct CalendarDays {
    enum class Status {
        Read,
        NotICalendar, // no VCALENDAR in the text
        NoLibrary,    // libical is not installed
    };
    Status status = Status::Read;
    std::vector<FeiertagEntry> days; // each day of each event and recurrence, named by its summary
};

// The days of the all-day events in text from firstDay to lastDay (inclusive): each day of an event that
// spans several, each recurrence (RRULE, RDATE, less EXDATE). Events with a time of day are no holidays, nor
// are recurrences more often than daily. libical is loaded at the first call.
CalendarDays ReadCalendarDays(const QByteArray& text, DateValue firstDay, DateValue lastDay);

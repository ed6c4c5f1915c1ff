// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SimpleRules: the walk of the simplest recurrence rules without libical. Nearly every recurring all-day
// event is daily or weekly on some weekdays; libical walks each step through ICU's calendar, several
// microseconds a step, which made the rules most of the time a large export takes.
#pragma once

#include "core/CountdownState.h"

#include <libical/ical.h>
#include <optional>

// libical's weekday (1 Sunday to 7 Saturday) as the work week counts them, 0 Monday to 6 Sunday.
constexpr int IcalWeekdayIndex(int icalWeekday) {
    return (icalWeekday + 5) % 7;
}

// The occurrences of a rule of one of these shapes, from DTSTART on start: FREQ=DAILY with no other part
// than INTERVAL and UNTIL or COUNT; FREQ=WEEKLY with those and a BYDAY of plain weekdays, its weeks
// beginning on WKST (RFC 5545 3.3.10: with INTERVAL, only every so many of them hold occurrences). A
// counted rule counts from DTSTART, the first occurrence, so only one whose DTSTART the rule itself gives.
// From 1583 on (libical's days of older series follow the Julian calendar).
class SimpleRule {
public:
    // std::nullopt for a rule of any other shape. The walk starts at from and ends after last, the earlier
    // of the span's last day and UNTIL.
    static std::optional<SimpleRule> Of(const icalrecurrencetype& rule, DateValue start, DateValue from,
                                        DateValue last);

    // The next occurrence, ascending; std::nullopt once the walk has ended.
    std::optional<DateValue> next();

private:
    SimpleRule() = default;

    // The day of the count-th occurrence, counted from start (which is the first).
    DateValue countedLast(int count) const;
    DateValue weekOf(DateValue day) const; // the first day of day's week

    DateValue start_ = 0, at_ = 0, last_ = 0;
    int interval_ = 1;
    bool weekly_ = false;
    unsigned weekdays_ = 0; // bit 0 Monday
    int weekStart_ = 0;     // 0 Monday to 6 Sunday
};

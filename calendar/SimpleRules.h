// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SimpleRules: the walk of the simplest recurrence rules without libical. Nearly every recurring all-day
// event is daily or weekly on some weekdays; libical walks each step through ICU's calendar, several
// microseconds a step, which made the rules most of the time a large export takes.
#pragma once

#include "core/FRU_Decl.h"

#include <libical/ical.h>
#include <optional>

// libical's weekday (1 Sunday to 7 Saturday) as the work week counts them, 0 Monday to 6 Sunday.
constexpr int IcalWeekdayIndex(int icalWeekday) {
    return (icalWeekday + 5) % 7;
}

// The occurrences of a rule of one of these shapes, from DTSTART on start: FREQ=DAILY with no other part
// than INTERVAL and UNTIL; FREQ=WEEKLY with those and a BYDAY of plain weekdays (WKST as given). Without
// COUNT, whose counting from DTSTART libical does its own way, and from 1583 on (libical's days of older
// series follow the Julian calendar).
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

    DateValue start_ = 0, at_ = 0, last_ = 0;
    int interval_ = 1;
    bool weekly_ = false;
    unsigned weekdays_ = 0; // bit 0 Monday
    int weekStart_ = 0;     // 0 Monday to 6 Sunday
};

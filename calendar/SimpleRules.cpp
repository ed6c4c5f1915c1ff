// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SimpleRules: whole days counted from DTSTART; a weekly rule's weeks begin on WKST, the first one holding
// DTSTART.
#include "calendar/SimpleRules.h"

#include "core/DateText.h"
#include "core/WorkWeek.h"

#include <algorithm>
#include <cmath>

namespace {

bool NoPart(const short* part) {
    return part[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

} // namespace

std::optional<SimpleRule> SimpleRule::Of(const icalrecurrencetype& rule, DateValue start, DateValue from,
                                         DateValue last) {
    // The caller has made UNTIL a day no later than last (or left one that is earlier).
    const bool daily = rule.freq == ICAL_DAILY_RECURRENCE, weekly = rule.freq == ICAL_WEEKLY_RECURRENCE;
    // libical walks through ICU's calendar, which is Julian before October 1582: a series older than that
    // is left to libical, whose days those are.
    if (start < ToDateValue(std::chrono::year(1583) / 1 / 1))
        return std::nullopt;
    if ((!daily && !weekly) || rule.count < 0 || rule.interval < 1 || rule.rscale ||
        !NoPart(rule.by_second) || !NoPart(rule.by_minute) || !NoPart(rule.by_hour) ||
        !NoPart(rule.by_month_day) || !NoPart(rule.by_year_day) || !NoPart(rule.by_week_no) ||
        !NoPart(rule.by_month) || !NoPart(rule.by_set_pos) || (daily && !NoPart(rule.by_day)))
        return std::nullopt;
    SimpleRule walk;
    walk.start_ = start;
    walk.interval_ = rule.interval;
    walk.weekly_ = weekly;
    walk.last_ = last;
    if (weekly) {
        walk.weekStart_ = rule.week_start == ICAL_NO_WEEKDAY ? 0 : IcalWeekdayIndex(rule.week_start);
        for (int i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
            const int day = rule.by_day[i];
            if (day < 1 || day > 7)
                return std::nullopt; // an ordinal, or no weekday
            walk.weekdays_ |= 1U << IcalWeekdayIndex(day);
        }
        if (walk.weekdays_ == 0)
            walk.weekdays_ = 1U << WeekdayIndex(static_cast<std::int64_t>(start));
        if (rule.count != 0 && !(walk.weekdays_ & (1U << WeekdayIndex(static_cast<std::int64_t>(start)))))
            return std::nullopt; // DTSTART off the rule: how it counts is each program's own
    }
    if (rule.count != 0)
        walk.last_ = std::min(last, walk.countedLast(rule.count));
    walk.at_ = std::max(start, from);
    if (daily) { // the first step at from or after it
        const auto steps = static_cast<std::int64_t>(std::ceil((walk.at_ - start) / rule.interval));
        walk.at_ = start + static_cast<DateValue>(steps * rule.interval);
    }
    return walk;
}

DateValue SimpleRule::weekOf(DateValue day) const {
    const int back = (WeekdayIndex(static_cast<std::int64_t>(day)) - weekStart_ + 7) % 7;
    return day - back;
}

DateValue SimpleRule::countedLast(int count) const {
    if (!weekly_)
        return start_ + static_cast<double>(count - 1) * interval_;
    // The days of a week that hold occurrences, in the week's order from WKST.
    int offsets[7];
    int perWeek = 0;
    for (int offset = 0; offset < 7; ++offset) {
        if (weekdays_ & (1U << ((weekStart_ + offset) % 7)))
            offsets[perWeek++] = offset;
    }
    const DateValue firstWeek = weekOf(start_);
    const int startOffset = static_cast<int>(start_ - firstWeek);
    const int inFirstWeek = static_cast<int>(
        std::count_if(offsets, offsets + perWeek, [&](int offset) { return offset >= startOffset; }));
    if (count <= inFirstWeek)
        return firstWeek + offsets[perWeek - inFirstWeek + count - 1];
    const std::int64_t later = count - inFirstWeek; // in the weeks after the first that hold occurrences
    const std::int64_t weeks = (later + perWeek - 1) / perWeek;
    const int nth = static_cast<int>(later - (weeks - 1) * perWeek);
    return firstWeek + 7.0 * static_cast<double>(weeks) * interval_ + offsets[nth - 1]; // no overflow
}

std::optional<DateValue> SimpleRule::next() {
    while (at_ <= last_) {
        const DateValue day = at_;
        if (!weekly_) {
            at_ += interval_;
            return day;
        }
        const auto week = static_cast<std::int64_t>((weekOf(day) - weekOf(start_)) / 7);
        if (const auto off = week % interval_; off != 0) {
            at_ = weekOf(day) + 7 * static_cast<DateValue>(interval_ - off);
            continue;
        }
        ++at_;
        if (weekdays_ & (1U << WeekdayIndex(static_cast<std::int64_t>(day))))
            return day;
    }
    return std::nullopt;
}

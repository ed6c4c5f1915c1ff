// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// RuleScreen: bounds from the parts alone, each on the safe side: a rule is said never to match only where
// no year of the Gregorian calendar could hold an occurrence.
#include "calendar/RuleScreen.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace {

// The values of one BY part, up to libical's end mark.
std::span<const short> Values(const short* part, std::size_t size) {
    std::size_t n = 0;
    while (n < size && part[n] != ICAL_RECURRENCE_ARRAY_MAX)
        ++n;
    return {part, n};
}

template <std::size_t N> std::span<const short> Values(const short (&part)[N]) {
    return Values(part, N);
}

int DaysIn(int month, bool leap) {
    constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leap ? 29 : Days[month - 1];
}

bool MonthHasDay(int month, int day) {
    return std::abs(day) <= DaysIn(month, true);
}

// Whether the day of the year (from its end if negative) falls into the month in a year of either length.
bool MonthHasYearDay(int month, int yearDay) {
    for (const bool leap : {false, true}) {
        int first = 1;
        for (int m = 1; m < month; ++m)
            first += DaysIn(m, leap);
        const int day = yearDay > 0 ? yearDay : (leap ? 366 : 365) + 1 + yearDay;
        if (day >= first && day < first + DaysIn(month, leap))
            return true;
    }
    return false;
}

// Whether a day of the month (from its end if negative) can be the ordinal weekday of the month (the
// n-th, or the n-th from the end if negative), in a month of any length.
bool OrdinalCanFall(int monthDay, int ordinal) {
    for (int length = 28; length <= 31; ++length) {
        const int day = monthDay > 0 ? monthDay : length + 1 + monthDay;
        const int first = ordinal > 0 ? 7 * ordinal - 6 : length + 7 * ordinal + 1;
        if (day >= 1 && day <= length && day >= first && day <= first + 6)
            return true;
    }
    return false;
}

// Whether BYMONTHDAY and a BYDAY of ordinal weekdays of the month (a monthly rule, or a yearly one with
// BYMONTH) exclude each other: the first of a month that is its second Monday.
bool OrdinalsMissEveryMonthDay(const icalrecurrencetype& rule, std::span<const short> months) {
    const auto days = Values(rule.by_day), monthDays = Values(rule.by_month_day);
    const bool ofTheMonth =
        rule.freq == ICAL_MONTHLY_RECURRENCE || (rule.freq == ICAL_YEARLY_RECURRENCE && !months.empty());
    if (!ofTheMonth || days.empty() || monthDays.empty())
        return false;
    const auto ordinal = [](short day) { return (std::abs(day) / 8) * (day < 0 ? -1 : 1); };
    if (std::ranges::any_of(days, [&](short day) { return ordinal(day) == 0; }))
        return false; // a plain weekday falls on any day of the month
    return std::ranges::none_of(days, [&](short day) {
        return std::ranges::any_of(monthDays,
                                   [&](short monthDay) { return OrdinalCanFall(monthDay, ordinal(day)); });
    });
}

// The largest set of days one period of the rule can give before BYSETPOS picks from it.
int LargestSet(const icalrecurrencetype& rule, std::span<const short> months) {
    const bool yearly = rule.freq == ICAL_YEARLY_RECURRENCE;
    const int periodMonths = yearly ? (months.empty() ? 12 : int(months.size())) : 1;
    int largest = yearly                                 ? 366
                  : rule.freq == ICAL_MONTHLY_RECURRENCE ? 31
                  : rule.freq == ICAL_WEEKLY_RECURRENCE  ? 7
                                                         : 1;
    if (const auto yearDays = Values(rule.by_year_day); !yearDays.empty())
        largest = std::min(largest, int(yearDays.size()));
    if (const auto monthDays = Values(rule.by_month_day); !monthDays.empty())
        largest = std::min(largest, int(monthDays.size()) * periodMonths);
    if (const auto days = Values(rule.by_day); !days.empty()) {
        int fromDays = 0;
        for (const short day : days) {
            const bool ordinal = std::abs(day) / 8 != 0;
            // An ordinal picks one day of the month or year; a plain weekday recurs up to 5 times a month,
            // 53 times a year.
            fromDays += ordinal ? periodMonths : yearly && months.empty() ? 53 : 5 * periodMonths;
        }
        largest = std::min(largest, fromDays);
    }
    return largest;
}

} // namespace

bool NeverMatches(const icalrecurrencetype& rule) {
    if (rule.rscale)
        return false; // another calendar's months
    const auto months = Values(rule.by_month);
    if (std::ranges::any_of(months, [](short m) { return m < 1 || m > 12; }))
        return false;
    if (const auto monthDays = Values(rule.by_month_day);
        !months.empty() && !monthDays.empty() && std::ranges::none_of(months, [&](short m) {
            return std::ranges::any_of(monthDays, [&](short d) { return MonthHasDay(m, d); });
        }))
        return true;
    if (const auto yearDays = Values(rule.by_year_day);
        !months.empty() && !yearDays.empty() && std::ranges::none_of(months, [&](short m) {
            return std::ranges::any_of(yearDays, [&](short d) { return MonthHasYearDay(m, d); });
        }))
        return true;
    if (OrdinalsMissEveryMonthDay(rule, months))
        return true;
    const auto positions = Values(rule.by_set_pos);
    const int largest = LargestSet(rule, months);
    return !positions.empty() &&
           std::ranges::all_of(positions, [&](short p) { return std::abs(p) > largest; });
}

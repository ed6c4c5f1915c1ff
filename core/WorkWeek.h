// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WorkWeek: the days of a work week, how many of them a span of days holds, and the week in words.
#pragma once

#include "core/CountdownState.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

// The weekday of a whole day, 0 for Monday to 6 for Sunday.
constexpr int WeekdayIndex(std::int64_t day) {
    const std::int64_t sinceMonday = day + 5; // day -5, 25.12.1899, was a Monday
    const std::int64_t rest = sinceMonday % 7;
    return static_cast<int>(rest < 0 ? rest + 7 : rest);
}

// Whether day (a whole day) falls on the work week.
inline bool OnWorkWeek(DateValue day, WorkWeek week) {
    return week.test(static_cast<std::size_t>(WeekdayIndex(static_cast<std::int64_t>(day))));
}

// The days of the week among the whole days first to last (inclusive; none when last < first), without
// walking them.
inline std::int64_t WorkdaysBetween(std::int64_t first, std::int64_t last, WorkWeek week) {
    if (last < first)
        return 0;
    const std::int64_t length = last - first + 1;
    const unsigned bits = static_cast<unsigned>(week.to_ulong());
    // length % 7 days from first's weekday on, wrapping past Sunday: a mask of the week's days, rotated.
    const int start = WeekdayIndex(first);
    const auto rest = static_cast<int>(length % 7);
    const unsigned doubled = bits | (bits << 7);
    const unsigned head = (doubled >> start) & ((1U << rest) - 1);
    return length / 7 * static_cast<std::int64_t>(week.count()) + std::popcount(head);
}

// "Mo", "Di", ... "So" for 0 (Monday) to 6.
std::string_view WeekdayShortName(int index);
// "Montag" ... "Sonntag".
std::string_view WeekdayName(int index);

// The week in words: runs of three days or more from one day to another ("Montag bis Freitag",
// "Sonntag bis Donnerstag"), other days listed ("Montag, Mittwoch und Freitag"). With shortNames, "Mo–Fr"
// and "Mo, Mi, Fr" instead.
std::string WorkWeekText(WorkWeek week, bool shortNames = false);

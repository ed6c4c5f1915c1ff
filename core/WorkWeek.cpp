// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WorkWeek: whole weeks counted at once, the rest of a week day by day of a table.
#include "core/WorkWeek.h"

#include <array>
#include <vector>

namespace {

constexpr std::array<std::string_view, 7> ShortNames{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
constexpr std::array<std::string_view, 7> Names{"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                                "Freitag", "Samstag",  "Sonntag"};

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// The workdays among the days from the Monday of day 0's week (day -5) up to and including day.
std::int64_t WorkdaysUpTo(std::int64_t day, WorkWeek week) {
    const std::int64_t sinceMonday = day + 5; // day -5, 25.12.1899, is a Monday
    const std::int64_t weeks = FloorDiv(sinceMonday, 7);
    const int rest = static_cast<int>(sinceMonday - weeks * 7); // 0 (Monday) to 6
    // The week's days from Monday to the rest's day: the low rest + 1 bits.
    const auto head = (week.to_ulong() & ((2UL << rest) - 1));
    return weeks * static_cast<std::int64_t>(week.count()) + std::bitset<7>(head).count();
}

} // namespace

int WeekdayIndex(std::int64_t day) {
    const std::int64_t sinceMonday = day + 5;
    return static_cast<int>(sinceMonday - FloorDiv(sinceMonday, 7) * 7);
}

bool OnWorkWeek(DateValue day, WorkWeek week) {
    return week.test(static_cast<std::size_t>(WeekdayIndex(static_cast<std::int64_t>(day))));
}

std::int64_t WorkdaysBetween(std::int64_t first, std::int64_t last, WorkWeek week) {
    if (last < first)
        return 0;
    return WorkdaysUpTo(last, week) - WorkdaysUpTo(first - 1, week);
}

std::string_view WeekdayShortName(int index) {
    return ShortNames.at(static_cast<std::size_t>(index));
}

std::string_view WeekdayName(int index) {
    return Names.at(static_cast<std::size_t>(index));
}

std::string WorkWeekText(WorkWeek week, bool shortNames) {
    const auto& names = shortNames ? ShortNames : Names;
    if (week.none())
        return {};
    // Runs of consecutive days, a run through Sunday into Monday taken as one (Sunday to Thursday); where
    // every day is a workday, Monday to Sunday.
    const auto on = [&](int day) { return week.test(static_cast<std::size_t>(day % 7)); };
    int start = 0;
    if (!week.all())
        while (!on(start) || on(start + 6))
            ++start;
    std::vector<std::string> parts;
    for (int i = 0; i < 7;) {
        const int day = (start + i) % 7;
        if (!on(day)) {
            ++i;
            continue;
        }
        int length = 1;
        while (i + length < 7 && on(start + i + length))
            ++length;
        const int last = (day + length - 1) % 7;
        if (length >= 3) {
            parts.push_back(std::string(names[static_cast<std::size_t>(day)]) + (shortNames ? "–" : " bis ") +
                            std::string(names[static_cast<std::size_t>(last)]));
        } else {
            for (int k = 0; k < length; ++k)
                parts.emplace_back(names[static_cast<std::size_t>((day + k) % 7)]);
        }
        i += length;
    }
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += !shortNames && i + 1 == parts.size() ? " und " : ", ";
        text += parts[i];
    }
    return text;
}

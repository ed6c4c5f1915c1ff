// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WorkWeek: the week's days by name.
#include "core/WorkWeek.h"

#include <array>
#include <vector>

namespace {

// Turns weekday indexes and a whole week mask into German text. Both name tables start at Monday,
// so an index doubles as the bit position in the mask. WorkWeekText first picks a day to start
// from, then collects runs of set days as parts, and finally joins the parts.
constexpr std::array<std::string_view, 7> ShortNames{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
constexpr std::array<std::string_view, 7> Names{"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                                "Freitag", "Samstag",  "Sonntag"};

} // namespace

// at() throws std::out_of_range for an index outside 0 to 6; a negative one becomes a huge size_t
// and throws too.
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
    // Starts at a set day whose predecessor is clear, so no run is cut at Sunday. For Sunday to
    // Thursday start stops at 6; length 5 then gives last = (6 + 5 - 1) % 7 = 3, Thursday. A full
    // week has no such day and would loop forever.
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
        // The bound of 7 ends the run of a full week.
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

// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// RestTageCount: whole weeks plus a remainder, less the distinct holidays on weekdays inside the span.
#include "core/RestTageCount.h"

#include "core/FRU_Date.h"

#include <algorithm>
#include <array>
#include <chrono>

using namespace std::chrono;

namespace {

constexpr bool IsWorkday(weekday day) {
    return day != Saturday && day != Sunday;
}

// WorkdaysAfter[w][r]: Mondays to Fridays among the r days after a day of weekday w (0 is Sunday).
constexpr auto WorkdaysAfter = [] {
    std::array<std::array<std::int8_t, 7>, 7> table{};
    for (unsigned w = 0; w < 7; ++w)
        for (unsigned r = 1; r < 7; ++r)
            table[w][r] =
                static_cast<std::int8_t>(table[w][r - 1] + (IsWorkday(weekday{(w + r) % 7}) ? 1 : 0));
    return table;
}();

// Distinct holidays on a Monday to Friday in (today, target]; only whole days can match a day.
std::int64_t HolidaysOnWorkdays(std::span<const FeiertagEntry> feiertage, DateValue today, DateValue target) {
    std::array<std::int32_t, MaxFeiertage> found;
    auto last = found.begin();
    for (const FeiertagEntry& entry : feiertage) {
        const DateValue day = entry.Datum;
        if (day > today && day <= target && day == WholeDay(day) && IsWorkday(weekday{ToSysDays(day)}))
            *last++ = static_cast<std::int32_t>(day);
    }
    std::sort(found.begin(), last);
    return std::unique(found.begin(), last) - found.begin();
}

} // namespace

RestTageResult CountRestTage(const CountdownStateRecord& state, DateValue today) {
    if (state.ZielDatum == 0)
        return {RestTageOutcome::NoTargetDate, 0};

    const DateValue target = std::min(WholeDay(state.ZielDatum), MaxDateValue);
    std::int64_t count = 0;
    if (target > today) {
        const auto span = static_cast<std::int64_t>(target - today);
        if (!state.NurWerktage) {
            count = span;
        } else {
            const unsigned first = weekday{ToSysDays(today)}.c_encoding();
            count = span / 7 * 5 + WorkdaysAfter[first][static_cast<std::size_t>(span % 7)];
            count -= HolidaysOnWorkdays(ValidFeiertage(state), today, target);
        }
    }

    const auto days = static_cast<std::int32_t>(count);
    if (!state.NurWerktage)
        return {RestTageOutcome::Counted, days};
    const std::int32_t afterVacation = days - state.AnzahlUrlaubstage;
    if (afterVacation > 0)
        return {RestTageOutcome::Counted, afterVacation};
    return {RestTageOutcome::VacationUsesUpWorkdays, days};
}

// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// RestTageCount: the work week's days in the span counted at once, less the vacation periods' workdays
// (merged, so that no day goes twice), less the distinct holidays on workdays outside them.
#include "core/RestTageCount.h"

#include "core/DateText.h"
#include "core/WorkWeek.h"

#include <algorithm>
#include <array>

namespace {

// First and last whole day, both included; left uninitialised in the arrays below, which the count fills.
struct Days {
    std::int64_t first;
    std::int64_t second;
    bool operator<(const Days& other) const { return first < other.first; }
};

// Insertion sort: the tables are short and mostly in order already (entered earliest first), where it
// takes one comparison per element.
template <typename T> void SortShort(T* first, T* last) {
    for (T* i = first + (first != last); i < last; ++i) {
        const T value = *i;
        T* j = i;
        for (; j > first && value < *(j - 1); --j)
            *j = *(j - 1);
        *j = value;
    }
}

// The vacation periods' days inside [first, last], as disjoint runs in ascending order; gives their count.
std::size_t VacationRuns(std::span<const Urlaubszeitraum> periods, std::int64_t first, std::int64_t last,
                         std::array<Days, MaxUrlaubszeitraeume>& runs) {
    std::size_t count = 0;
    const auto firstDay = static_cast<DateValue>(first), lastDay = static_cast<DateValue>(last);
    for (const Urlaubszeitraum& period : periods) {
        // Whole days by conversion, cut toward zero as WholeDay cuts; only values in range are converted.
        if (!(period.Von < lastDay + 1) || !(period.Bis > firstDay - 1))
            continue;
        const std::int64_t from = period.Von < firstDay ? first : static_cast<std::int64_t>(period.Von);
        const std::int64_t to = period.Bis > lastDay ? last : static_cast<std::int64_t>(period.Bis);
        if (from <= to)
            runs[count++] = {from, to};
    }
    SortShort(runs.data(), runs.data() + count);
    std::size_t merged = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (merged > 0 && runs[i].first <= runs[merged - 1].second + 1)
            runs[merged - 1].second = std::max(runs[merged - 1].second, runs[i].second);
        else
            runs[merged++] = runs[i];
    }
    return merged;
}

// Distinct holidays on a workday of the week in [first, last] and in none of the runs; only whole days
// can match a day.
std::int64_t HolidaysOnWorkdays(std::span<const FeiertagEntry> feiertage, std::int64_t first,
                                std::int64_t last, WorkWeek week, std::span<const Days> runs) {
    std::array<std::int32_t, MaxFeiertage> found;
    auto end = found.begin();
    for (const FeiertagEntry& entry : feiertage) {
        const DateValue day = entry.Datum;
        if (!(day >= static_cast<DateValue>(first) && day <= static_cast<DateValue>(last)))
            continue;
        const auto whole = static_cast<std::int32_t>(day); // in range: the conversion is defined
        if (day == static_cast<DateValue>(whole) && OnWorkWeek(whole, week))
            *end++ = whole;
    }
    SortShort(found.data(), found.data() + (end - found.begin()));
    end = std::unique(found.begin(), end);
    std::int64_t outside = 0;
    auto run = runs.begin();
    for (auto day = found.begin(); day != end; ++day) {
        while (run != runs.end() && run->second < *day)
            ++run;
        outside += run == runs.end() || *day < run->first;
    }
    return outside;
}

} // namespace

RestTageResult CountRestTage(const CountdownStateRecord& state, DateValue today) {
    if (state.ZielDatum == 0)
        return {RestTageOutcome::NoTargetDate, 0};

    const DateValue target = std::min(WholeDay(state.ZielDatum), MaxDateValue);
    std::int64_t count = 0;
    if (target > today) {
        const auto first = static_cast<std::int64_t>(WholeDay(today)) + 1;
        const auto last = static_cast<std::int64_t>(target);
        if (!state.NurWerktage) {
            count = static_cast<std::int64_t>(target - today);
        } else {
            const WorkWeek week = CountedWorkWeek(state);
            count = WorkdaysBetween(first, last, week);
            std::array<Days, MaxUrlaubszeitraeume> runs;
            const std::size_t vacation = VacationRuns(ValidUrlaubszeitraeume(state), first, last, runs);
            for (std::size_t i = 0; i < vacation; ++i)
                count -= WorkdaysBetween(runs[i].first, runs[i].second, week);
            count -= HolidaysOnWorkdays(ValidFeiertage(state), first, last, week,
                                        std::span(runs.data(), vacation));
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

// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DayByDayCount: the remaining-days count walked one day at a time, the reference the closed form must match.
#pragma once

#include "core/CountdownState.h"
#include "core/DateText.h"
#include "core/RestTageCount.h"

#include <chrono>

// Steps d from today to the target day, counting every day, or every day of the work week (Monday to
// Friday where it holds none) that IsFeiertag does not find in state and that lies in none of the first
// MaxUrlaubszeitraeume vacation periods; then subtracts the vacation days.
inline RestTageResult DayByDayCount(const CountdownStateRecord& state, DateValue today) {
    if (state.ZielDatum == 0)
        return {RestTageOutcome::NoTargetDate, 0};
    DateValue d = today;
    const DateValue target = WholeDay(state.ZielDatum);
    std::int32_t restTage = 0;
    while (target > d) {
        d += 1;
        if (!state.NurWerktage) {
            ++restTage;
        } else {
            const std::chrono::weekday weekday{ToSysDays(d)};
            const WorkWeek week = state.Werktage.none() ? MondayToFriday : state.Werktage;
            const bool workday = week.test(weekday.iso_encoding() - 1);
            bool onVacation = false;
            for (std::size_t i = 0; i < state.Urlaubszeitraeume.size() && i < MaxUrlaubszeitraeume; ++i) {
                const Urlaubszeitraum& period = state.Urlaubszeitraeume[i];
                onVacation = onVacation || (WholeDay(period.Von) <= d && d <= WholeDay(period.Bis));
            }
            if (workday && !onVacation && !IsFeiertag(state, d))
                ++restTage;
        }
    }
    if (!state.NurWerktage)
        return {RestTageOutcome::Counted, restTage};
    const std::int32_t afterVacation = restTage - state.AnzahlUrlaubstage;
    if (afterVacation > 0)
        return {RestTageOutcome::Counted, afterVacation};
    return {RestTageOutcome::VacationUsesUpWorkdays, restTage};
}

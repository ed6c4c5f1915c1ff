// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DayByDayCount: the remaining-days count walked one day at a time, the reference the closed form must match.
#pragma once

#include "core/FRU_Date.h"
#include "core/FRU_Decl.h"
#include "core/RestTageCount.h"

#include <chrono>

// Steps d from today to the target day, counting every day or every Monday to Friday that IsFeiertag
// does not find in state, then subtracts the vacation days.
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
            const bool mondayToFriday = weekday != std::chrono::Saturday && weekday != std::chrono::Sunday;
            if (mondayToFriday && !IsFeiertag(state, d))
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

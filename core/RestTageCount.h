// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// RestTageCount: how many calendar days or workdays remain until the target day, in closed form.
#pragma once

#include "core/CountdownState.h"

#include <cstdint>

enum class RestTageOutcome {
    NoTargetDate,           // ZielDatum is 0: nothing counted, RestTage keeps its value (the beep)
    Counted,                // restTage is the new RestTage
    VacationUsesUpWorkdays, // no workday left after the vacation days: restTage is the bare workday count
                            // (the box)
};

struct RestTageResult {
    RestTageOutcome outcome = RestTageOutcome::NoTargetDate;
    std::int32_t restTage = 0;
    bool operator==(const RestTageResult&) const = default;
};

// Counts the days after today (a whole day) up to and including the target day: every day, or with
// NurWerktage the days of the work week (Werktage) that are no holiday and lie in no vacation period, less
// the vacation days (AnzahlUrlaubstage). Targets past 31.12.9999 count to that day.
RestTageResult CountRestTage(const CountdownStateRecord& state, DateValue today);

// RestTageCount: how many calendar days or workdays remain until the target day, in closed form.
#pragma once

#include "FRU_Decl.h"

#include <cstdint>
#include <span>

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

struct RestTageInput {
    DateValue today = 0; // a whole day
    DateValue zielDatum = 0;
    bool nurWerktage = false;
    std::uint8_t anzahlUrlaubstage = 0;
    std::span<const FeiertagEntry> feiertage; // the valid entries only, at most MaxFeiertage
};

// Counts the days after today up to and including the target day: every day, or with nurWerktage the
// Mondays to Fridays that are no holiday, less the vacation days. Targets past 31.12.9999 count to that day.
RestTageResult CountRestTage(const RestTageInput& input);

// The same for the valid entries of a state record.
RestTageResult CountRestTage(const CountdownStateRecord& state, DateValue today);

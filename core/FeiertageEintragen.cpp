// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FeiertageEintragen: the candidates sorted by day, filtered, and appended while the table has room.
#include "core/FeiertageEintragen.h"

#include "core/DateText.h"
#include "core/WorkWeek.h"

#include <algorithm>
#include <set>

using namespace std::chrono;

// Fills the holiday table from candidates and clears out days that have passed. FeiertageEintragen
// cuts all days to whole days, sorts them and appends those after today up to target that fall on
// the work week and are not yet in the table, reporting what was entered, shortened or left
// without room. GesetzlicheFeiertageBis builds a list of such entries for a Land, and
// VergangeneFeiertageLoeschen frees places in the table.
Eintragung FeiertageEintragen(CountdownStateRecord& state, std::vector<FeiertagEntry> candidates,
                              DateValue today, DateValue target, WorkWeek week) {
    for (FeiertagEntry& candidate : candidates)
        candidate.Datum = WholeDay(candidate.Datum);
    // The earliest days get the places that are left. The sort is stable, so of two candidates for
    // one day the caller's first is taken.
    std::ranges::stable_sort(candidates, {}, &FeiertagEntry::Datum);
    std::set<DateValue> taken;
    for (const FeiertagEntry& entry : ValidFeiertage(state))
        taken.insert(WholeDay(entry.Datum));

    Eintragung result;
    for (const FeiertagEntry& candidate : candidates) {
        const DateValue day = candidate.Datum;
        // The insert stands last so that only days passing the other tests are marked as taken. A
        // day stays marked even when the table is full, so it is not reported twice.
        if (day <= today || day > target || day < MinDateValue || day > MaxDateValue ||
            !OnWorkWeek(day, week) || !taken.insert(day).second)
            continue;
        if (CutFeiertagName(candidate.Name) != candidate.Name)
            result.cutNames.insert(day);
        if (AppendFeiertag(state, candidate.Name, day))
            result.entered.push_back(ValidFeiertage(state).back());
        else
            result.withoutRoom.push_back({CutFeiertagName(candidate.Name), day});
    }
    return result;
}

std::vector<FeiertagEntry> GesetzlicheFeiertageBis(Land land, DateValue today, DateValue target) {
    std::vector<FeiertagEntry> holidays;
    // Limits the year loop below and keeps the day within what ToSysDays can convert.
    target = std::min(target, MaxDateValue);
    if (target <= today || today < MinDateValue)
        return holidays;
    const int firstYear = static_cast<int>(year_month_day(ToSysDays(WholeDay(today))).year());
    const int lastYear = static_cast<int>(year_month_day(ToSysDays(WholeDay(target))).year());
    for (int y = firstYear; y <= lastYear; ++y) {
        for (const GesetzlicherFeiertag& holiday : GesetzlicheFeiertage(land, year(y))) {
            const DateValue day = ToDateValue(holiday.day);
            // The loop fetches whole years, so the first and last also bring days outside the
            // span.
            if (day > today && day <= target)
                holidays.push_back({std::string(holiday.name), day});
        }
    }
    return holidays;
}

int VergangeneFeiertageLoeschen(CountdownStateRecord& state, DateValue today) {
    int removed = 0;
    // Runs from the back because RemoveFeiertag moves later entries up one place; going forward
    // would skip the entry after each one removed.
    for (std::size_t i = ValidFeiertage(state).size(); i-- > 0;) {
        // Today's holiday goes too, matching the entry rule that takes only days after today.
        if (WholeDay(state.Feiertage[i].Datum) <= today) {
            RemoveFeiertag(state, i);
            ++removed;
        }
    }
    return removed;
}

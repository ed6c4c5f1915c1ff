// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Milestones: compared as whole days, as the count counts them.
#include "core/Milestones.h"

#include <cmath>

// Finds the milestone the count stands at and withholds it once that or a smaller one was told for
// the same target day.
std::optional<int> MilestoneAt(DateValue target, DateValue today, int restTage) {
    const double targetDay = std::floor(target), day = std::floor(today);
    if (target == 0 || day > targetDay)
        return std::nullopt;
    if (day == targetDay)
        return 0;
    std::optional<int> at;
    // Largest first, so the last match is the smallest: 45 matches 100 and 50, giving 50.
    for (const int count : MilestoneCounts) {
        if (restTage <= count)
            at = count;
    }
    return at;
}

std::optional<int> MilestoneDue(const CountdownStateRecord& state, DateValue today, int restTage) {
    if (!state.MeilensteineMelden)
        return std::nullopt;
    const std::optional<int> at = MilestoneAt(state.ZielDatum, today, restTage);
    if (!at)
        return std::nullopt;
    const MeilensteinGemeldet& told = state.Meilenstein;
    // A negative Zahl counts as none told; after 10, a count back at 20 stays silent.
    if (told.Zahl >= 0 && std::floor(told.Ziel) == std::floor(state.ZielDatum) && told.Zahl <= *at)
        return std::nullopt;
    return at;
}

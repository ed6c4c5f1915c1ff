// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ZeitraeumeEintragen: the found periods in order, each new one while there is room.
#include "core/ZeitraeumeEintragen.h"

#include <algorithm>
#include <utility>

// Merges the found periods into the caller's list in place, setting apart those that find it full.
ZeitraeumeEintragung ZeitraeumeEintragen(std::vector<Urlaubszeitraum>& periods,
                                         std::vector<ZeitraumFund> found) {
    std::ranges::stable_sort(found, {},
                             [](const ZeitraumFund& f) { return std::pair(f.period.Von, f.period.Bis); });
    ZeitraeumeEintragung result;
    for (ZeitraumFund& candidate : found) {
        // The list grows meanwhile, so a repeat of a period just entered is skipped too.
        if (candidate.period.Von > candidate.period.Bis ||
            std::ranges::find(periods, candidate.period) != periods.end())
            continue;
        // Checked after duplicates, so a period already held is not reported as lacking room.
        if (periods.size() >= MaxUrlaubszeitraeume) {
            result.withoutRoom.push_back(std::move(candidate));
            continue;
        }
        periods.push_back(candidate.period);
        result.entered.push_back(std::move(candidate));
    }
    // Appending may have broken the order by date.
    SortUrlaubszeitraeume(periods);
    return result;
}

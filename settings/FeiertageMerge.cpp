// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FeiertageMerge: differences of two tables as entries matched one to one, applied to a third.
#include "settings/FeiertageMerge.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<FeiertagEntry> Entries(const CountdownStateRecord& state) {
    const auto valid = ValidFeiertage(state);
    return {valid.begin(), valid.end()};
}

bool Same(const FeiertagEntry& a, const FeiertagEntry& b) {
    return a.Name == b.Name && a.Datum == b.Datum;
}

// The entries of from that have no partner in among, each partner used once.
std::vector<FeiertagEntry> Unmatched(const std::vector<FeiertagEntry>& from,
                                     std::vector<FeiertagEntry> among) {
    std::vector<FeiertagEntry> unmatched;
    for (const FeiertagEntry& entry : from) {
        const auto partner =
            std::find_if(among.begin(), among.end(), [&](const FeiertagEntry& e) { return Same(e, entry); });
        if (partner == among.end())
            unmatched.push_back(entry);
        else
            among.erase(partner);
    }
    return unmatched;
}

// The index of the first valid entry of state that is the same as entry, or -1.
int IndexOf(const CountdownStateRecord& state, const FeiertagEntry& entry) {
    const std::vector<FeiertagEntry> entries = Entries(state);
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const FeiertagEntry& e) { return Same(e, entry); });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

} // namespace

std::vector<FeiertagEntry> MergeFeiertage(const CountdownStateRecord& then, const CountdownStateRecord& now,
                                          CountdownStateRecord& disk) {
    const std::vector<FeiertagEntry> before = Entries(then), after = Entries(now);
    for (const FeiertagEntry& deleted : Unmatched(before, after)) {
        if (const int index = IndexOf(disk, deleted); index >= 0)
            RemoveFeiertag(disk, static_cast<std::size_t>(index));
    }
    std::vector<FeiertagEntry> notFitting;
    for (const FeiertagEntry& added : Unmatched(after, before)) {
        if (IndexOf(disk, added) < 0 && !AppendFeiertag(disk, added.Name, added.Datum))
            notFitting.push_back(added);
    }
    return notFitting;
}

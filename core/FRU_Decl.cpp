// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FRU_Decl: the program-wide countdown state and the holiday lookup.
#include "core/FRU_Decl.h"

#include "core/FRU_Date.h"

#include <algorithm>

// Defines the program-wide record and the functions that look up, add and remove its holidays.
// They work on the span from ValidFeiertage, which limits the stored count to the table's size.
// Adding writes just after that span and removing closes the gap, so the valid entries stay
// together at the front. SameSettings compares two records after StoredSettings has cleared what
// is not a setting.
CountdownStateRecord CountdownState;

std::span<const FeiertagEntry> ValidFeiertage(const CountdownStateRecord& state) {
    return std::span(state.Feiertage).first(std::min<std::size_t>(state.AnzahlFeiertage, MaxFeiertage));
}

CountdownStateRecord StoredSettings(CountdownStateRecord state) {
    state.RestTage = 0;
    // Entries after the valid ones would otherwise take part in the comparison of SameSettings.
    std::fill(state.Feiertage.begin() + static_cast<std::ptrdiff_t>(ValidFeiertage(state).size()),
              state.Feiertage.end(), FeiertagEntry{});
    return state;
}

bool SameSettings(const CountdownStateRecord& a, const CountdownStateRecord& b) {
    return StoredSettings(a) == StoredSettings(b);
}

bool FeiertageFull(const CountdownStateRecord& state) {
    return ValidFeiertage(state).size() == MaxFeiertage;
}

bool IsFeiertag(const CountdownStateRecord& state, DateValue day) {
    return std::ranges::any_of(ValidFeiertage(state),
                               [day](const FeiertagEntry& e) { return e.Datum == day; });
}

bool IsFeiertag(DateValue day) {
    return IsFeiertag(CountdownState, day);
}

std::string CutFeiertagName(std::string_view name) {
    // A character starts at every byte that is not a UTF-8 continuation byte (10xxxxxx).
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // Only a byte that starts a character is counted: "ü" is 0xC3 0xBC, and 0xBC is passed
        // over. The cut comes at the start of the 26th character, so the 25th keeps all its bytes.
        if ((byte & 0xC0) != 0x80 && ++characters > MaxFeiertagNameLength)
            return std::string(name.substr(0, i));
    }
    return std::string(name);
}

bool AppendFeiertag(CountdownStateRecord& state, std::string_view name, DateValue day) {
    if (FeiertageFull(state))
        return false;
    const std::size_t count = ValidFeiertage(state).size();
    state.Feiertage[count] = {CutFeiertagName(name), WholeDay(day)};
    state.AnzahlFeiertage = static_cast<std::uint8_t>(count + 1);
    return true;
}

void RemoveFeiertag(CountdownStateRecord& state, std::size_t index) {
    const std::size_t count = ValidFeiertage(state).size();
    if (index >= count)
        return;
    // Moving toward the front is allowed for these overlapping ranges, as the destination begins
    // before the source.
    std::move(state.Feiertage.begin() + static_cast<std::ptrdiff_t>(index) + 1,
              state.Feiertage.begin() + static_cast<std::ptrdiff_t>(count),
              state.Feiertage.begin() + static_cast<std::ptrdiff_t>(index));
    // The last place has been moved from, or was itself the one removed; it is emptied so that no
    // old entry stays behind the valid ones.
    state.Feiertage[count - 1] = {};
    state.AnzahlFeiertage = static_cast<std::uint8_t>(count - 1);
}

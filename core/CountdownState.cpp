// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CountdownState: the program-wide countdown state and the holiday lookup.
#include "core/CountdownState.h"

#include "core/DateText.h"

#include <algorithm>

// Holds the process's one countdown record and the operations on its holiday table, vacation
// periods and names. The table functions take the number of entries from ValidFeiertage, not from
// AnzahlFeiertage itself, so a count too large for the table never leads past its end.
// AppendFeiertag and RemoveFeiertag keep the valid entries without gaps at the front and set the
// count to match. IsUtf8 and CutName both step through text with SequenceLength, so they agree on
// what a character is.
CountdownStateRecord CountdownState;

std::span<const FeiertagEntry> ValidFeiertage(const CountdownStateRecord& state) {
    // AnzahlFeiertage can hold up to 255: a count of 200 gives the 30 entries of the table, since
    // first() with more than the array holds would be undefined.
    return std::span(state.Feiertage).first(std::min<std::size_t>(state.AnzahlFeiertage, MaxFeiertage));
}

CountdownStateRecord StoredSettings(CountdownStateRecord state) {
    state.RestTage = 0;
    // The record's comparison covers all array entries, so leftovers after the valid ones would
    // make equal settings look different.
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
    // The days are compared as exact doubles. AppendFeiertag stores whole days, so 45000.5 does
    // not match an entry it stored for 45000.
    return std::ranges::any_of(ValidFeiertage(state),
                               [day](const FeiertagEntry& e) { return e.Datum == day; });
}

bool IsFeiertag(DateValue day) {
    return IsFeiertag(CountdownState, day);
}

namespace {

// The length of the well-formed UTF-8 sequence at text[at] (overlong forms, surrogates and code points
// above U+10FFFF are not), or 0.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 a second byte below 0xA0 would be overlong (under U+0800); after 0xED one
        // above 0x9F would begin a surrogate (from U+D800).
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After 0xF0 a second byte below 0x90 would be overlong (under U+10000); after 0xF4 one
        // above 0x8F would pass U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    // The length is tested first, so a sequence broken off at the end of the text is refused
    // before byte(at + 1) reads beyond it.
    if (text.size() - at < length || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

} // namespace

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::string CutName(std::string_view name, std::size_t characters) {
    // A byte that begins no well-formed sequence counts as a character of its own.
    std::size_t counted = 0;
    // SequenceLength gives 0 at a malformed byte; the minimum of 1 keeps the loop moving.
    for (std::size_t i = 0; i < name.size(); i += std::max<std::size_t>(SequenceLength(name, i), 1)) {
        // i is the start of the first character too many, so the cut falls between characters.
        if (++counted > characters)
            return std::string(name.substr(0, i));
    }
    return std::string(name);
}

std::string CutFeiertagName(std::string_view name) {
    return CutName(name, MaxFeiertagNameLength);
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
    // With 5 entries and index 1, entries 2 to 4 move to 1 to 3, and place 4 is left over for the
    // next line to empty.
    std::move(state.Feiertage.begin() + static_cast<std::ptrdiff_t>(index) + 1,
              state.Feiertage.begin() + static_cast<std::ptrdiff_t>(count),
              state.Feiertage.begin() + static_cast<std::ptrdiff_t>(index));
    state.Feiertage[count - 1] = {};
    state.AnzahlFeiertage = static_cast<std::uint8_t>(count - 1);
}

void SortUrlaubszeitraeume(std::vector<Urlaubszeitraum>& periods) {
    std::ranges::stable_sort(periods, [](const Urlaubszeitraum& a, const Urlaubszeitraum& b) {
        return a.Von != b.Von ? a.Von < b.Von : a.Bis < b.Bis;
    });
}

std::span<const Urlaubszeitraum> ValidUrlaubszeitraeume(const CountdownStateRecord& state) {
    const std::span<const Urlaubszeitraum> all(state.Urlaubszeitraeume);
    return all.first(std::min(all.size(), MaxUrlaubszeitraeume));
}

WorkWeek CountedWorkWeek(const CountdownStateRecord& state) {
    return state.Werktage.none() ? MondayToFriday : state.Werktage;
}

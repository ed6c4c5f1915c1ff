// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CountdownState: the program-wide countdown state, the date type and the holiday table with its lookup.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Days since 30.12.1899 (day 0, a Saturday); the fraction is the time of day; 0 means "no date".
using DateValue = double;

inline constexpr int MaxFeiertage = 30;
inline constexpr std::size_t MaxFeiertagNameLength = 25; // characters, not bytes

struct FeiertagEntry {
    std::string Name;    // UTF-8, at most MaxFeiertagNameLength characters
    DateValue Datum = 0; // whole day; 0 when the stored text was no date

    bool operator==(const FeiertagEntry&) const = default;
};

// The days of the week that are workdays: bit 0 Monday to bit 6 Sunday. The state may hold none (a file
// written by hand); CountedWorkWeek then counts Monday to Friday.
using WorkWeek = std::bitset<7>;
inline constexpr WorkWeek MondayToFriday{0b0011111};

inline constexpr std::size_t MaxUrlaubszeitraeume = 20;

// A vacation period: the whole days Von to Bis, both included; Von is never after Bis.
struct Urlaubszeitraum {
    DateValue Von = 0;
    DateValue Bis = 0;

    bool operator==(const Urlaubszeitraum&) const = default;
};

// The last milestone the panel entry told the desktop of: the target it was for and the days (or
// workdays) left it marked, 0 for the day itself; Zahl -1 while none was told.
struct MeilensteinGemeldet {
    DateValue Ziel = 0;
    std::int32_t Zahl = -1;

    bool operator==(const MeilensteinGemeldet&) const = default;
};

struct CountdownStateRecord {
    std::uint8_t AnzahlUrlaubstage = 0;
    std::uint8_t AnzahlFeiertage = 0;                    // entries 1..AnzahlFeiertage of Feiertage are valid
    std::int32_t RestTage = 0;                           // result of the last count, never negative
    std::array<FeiertagEntry, MaxFeiertage> Feiertage{}; // entry i lives at index i - 1
    DateValue ZielDatum = 0;
    bool NurWerktage = false;
    std::string ZielTagBeschr;
    std::string FeiertageLand; // UTF-8: the Land whose public holidays were entered last, or empty
    // With NurWerktage: the days of the week counted, and the vacation periods whose days are not; at
    // most MaxUrlaubszeitraeume, earliest first.
    WorkWeek Werktage = MondayToFriday;
    std::vector<Urlaubszeitraum> Urlaubszeitraeume;
    // The panel entry's milestone notifications: whether they are told, and the last one told.
    bool MeilensteineMelden = true;
    MeilensteinGemeldet Meilenstein;

    bool operator==(const CountdownStateRecord&) const = default; // every member, the unused entries too
};

// The one state record of the process. Only the program's entry (app/main.cpp) names it: the windows, the
// settings file and the panel entry are handed it.
extern CountdownStateRecord CountdownState;

// Entries 1 to AnzahlFeiertage, never more than the table holds, whatever the count says.
std::span<const FeiertagEntry> ValidFeiertage(const CountdownStateRecord& state);

// The first MaxUrlaubszeitraeume periods, what the count and the editor take.
std::span<const Urlaubszeitraum> ValidUrlaubszeitraeume(const CountdownStateRecord& state);

// Werktage, or Monday to Friday where it holds no day.
WorkWeek CountedWorkWeek(const CountdownStateRecord& state);

// The state as the settings file keeps it: no count result (RestTage 0), the entries after the valid ones
// empty. Two states with equal settings give equal records, whatever a new member is.
CountdownStateRecord StoredSettings(CountdownStateRecord state);
bool SameSettings(const CountdownStateRecord& a, const CountdownStateRecord& b);

// True when the table holds MaxFeiertage entries and takes no more.
bool FeiertageFull(const CountdownStateRecord& state);

// True when the Datum of one of the valid holiday entries equals day exactly.
bool IsFeiertag(DateValue day);
bool IsFeiertag(const CountdownStateRecord& state, DateValue day);

// The first characters of a name (UTF-8), never cut inside a character; a byte that is not part of a
// well-formed UTF-8 character counts as one character.
std::string CutName(std::string_view name, std::size_t characters);
// The first MaxFeiertagNameLength characters of a name, what the table keeps.
std::string CutFeiertagName(std::string_view name);

// Whether text is well-formed UTF-8.
bool IsUtf8(std::string_view text);

// Appends an entry after the last valid one, its name cut to MaxFeiertagNameLength characters and its day
// to the whole day. False, changing nothing, when the table is full.
bool AppendFeiertag(CountdownStateRecord& state, std::string_view name, DateValue day);

// The periods in the order the program keeps them: earliest first, then shortest first.
void SortUrlaubszeitraeume(std::vector<Urlaubszeitraum>& periods);

// Removes valid entry index (counted from 0); the entries after it move up one place each.
void RemoveFeiertag(CountdownStateRecord& state, std::size_t index);

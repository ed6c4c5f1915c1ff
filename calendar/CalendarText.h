// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CalendarText: a calendar file's bytes as libical gets them: unfolded, each line in UTF-8, without zones,
// and, for reading days, only the events that can become one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// libical gathers a line piece by piece, in time that grows with the square of its length: a summary of a
// few megabytes takes seconds. No property this reader uses comes near this length.
inline constexpr std::size_t MaxLineBytes = 64 * 1024;

// The whole text: unfolded (RFC 5545 3.1: a line end followed by a blank or a tab joins two lines, even
// inside a character), every line end, CR LF, LF or a lone CR (old Mac exports), as CR LF; each line in
// UTF-8 (a line that is none read as Windows-1252, each on its own, so that one stray byte does not turn
// every other name), without NUL bytes and TZID parameters, with a COUNT libical can hold, cut to
// MaxLineBytes.
std::string WholeCalendarText(std::string_view text);

struct SelectedText {
    // TooDeep: components nested more than a calendar program nests them (see NestedTooDeep).
    enum class Found { Calendar, NoCalendar, TooDeep } found = Found::NoCalendar;
    std::string text;        // with Found::Calendar
    std::uint32_t timed = 0; // the events left out for starting at a time of day (moved instances aside)
};

// What of the text can become a day, in one VCALENDAR, each line as in WholeCalendarText: every VEVENT of
// a VCALENDAR whose DTSTART may be a date, with the properties the days are made of (no alarms, attendees
// or descriptions), and the moved instances of such an event's series that start at a time of day (their
// RECURRENCE-ID takes a day from the series).
SelectedText SelectedCalendarText(std::string_view text);

// Whether components are nested more than a calendar program nests them, deeper than libical's recursive
// tree can take (BEGIN and END lines as libical reads them, with or without parameters).
bool NestedTooDeep(std::string_view text);

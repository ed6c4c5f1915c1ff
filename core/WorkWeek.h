// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WorkWeek: the days of a work week, how many of them a span of days holds, and the week in words.
#pragma once

#include "core/FRU_Decl.h"

#include <cstdint>
#include <string>
#include <string_view>

// The weekday of a whole day, 0 for Monday to 6 for Sunday.
int WeekdayIndex(std::int64_t day);

// Whether day (a whole day) falls on the work week.
bool OnWorkWeek(DateValue day, WorkWeek week);

// The days of the week among the whole days first to last (inclusive; none when last < first), without
// walking them.
std::int64_t WorkdaysBetween(std::int64_t first, std::int64_t last, WorkWeek week);

// "Mo", "Di", ... "So" for 0 (Monday) to 6.
std::string_view WeekdayShortName(int index);
// "Montag" ... "Sonntag".
std::string_view WeekdayName(int index);

// The week in words: runs of three days or more from one day to another ("Montag bis Freitag",
// "Sonntag bis Donnerstag"), other days listed ("Montag, Mittwoch und Freitag"). With shortNames, "Mo–Fr"
// and "Mo, Mi, Fr" instead.
std::string WorkWeekText(WorkWeek week, bool shortNames = false);

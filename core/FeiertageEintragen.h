// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FeiertageEintragen: filling the holiday table from a list of days (the Länder's public holidays, a
// calendar file's all-day events) and clearing it of past entries.
#pragma once

#include "core/CountdownState.h"
#include "core/GesetzlicheFeiertage.h"

#include <set>
#include <vector>

struct Eintragung {
    std::vector<FeiertagEntry> entered;     // the entries made, earliest first, as the table holds them
    std::vector<FeiertagEntry> withoutRoom; // days that qualified but found the table full, earliest first
    bool more = false;                      // and more than those, not listed
    std::set<DateValue> cutNames;           // the days whose names were longer than the table keeps
};

// Enters each candidate that falls after today up to and including target on a day of the work week, on a
// day the table has no entry for yet (the first candidate of a day wins), earliest first while the table
// has room; names are cut to MaxFeiertagNameLength characters (cutNames says whose).
Eintragung FeiertageEintragen(CountdownStateRecord& state, std::vector<FeiertagEntry> candidates,
                              DateValue today, DateValue target, WorkWeek week = MondayToFriday);

// The statutory public holidays of land after today up to and including target, earliest first.
std::vector<FeiertagEntry> GesetzlicheFeiertageBis(Land land, DateValue today, DateValue target);

// Removes every entry dated today or earlier; gives how many went.
int VergangeneFeiertageLoeschen(CountdownStateRecord& state, DateValue today);

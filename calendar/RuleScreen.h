// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// RuleScreen: what arithmetic tells of a recurrence rule before libical walks it. libical looks for a
// rule's first occurrence up to the year 20000, a year or a month at a time, and walks a rule that never
// matches to its last year: thousands of such rules cost minutes.
#pragma once

#include <libical/ical.h>

// Whether the rule can have no occurrence at all: a BYMONTHDAY that no month of BYMONTH has (30
// February), a BYYEARDAY outside every month of BYMONTH, a BYMONTHDAY no ordinal weekday of BYDAY can fall
// on (the first of a month as its second Monday), or a BYSETPOS beyond the largest set the other parts
// can make. false where it cannot tell (it then leaves the rule to libical).
bool NeverMatches(const icalrecurrencetype& rule);

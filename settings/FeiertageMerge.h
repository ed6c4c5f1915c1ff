// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FeiertageMerge: one instance's changes to the holiday table applied to the table another one saved.
#pragma once

#include "core/CountdownState.h"

#include <vector>

// Applies to the table of disk what changed from then to now: each entry of then that now lacks is
// removed from disk (where disk still has it), each entry of now that then lacked is appended (unless
// disk has it already, or is full). Entries are the same when name and day are. Gives the entries that
// did not fit.
[[nodiscard]] std::vector<FeiertagEntry>
MergeFeiertage(const CountdownStateRecord& then, const CountdownStateRecord& now, CountdownStateRecord& disk);

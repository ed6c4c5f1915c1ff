// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Milestones: the counts on the way to the target that the panel entry tells the desktop of, each once.
#pragma once

#include "core/CountdownState.h"

#include <array>
#include <optional>

// The days (or workdays) left that are milestones, largest first; the target day itself is milestone 0.
inline constexpr std::array<int, 6> MilestoneCounts{100, 50, 20, 10, 5, 1};

// The milestone the count stands at on today: 0 on the target day, else the smallest milestone count at
// or above restTage (45 left stand at 50); none before 100 are left, after the target, or without one.
std::optional<int> MilestoneAt(DateValue target, DateValue today, int restTage);

// The milestone to tell now, if any: the one the count stands at, where the state has told none for this
// target or only a larger one (a count that jumps from 60 to 8 tells 10, not 50, 20 and 10). Never while
// MeilensteineMelden is off.
std::optional<int> MilestoneDue(const CountdownStateRecord& state, DateValue today, int restTage);

// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Clock: today's local date, with a seam that tests set to a fixed day.
#pragma once

#include "core/CountdownState.h"

#include <optional>

namespace Clock {

// Today as a whole day: the fixed day when one is set, else the local calendar date.
DateValue Today();

// The year of Today().
int CurrentYear();

// Fixes Today() to day; std::nullopt returns to the local clock.
void SetFixedToday(std::optional<DateValue> day);

} // namespace Clock

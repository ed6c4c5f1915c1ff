// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Clock: today's local date from localtime_r, or the day a test fixed.
#include "core/Clock.h"

#include "core/DateText.h"

#include <ctime>

namespace Clock {
namespace {
std::optional<DateValue> fixedToday;
}

DateValue Today() {
    if (fixedToday)
        return *fixedToday;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    using namespace std::chrono;
    return ToDateValue(year_month_day{year{local.tm_year + 1900},
                                      month{static_cast<unsigned>(local.tm_mon + 1)},
                                      day{static_cast<unsigned>(local.tm_mday)}});
}

int CurrentYear() {
    return static_cast<int>(std::chrono::year_month_day{ToSysDays(Today())}.year());
}

void SetFixedToday(std::optional<DateValue> day) {
    fixedToday = day;
}

} // namespace Clock

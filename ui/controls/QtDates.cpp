// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// QtDates: DateValue and QDate meet in std::chrono's calendar dates.
#include "ui/controls/QtDates.h"

#include "core/DateText.h"

using namespace std::chrono;

QDate ToQDate(DateValue value) {
    const DateValue day = WholeDay(value);
    if (!(day >= MinDateValue && day <= MaxDateValue))
        return {};
    const year_month_day ymd{ToSysDays(day)};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

DateValue ToDateValue(QDate date) {
    return ToDateValue(year{date.year()} / date.month() / date.day());
}

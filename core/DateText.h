// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DateText: blank stripping and the fixed date text "dd.mm.yyyy", on std::chrono calendar types.
#pragma once

#include "core/CountdownState.h"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

// A text that is no date, or a date that cannot be written as text.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Removes blanks (code 32 only): mode 'A' everywhere, 'L' leading, 'R' trailing, in either case;
// any other mode returns the text unchanged.
std::string StripBlanks(std::string_view text, char mode);

// Day 0 of DateValue.
inline constexpr std::chrono::sys_days DayZero{std::chrono::year{1899} / std::chrono::December / 30};

// The first and last day the date texts cover: 01.01.0001 and 31.12.9999.
inline constexpr DateValue MinDateValue = -693593;
inline constexpr DateValue MaxDateValue = 2958465;

// The whole day of a value, its time of day cut off toward zero.
inline DateValue WholeDay(DateValue value) {
    return std::trunc(value);
}

// wholeDay within MinDateValue to MaxDateValue as a calendar day.
inline std::chrono::sys_days ToSysDays(DateValue wholeDay) {
    return DayZero + std::chrono::days{static_cast<int>(wholeDay)};
}

DateValue ToDateValue(std::chrono::sys_days day);
DateValue ToDateValue(std::chrono::year_month_day day);

// The day of value as "dd.mm.yyyy". Throws EConvertError for a value outside years 1 to 9999.
std::string DateToText(DateValue value);

// Reads "d.m.yyyy", "d.m.yy", "d.m" (current year) with an optional trailing "." after the year.
// Throws EConvertError "'<text>' ist kein gültiges Datum" for anything else.
DateValue TextToDate(std::string_view text);

// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DateText: blank stripping and the fixed date text "dd.mm.yyyy".
#include "core/DateText.h"

#include "core/Clock.h"

#include <cmath>
#include <cstdio>

using namespace std::chrono;

namespace {

// Turns date texts into day numbers and back, and strips blanks. TextToDate reads its text once
// from left to right through a DateTextReader, which keeps the position between calls, so the
// calls must come in the order of the text's parts. A missing or short year is completed from
// Clock::CurrentYear, so the same text can give another day in another year. Errors in either
// direction leave as EConvertError.
[[noreturn]] void ThrowNoDate(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' ist kein gültiges Datum");
}

// Reads the date text left to right; blanks are skipped before every number and separator.
class DateTextReader {
public:
    explicit DateTextReader(std::string_view text) : text_(text) {}

    void SkipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
    }
    bool AtEnd() {
        SkipBlanks();
        return pos_ == text_.size();
    }
    bool Separator() {
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            return true;
        }
        return false;
    }
    // One or more digits; reading stops before a further digit once the value has reached 1000.
    bool Number(int& value, int& digits) {
        SkipBlanks();
        value = 0;
        digits = 0;
        // The bound keeps value at 9999 or less, so long digit runs cannot overflow it: "12345"
        // gives 1234 and leaves the 5, which the caller then finds where a separator or the end
        // should be.
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9' && value < 1000) {
            value = value * 10 + (text_[pos_] - '0');
            ++digits;
            ++pos_;
        }
        return digits > 0;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A year of one or two digits lies in the hundred years that begin 50 years before the current one.
int WindowedYear(int twoDigitYear, int currentYear) {
    const int start = currentYear - 50;
    // With 2026 as the current year start is 1976: 76 gives 1976, while 75 first gives 1975, which
    // is before start, and so becomes 2075.
    int result = twoDigitYear + 100 * (start / 100);
    if (result < start)
        result += 100;
    return result;
}

} // namespace

std::string StripBlanks(std::string_view text, char mode) {
    std::string result(text);
    switch (mode) {
    case 'A':
    case 'a':
        std::erase(result, ' ');
        break;
    case 'L':
    case 'l':
        result.erase(0, result.find_first_not_of(' '));
        break;
    case 'R':
    case 'r':
        // For a text of blanks only, find_last_not_of returns npos; adding 1 wraps to 0 and the
        // whole text is erased.
        result.erase(result.find_last_not_of(' ') + 1);
        break;
    default:
        break;
    }
    return result;
}

DateValue ToDateValue(sys_days day) {
    // Days before DayZero come out negative; 01.01.1900 gives 2.
    return static_cast<DateValue>((day - DayZero).count());
}

DateValue ToDateValue(year_month_day day) {
    return ToDateValue(sys_days{day});
}

std::string DateToText(DateValue value) {
    const DateValue day = WholeDay(value);
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too. It must come before ToSysDays, which casts to int.
    if (!(day >= MinDateValue && day <= MaxDateValue)) {
        char number[64];
        std::snprintf(number, sizeof number, "%g", value);
        throw EConvertError(std::string("Der Wert ") + number +
                            " liegt außerhalb von 01.01.0001 bis 31.12.9999");
    }
    const year_month_day ymd{ToSysDays(day)};
    char text[16];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d", static_cast<unsigned>(ymd.day()),
                  static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()));
    return text;
}

DateValue TextToDate(std::string_view text) {
    DateTextReader reader(text);
    int dayValue = 0, monthValue = 0, yearValue = 0, digits = 0;
    if (!reader.Number(dayValue, digits) || !reader.Separator() || !reader.Number(monthValue, digits))
        ThrowNoDate(text);
    // "24.12" ends here and takes the current year. "24.12." does not: its second dot calls for a
    // year, and without one the text is refused.
    if (reader.AtEnd()) {
        yearValue = Clock::CurrentYear();
    } else {
        if (!reader.Separator() || !reader.Number(yearValue, digits))
            ThrowNoDate(text);
        // The digits written decide, not the value: "05" is placed in the hundred-year window,
        // "005" is the year 5.
        if (digits <= 2)
            yearValue = WindowedYear(yearValue, Clock::CurrentYear());
        // One dot may follow the year, with blanks around it; a second dot or other text is
        // refused.
        if (!reader.AtEnd() && !(reader.Separator() && reader.AtEnd()))
            ThrowNoDate(text);
    }
    if (yearValue < 1 || yearValue > 9999 || monthValue < 1 || monthValue > 12 || dayValue < 1 ||
        dayValue > 31)
        ThrowNoDate(text);
    const year_month_day ymd{year{yearValue}, month{static_cast<unsigned>(monthValue)},
                             day{static_cast<unsigned>(dayValue)}};
    // Catches days the month does not have, such as 31.04. or 29.02. outside a leap year, which
    // the range check above lets through.
    if (!ymd.ok())
        ThrowNoDate(text);
    return ToDateValue(ymd);
}

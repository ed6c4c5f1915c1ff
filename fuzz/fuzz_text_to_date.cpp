// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any text through TextToDate, under any current year.
#include "core/Clock.h"
#include "core/DateText.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    // The first two bytes choose the current year, 1 to 9999; the rest is the text.
    const int currentYear = 1 + (data[0] | data[1] << 8) % 9999;
    Clock::SetFixedToday(ToDateValue(std::chrono::year{currentYear} / std::chrono::June / 15));
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    try {
        const DateValue day = TextToDate(text);
        if (day != WholeDay(day) || day < MinDateValue || day > MaxDateValue)
            std::abort();
        if (TextToDate(DateToText(day)) != day)
            std::abort();
    } catch (const EConvertError&) {
        // Rejected: the one failure TextToDate may report.
    }
    return 0;
}

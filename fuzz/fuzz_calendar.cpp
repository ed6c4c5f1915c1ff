// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a calendar file, through the reading the calendar reader does and its reply as
// the program checks it, for a span and work week chosen by the first bytes.
#include "calendar/CalendarReply.h"
#include "core/FRU_Date.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void Fail(const char* what, int line) {
    std::fprintf(stderr, "check failed at line %d: %s\n", line, what);
    std::abort();
}
#define Check(condition) ((condition) ? void() : Fail(#condition, __LINE__))

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    // Byte 0: the span's first day, some years around today; byte 1: its length, up to all years to 9999;
    // byte 2: the work week (never empty).
    const DateValue first = ToDateValue(std::chrono::year{2000} / 1 / 1) + data[0] * 200;
    const DateValue last = data[1] == 255 ? MaxDateValue : first + data[1] * 50;
    const WorkWeek week((data[2] & 0x7F) == 0 ? 0x1F : data[2] & 0x7F);
    const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);

    const CalendarDays days = ReadCalendarDays(text, first, last, week);
    Check(days.days.size() <= MaxCalendarDays);
    Check(days.status == CalendarDays::Status::Read || days.days.empty());
    for (std::size_t i = 0; i < days.days.size(); ++i) {
        const FeiertagEntry& entry = days.days[i];
        Check(entry.Datum >= first && entry.Datum <= last && entry.Datum == WholeDay(entry.Datum));
        Check(i == 0 || days.days[i - 1].Datum < entry.Datum);
        Check(OnWorkWeek(entry.Datum, week));
    }
    // What the reader replies, the program takes back exactly, whatever bytes the file held.
    const std::optional<CalendarDays> back = ReadReply(ReplyText(days), first, last, week);
    Check(back && back->status == days.status && back->days == days.days && back->more == days.more);
    return 0;
}

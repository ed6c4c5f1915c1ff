// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a calendar file, through the reading the calendar reader does and its reply as
// the program checks it, for a span and work week chosen by the first bytes.
#include "calendar/CalendarReply.h"
#include "core/DateText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

void Fail(const char* what, int line) {
    std::fprintf(stderr, "check failed at line %d: %s\n", line, what);
    std::abort();
}
#define Check(condition) ((condition) ? void() : Fail(#condition, __LINE__))

// Whether every END closes the component its BEGIN opened and nothing is left open, judged on the
// unfolded lines: a structure as calendar programs write it, where selecting the events that can become a
// day before parsing must change nothing. (On other structures libical and the selection may each make
// something else of the text.)
bool WellNested(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3); // a byte-order mark, which the reader passes over
    std::vector<std::string> open;
    std::string line;
    const auto judge = [&] {
        std::string upper = line;
        for (char& c : upper)
            c = c >= 'a' && c <= 'z' ? char(c - 32) : c;
        const std::string name = upper.substr(0, std::min(upper.find_first_of(";:"), upper.size()));
        const std::string value = upper.size() > name.size() && upper[name.size()] == ':'
                                      ? upper.substr(name.size() + 1)
                                      : std::string();
        if (name == "BEGIN") {
            open.push_back(value);
        } else if (name == "END") {
            if (open.empty() || open.back() != value)
                return false;
            open.pop_back();
        }
        return true;
    };
    bool started = false;
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view piece = text.substr(at, end - at);
        if (started && !piece.empty() && (piece[0] == ' ' || piece[0] == '\t')) {
            line.append(piece.substr(1));
        } else {
            if (started && !judge())
                return false;
            line = piece;
            started = true;
        }
        if (end == text.size())
            break;
        at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return (!started || judge()) && open.empty() && text.find('\0') == std::string_view::npos;
}

} // namespace

namespace {

// Whether text holds word, in any case.
bool Holds(std::string_view text, std::string_view word) {
    const auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(text.begin(), text.end(), word.begin(), word.end(), same) != text.end();
}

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
    // The simplest rules walked by the reader itself give what libical's walk gives, within the years
    // libical walks at all (it ends every walk after 2582), but for weekly rules of every so many weeks
    // that begin on a WKST of their own, whose weeks libical puts elsewhere than RFC 5545 does.
    if (last < ToDateValue(std::chrono::year{2583} / 1 / 1) &&
        !(Holds(text, "WKST=") && Holds(text, "INTERVAL="))) {
        const CalendarDays byLibical =
            ReadCalendarDays(text, first, last, week, CalendarParse::Selected, RuleWalk::Libical);
        if (days.status == CalendarDays::Status::Read && byLibical.status == CalendarDays::Status::Read)
            Check(byLibical.days == days.days && byLibical.more == days.more);
    }
    // The events selected before parsing give what the whole text gives.
    if (WellNested(text)) {
        const CalendarDays whole = ReadCalendarDays(text, first, last, week, CalendarParse::Whole);
        Check(whole.status == days.status && whole.days == days.days && whole.more == days.more);
    }
    // The same events as periods: each reaches into the span, distinct and in order, and reads back.
    const CalendarDays periods = ReadCalendarPeriods(text, first, last);
    Check(periods.periods.size() <= MaxCalendarPeriods && periods.days.empty());
    for (std::size_t i = 0; i < periods.periods.size(); ++i) {
        const CalendarPeriod& period = periods.periods[i];
        Check(period.first <= period.last && period.last >= first && period.first <= last);
        Check(i == 0 || std::pair(periods.periods[i - 1].first, periods.periods[i - 1].last) <
                            std::pair(period.first, period.last));
    }
    const std::optional<ReaderReply> periodsBack =
        ReadReply(ReplyText(periods), CalendarAsk{first, last, {}, CalendarAsk::Kind::Periods});
    Check(periodsBack && !periodsBack->fault && periodsBack->days.status == periods.status &&
          periodsBack->days.periods == periods.periods && periodsBack->days.more == periods.more);
    // What the reader replies, the program takes back exactly, whatever bytes the file held.
    const std::optional<ReaderReply> back = ReadReply(ReplyText(days), first, last, week);
    Check(back && !back->fault && back->days.status == days.status && back->days.days == days.days &&
          back->days.more == days.more);
    return 0;
}

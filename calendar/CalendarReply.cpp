// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CalendarReply: the reader's arguments and reply lines, written and checked.
#include "calendar/CalendarReply.h"

#include "core/FRU_Date.h"

#include <algorithm>
#include <charconv>

using namespace std::chrono;

namespace {

constexpr std::string_view DayLine = "day ", EndLine = "end ";

std::optional<int> Number(std::string_view digits) {
    int value = 0;
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

bool OneLineName(std::string_view name) {
    return IsUtf8(name) && CutFeiertagName(name) == name && std::ranges::none_of(name, [](char c) {
               return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
           });
}

} // namespace

std::string DayArgument(DateValue day) {
    const year_month_day date(ToSysDays(WholeDay(day)));
    char text[16];
    const auto y = static_cast<int>(date.year());
    const auto m = static_cast<unsigned>(date.month()), d = static_cast<unsigned>(date.day());
    std::snprintf(text, sizeof text, "%04d%02u%02u", y, m, d);
    return text;
}

std::optional<DateValue> DayFromArgument(std::string_view text) {
    if (text.size() != 8)
        return std::nullopt;
    const std::optional<int> y = Number(text.substr(0, 4)), m = Number(text.substr(4, 2)),
                             d = Number(text.substr(6, 2));
    if (!y || !m || !d || *y < 1)
        return std::nullopt;
    const year_month_day date =
        year(*y) / month(static_cast<unsigned>(*m)) / std::chrono::day(static_cast<unsigned>(*d));
    if (!date.ok())
        return std::nullopt;
    return ToDateValue(date);
}

std::string WeekArgument(WorkWeek week) {
    std::string digits;
    for (std::size_t i = 0; i < week.size(); ++i) {
        if (week.test(i))
            digits += static_cast<char>('1' + i);
    }
    return digits;
}

std::optional<WorkWeek> WeekFromArgument(std::string_view text) {
    WorkWeek week;
    for (char c : text) {
        if (c < '1' || c > '7' || week.test(static_cast<std::size_t>(c - '1')))
            return std::nullopt;
        week.set(static_cast<std::size_t>(c - '1'));
    }
    if (week.none())
        return std::nullopt;
    return week;
}

std::string ReplyText(const CalendarDays& days) {
    std::string reply;
    for (const FeiertagEntry& entry : days.days)
        reply.append(DayLine).append(DayArgument(entry.Datum)).append(" ").append(entry.Name).append("\n");
    reply.append(EndLine);
    switch (days.status) {
    case CalendarDays::Status::Read:
        reply.append(days.more ? "read 1" : "read 0");
        break;
    case CalendarDays::Status::NotICalendar:
        reply.append("notcalendar");
        break;
    case CalendarDays::Status::NoLibrary:
        reply.append("nolibrary");
        break;
    case CalendarDays::Status::Unreadable:
        reply.append("unreadable");
        break;
    }
    return reply.append("\n");
}

std::optional<CalendarDays> ReadReply(std::string_view reply, DateValue firstDay, DateValue lastDay,
                                      WorkWeek week) {
    CalendarDays days;
    while (!reply.empty()) {
        const std::size_t end = reply.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt; // cut off
        const std::string_view line = reply.substr(0, end);
        reply.remove_prefix(end + 1);
        if (line.starts_with(EndLine)) {
            const std::string_view status = line.substr(EndLine.size());
            if (!reply.empty())
                return std::nullopt;
            if (status == "read 0" || status == "read 1") {
                days.more = status == "read 1";
                return days;
            }
            if (!days.days.empty())
                return std::nullopt;
            if (status == "notcalendar")
                days.status = CalendarDays::Status::NotICalendar;
            else if (status == "nolibrary")
                days.status = CalendarDays::Status::NoLibrary;
            else if (status == "unreadable")
                days.status = CalendarDays::Status::Unreadable;
            else
                return std::nullopt;
            return days;
        }
        if (!line.starts_with(DayLine) || line.size() < DayLine.size() + 9 || line[DayLine.size() + 8] != ' ')
            return std::nullopt;
        const std::optional<DateValue> day = DayFromArgument(line.substr(DayLine.size(), 8));
        const std::string_view name = line.substr(DayLine.size() + 9);
        if (!day || *day < firstDay || *day > lastDay || !OnWorkWeek(*day, week) || !OneLineName(name) ||
            (!days.days.empty() && *day <= days.days.back().Datum) || days.days.size() == MaxCalendarDays)
            return std::nullopt;
        days.days.push_back({std::string(name), *day});
    }
    return std::nullopt; // no closing line
}
